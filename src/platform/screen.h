#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTime>
#include <functional>

class QWidget;

namespace platform {

QSize primaryScreenSize();
QRect primaryScreenWorkArea();
QMargins reportedFrame(const QWidget &window);
QPoint cursorPosition();
QTime utcTimeOfDay();

// The size of the primary display in pixels.
inline std::function<QSize()> screenSize = primaryScreenSize;
// The part of the primary display that windows may cover (without panels and docks).
inline std::function<QRect()> availableArea = primaryScreenWorkArea;
// The frame the window manager reports around a top-level window at this moment; nothing before
// the window is framed, and not always right while it is being framed.
inline std::function<QMargins(const QWidget &)> windowFrame = reportedFrame;
// The mouse position in screen coordinates.
inline std::function<QPoint()> mousePos = cursorPosition;
// The time of day, in UTC, that seeds the shuffle.
inline std::function<QTime()> timeOfDay = utcTimeOfDay;

} // namespace platform
