#include "platform/panel.h"

#include <QMouseEvent>

namespace platform {

TPanel::TPanel(QWidget *parent) : QFrame(parent) {
    setAutoFillBackground(true);
}

void TPanel::setColor(const QColor &color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

void TPanel::mousePressEvent(QMouseEvent *event) {
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    event->accept();
    if (click)
        emit clicked(this);
}

} // namespace platform
