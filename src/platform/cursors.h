#pragma once

#include <QCursor>

namespace platform {

// Cursors registered under a number, as the screen object kept them; 0 and every number that
// was never registered give the default arrow.
void registerCursor(int number, const QCursor &cursor);
QCursor cursorByNumber(int number);
bool isRegisteredCursor(int number);

} // namespace platform
