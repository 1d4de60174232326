#include "platform/screen.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>

namespace platform {

QSize primaryScreenSize() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

QPoint cursorPosition() {
    return QCursor::pos();
}

QTime utcTimeOfDay() {
    return QDateTime::currentDateTimeUtc().time();
}

} // namespace platform
