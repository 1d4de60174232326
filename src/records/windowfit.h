#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

// A window rectangle as stored: any four 32-bit numbers, so that the far edges may lie beyond
// what a QRect can hold.
struct StoredWindow {
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 0;
    qint32 height = 0;
};

// Brings a stored window rectangle (outer, screen coordinates) back onto a screen of the given
// size: a width or height that cannot be right falls back to a standard one, and a window that
// keeps less than 20 pixels on the screen in either direction is centred in that direction.
QRect fitWindowToScreen(const StoredWindow &window, const QSize &screen);
