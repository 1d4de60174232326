#pragma once

#include "platform/core/task.h"

class QWidget;

namespace platform {

// The memory a top-level window is drawn into is made when the window is first painted, and the
// system pages it in one fault at a time as the paint first writes to it: a few milliseconds for
// a window of the game's size, and four times as many at twice the density, all on the way to
// the window's first frame. Called once the window has gone to the window system, this makes the
// window's store at its size then and pages its memory in on a thread of its own, while the
// window manager frames the window; the first paint then finds it there. The returned task ends
// by itself and must have ended before the window goes (an empty one when there is nothing to
// page in).
[[nodiscard]] TTask readyFirstFrame(QWidget &window);

} // namespace platform
