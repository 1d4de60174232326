/*
 * Holds an image, edits it pixel by pixel and paints it on demand. The setters store state and ask
 * for a repaint or resize, and paintEvent later draws from that state. Mouse presses and releases
 * go through the click tracker, which decides when clicked is emitted.
 */
#include "platform/picture.h"

#include "platform/cursors.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::setPicture(const QImage &picture) {
    // QImage shares its pixels until one side writes; detaching here makes the copy ours
    // before anything paints on it.
    Picture = picture.convertToFormat(QImage::Format_RGB32);
    Picture.detach();
    if (AutoSize && !Picture.isNull())
        resize(Picture.size());
    update();
}

void TImage::setPixel(int x, int y, const QColor &color) {
    // A null picture has no valid position, so this also covers calls made before any picture is
    // set.
    if (!Picture.valid(x, y))
        return;
    Picture.setPixel(x, y, color.rgb());
    update(x, y, 1, 1);
}

QColor TImage::pixel(int x, int y) const {
    return Picture.valid(x, y) ? QColor(Picture.pixel(x, y)) : QColor();
}

void TImage::setAutoSize(bool on) {
    AutoSize = on;
    if (AutoSize && !Picture.isNull())
        resize(Picture.size());
}

void TImage::setStretch(bool on) {
    Stretch = on;
    update();
}

void TImage::setCursorNumber(int number) {
    CursorNumber = number;
    setCursor(cursorByNumber(number));
}

void TImage::paintEvent(QPaintEvent *) {
    if (Picture.isNull())
        return;
    QPainter painter(this);
    if (Stretch)
        painter.drawImage(rect(), Picture);
    else
        painter.drawImage(0, 0, Picture);
}

void TImage::mousePressEvent(QMouseEvent *event) {
    clicks.press(event);
}

void TImage::mouseReleaseEvent(QMouseEvent *event) {
    if (clicks.release(event, rect()))
        emit clicked(this);
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event) {
    // Qt sends the second press of a double click here instead of to mousePressEvent, so the
    // tracker is not told of it.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(this);
}

} // namespace platform
