#pragma once

#include <QCursor>

namespace platform {

// Cursors registered under a number, as the screen object kept them; 0 and every number that
// was never registered give the default arrow.
void registerCursor(int number, const QCursor &cursor);
QCursor cursorByNumber(int number);
bool isRegisteredCursor(int number);

// The cursor drawn as the picture file `path` for a screen of `ratio`, its hot spot given in the
// picture's logical pixels; `fallback` where the picture cannot be read.
QCursor pictureCursor(const QString &path, QPoint hotSpot, qreal ratio, const QCursor &fallback);

} // namespace platform
