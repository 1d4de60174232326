#pragma once

#include <QWidget>

namespace platform {

// A panel whose sunken frame sits inside a border of the panel's own colour. The children keep
// their places when the border width changes; only the frame moves in or out.
class TFramePanel : public QWidget {
    Q_OBJECT
  public:
    TFramePanel(QWidget *parent, const QRect &bounds, int bevelWidth, int borderWidth);

    void setBorderWidth(int width);
    int borderWidth() const { return BorderWidth; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    int BevelWidth;
    int BorderWidth;
};

} // namespace platform
