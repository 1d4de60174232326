#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A label that draws its text with a drop shadow to the lower right, over whatever lies beneath
// it (it paints no background). The text is shown as it is, never as markup.
class TShadowLabel : public QWidget {
    Q_OBJECT
  public:
    TShadowLabel(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return Text; }
    void setAlignment(Qt::Alignment alignment);
    void setTextColor(const QColor &color);

    QColor shadowColor() const { return ShadowColor; }
    int shadowSize() const { return ShadowSize; }

  signals:
    void mouseDown();
    void mouseUp();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QString Text;
    Qt::Alignment Alignment = Qt::AlignHCenter | Qt::AlignTop;
    QColor TextColor = Qt::black;
    QColor ShadowColor{128, 128, 128};
    int ShadowSize = 2;
};

} // namespace platform
