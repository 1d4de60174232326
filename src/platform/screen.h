#pragma once

#include <QPoint>
#include <QSize>
#include <QTime>
#include <functional>

namespace platform {

QSize primaryScreenSize();
QPoint cursorPosition();
QTime utcTimeOfDay();

// The size of the primary display in pixels.
inline std::function<QSize()> screenSize = primaryScreenSize;
// The mouse position in screen coordinates.
inline std::function<QPoint()> mousePos = cursorPosition;
// The time of day, in UTC, that seeds the shuffle.
inline std::function<QTime()> timeOfDay = utcTimeOfDay;

} // namespace platform
