#pragma once

#include <QRect>
#include <QSize>

// Brings a stored window rectangle (outer, screen coordinates) back onto a screen of the given
// size: a width or height that cannot be right falls back to a standard one, and a window that
// keeps less than 20 pixels on the screen in either direction is centred in that direction.
QRect fitWindowToScreen(const QRect &window, const QSize &screen);
