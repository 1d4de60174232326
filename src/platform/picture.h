#pragma once

#include "platform/clicktracker.h"

#include <QImage>
#include <QWidget>

namespace platform {

// A picture control. It holds its own copy of the picture it shows, so painting on it (the card
// corners) never reaches the picture it was given. With AutoSize it takes the picture's size;
// with Stretch the picture fills the control, otherwise it sits at the top-left corner.
class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return Picture; }

    void setPixel(int x, int y, const QColor &color);
    QColor pixel(int x, int y) const;

    void setTag(int tag) { Tag = tag; }
    int tag() const { return Tag; }

    void setAutoSize(bool on);
    bool autoSize() const { return AutoSize; }
    void setStretch(bool on);
    bool stretch() const { return Stretch; }

    // The mouse cursor by its registered number (0: the default arrow).
    void setCursorNumber(int number);
    int cursorNumber() const { return CursorNumber; }

  signals:
    void clicked(platform::TImage *sender);
    void doubleClicked(platform::TImage *sender);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

  private:
    QImage Picture;
    int Tag = 0;
    int CursorNumber = 0;
    bool AutoSize = false;
    bool Stretch = false;
    ClickTracker clicks;
};

} // namespace platform
