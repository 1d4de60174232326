/*
 * Paints a panel in one colour through its palette and emits clicked when the click tracker
 * accepts a release.
 */
#include "platform/panel.h"

#include <QMouseEvent>

namespace platform {

TPanel::TPanel(QWidget *parent) : QFrame(parent) {
    // Without this a child widget leaves its Window colour unpainted.
    setAutoFillBackground(true);
}

void TPanel::setColor(const QColor &color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

void TPanel::mousePressEvent(QMouseEvent *event) {
    clicks.press(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event) {
    if (clicks.release(event, rect()))
        emit clicked(this);
}

} // namespace platform
