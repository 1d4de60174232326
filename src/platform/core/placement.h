#pragma once

#include <QMargins>
#include <QRect>

// The frame a window manager reports is not always the one it draws: before the window is
// framed it is nothing, and while the frame is being built it can come out negative or larger
// than the window itself. Only a frame that can be right is ever counted: none of its sides
// negative, not all of them nothing, and narrower and lower than `window`.
bool plausibleFrame(const QMargins &frame, const QSize &window);

// Where a window's client area goes so that its outer rectangle, frame included, is `outer`.
// Without a plausible frame the client area takes the whole rectangle (right for a window
// without a frame) and the answer is not yet settled: it is asked again once the frame is known.
struct ClientPlacement {
    QRect client;
    bool settled;
};
ClientPlacement placeOuterRect(const QRect &outer, const QMargins &frame);

// The outer rectangle of a window whose client area is `client`; a frame that cannot be right
// (negative, or larger than the client area it surrounds) counts as none.
QRect outerRectOf(const QRect &client, const QMargins &frame);

// A window larger than the area in one direction is shrunk to the area's size in that direction
// and put at its edge; otherwise it stays as it is, partly off the area or not.
QRect shrinkToArea(const QRect &outer, const QRect &area);
