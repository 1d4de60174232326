#include "records/windowfit.h"

#include "table/layout.h"

namespace {

constexpr qint64 smallestSide = 150;
// How much of the window must stay on the screen for it to be found again.
constexpr qint64 visibleMargin = 20;

} // namespace

QRect fitWindowToScreen(const StoredWindow &window, const QSize &screen) {
    // Stored numbers may be anything a 32-bit number holds, and sums such as "20 - width" or the
    // right edge of left + width go beyond that: compute in 64 bits. What comes out is on the
    // screen, or within a window's width or height of it, so it fits a QRect again.
    const qint64 sw = screen.width();
    const qint64 sh = screen.height();
    qint64 w = window.width;
    qint64 h = window.height;
    qint64 l = window.left;
    qint64 t = window.top;
    if (w < smallestSide || w > sw) {
        if (sw >= tablePanelWidth) {
            w = tablePanelWidth;
        } else {
            w = sw;
            l = 0;
        }
    }
    if (h < smallestSide || h > sh)
        h = defaultWindowHeight;
    if (l > sw - visibleMargin || l < visibleMargin - w)
        l = (sw - w) / 2;
    if (t > sh - visibleMargin || t < visibleMargin - h)
        t = (sh - h) / 2;
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(w), static_cast<int>(h)};
}
