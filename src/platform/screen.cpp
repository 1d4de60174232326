#include "platform/screen.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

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

QTime utcTimeOfDay() {
    return QDateTime::currentDateTimeUtc().time();
}

} // namespace platform
