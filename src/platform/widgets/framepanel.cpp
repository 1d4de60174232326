/*
 * Draws a sunken bevel inset from the panel's edge by the border width, which each paint reads
 * afresh, so changing it takes only a repaint.
 */
#include "platform/widgets/framepanel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace platform {

TFramePanel::TFramePanel(QWidget *parent, const QRect &bounds, int bevelWidth, int borderWidth)
    : QWidget(parent), BevelWidth(bevelWidth), BorderWidth(borderWidth) {
    setAutoFillBackground(true);
    setGeometry(bounds);
}

void TFramePanel::setBorderWidth(int width) {
    BorderWidth = std::max(0, width);
    update();
}

void TFramePanel::paintEvent(QPaintEvent *) {
    const QRect frame = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    // Two facing bevels need twice BevelWidth: at bevel 2, a frame 3 pixels wide is not drawn.
    if (frame.width() < 2 * BevelWidth || frame.height() < 2 * BevelWidth)
        return;
    QPainter painter(this);
    qDrawShadePanel(&painter, frame, palette(), true, BevelWidth);
}

} // namespace platform
