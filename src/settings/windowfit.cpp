#include "settings/windowfit.h"

#include "table/layout.h"

namespace {

constexpr int smallestSide = 150;
// How much of the window must stay on the screen for it to be found again.
constexpr int visibleMargin = 20;

} // namespace

QRect fitWindowToScreen(const QRect &window, const QSize &screen) {
    const int sw = screen.width();
    const int sh = screen.height();
    int w = window.width();
    int h = window.height();
    int l = window.left();
    int t = window.top();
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
    return {l, t, w, h};
}
