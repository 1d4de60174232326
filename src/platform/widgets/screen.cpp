#include "platform/widgets/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

int keepInside(int position, int extent, int screenExtent, int margin) {
    if (position < margin)
        return margin;
    if (position + extent + margin > screenExtent)
        return screenExtent - extent - margin;
    return position;
}

// Pulls one coordinate 4 pixels inside the screen when the window crosses its far or near edge.
int keepInsideByFour(int position, int extent, int screenExtent) {
    constexpr int margin = 4;
    if (screenExtent < position + extent)
        return screenExtent - extent - margin;
    if (position < 0)
        return margin;
    return position;
}

} // namespace

QPoint centerwindow(const QRect &owner, QSize size, QSize screen, int margin) {
    // Integer division truncates toward zero, as the centring wants for negative differences.
    const int x = owner.left() + (owner.width() - size.width()) / 2;
    const int y = owner.top() + (owner.height() - size.height()) / 2;
    return keeponscreen({x, y}, size, screen, margin);
}

QPoint keeponscreen(QPoint at, QSize size, QSize screen, int margin) {
    return {keepInside(at.x(), size.width(), screen.width(), margin),
            keepInside(at.y(), size.height(), screen.height(), margin)};
}

QPoint centerform(const QRect &owner, QSize size, QSize screen) {
    const int left = owner.left() + owner.width() / 2 - size.width() / 2;
    const int top = owner.top() + owner.height() / 2 - size.height() / 2;
    return {keepInsideByFour(left, size.width(), screen.width()),
            keepInsideByFour(top, size.height(), screen.height())};
}

QSize primaryScreenSize() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

QRect primaryScreenWorkArea() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Asked of the window itself, not of the widget: the widget keeps the frame it last saw moving,
// while the window asks the window manager afresh once the frame has changed.
QMargins reportedFrame(const QWidget &window) {
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QPoint cursorPosition() {
    return QCursor::pos();
}

} // namespace platform
