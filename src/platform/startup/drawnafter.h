#pragma once

#include <chrono>

class QWidget;

namespace platform {

// Shows a top-level widget at once but keeps back its first drawing until `first`, another
// top-level widget, has drawn a frame and handed it to the window system, until `first` is
// hidden or destroyed, or at the latest until `patience` has passed. A splash shown while the
// window manager frames the main window is ready to be drawn before the main window is, and
// drawing it first would hold the main window's first frame back by as long as the splash
// takes to draw. The widget counts as visible from the call on; only its drawing waits.
void showDrawnAfter(QWidget &window, QWidget &first,
                    std::chrono::milliseconds patience = std::chrono::milliseconds(250));

} // namespace platform
