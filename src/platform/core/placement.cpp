/*
 * Converts between outer and client rectangles by a frame's margins, ignoring an implausible
 * frame, and shrinks oversized windows to an area.
 */
#include "platform/core/placement.h"

bool plausibleFrame(const QMargins &frame, const QSize &window) {
    const bool negative =
        frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0;
    return !negative && !frame.isNull() && frame.left() + frame.right() < window.width() &&
           frame.top() + frame.bottom() < window.height();
}

ClientPlacement placeOuterRect(const QRect &outer, const QMargins &frame) {
    if (!plausibleFrame(frame, outer.size()))
        return {outer, false};
    return {outer - frame, true};
}

QRect outerRectOf(const QRect &client, const QMargins &frame) {
    return plausibleFrame(frame, client.size()) ? client + frame : client;
}

QRect shrinkToArea(const QRect &outer, const QRect &area) {
    QRect fitted = outer;
    if (outer.width() > area.width()) {
        // setLeft keeps the right edge and so changes the width; setWidth must follow. Left 50,
        // width 900 moved to left 0 becomes 950 wide, then the area's width.
        fitted.setLeft(area.left());
        fitted.setWidth(area.width());
    }
    if (outer.height() > area.height()) {
        fitted.setTop(area.top());
        fitted.setHeight(area.height());
    }
    return fitted;
}
