#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace platform {

// How far a small dialog stays inside the screen's edges.
constexpr int dialogMargin = 10;

// Where a small dialog goes: centred over its owner's outer rectangle (half the difference of
// the sizes, truncated toward zero), then kept on the screen.
QPoint centerwindow(const QRect &owner, QSize size, QSize screen, int margin = dialogMargin);

// Keeps a window at least `margin` pixels inside the screen. The left (top) edge is tested
// first; only a window that passes it is held off the right (bottom) edge, so a window larger
// than the screen keeps its left (top) margin.
QPoint keeponscreen(QPoint at, QSize size, QSize screen, int margin = dialogMargin);

// Where the winners dialog goes: centred over its owner, halves truncated toward zero each, and
// pulled 4 pixels inside a screen edge it crosses (right and bottom edges tested first).
QPoint centerform(const QRect &owner, QSize size, QSize screen);

QSize primaryScreenSize();
QRect primaryScreenWorkArea();
QMargins reportedFrame(const QWidget &window);
QPoint cursorPosition();

// The size of the primary display in pixels.
inline std::function<QSize()> screenSize = primaryScreenSize;
// The part of the primary display that windows may cover (without panels and docks).
inline std::function<QRect()> availableArea = primaryScreenWorkArea;
// The frame the window manager reports around a top-level window at this moment; nothing before
// the window is framed, and not always right while it is being framed.
inline std::function<QMargins(const QWidget &)> windowFrame = reportedFrame;
// The mouse position in screen coordinates.
inline std::function<QPoint()> mousePos = cursorPosition;

} // namespace platform
