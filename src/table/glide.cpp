/*
 * Places a point on a straight line by a cubic ease-out.
 */
#include "table/glide.h"

#include <algorithm>

QPoint glidePoint(QPoint from, QPoint to, int elapsed) {
    const double t = std::clamp(elapsed / double(glideMilliseconds), 0.0, 1.0);
    const double left = 1 - t;
    // At 75 ms left is 0.5, so 0.875 is travelled.
    const double travelled = 1 - left * left * left;
    return from +
           QPoint(qRound((to.x() - from.x()) * travelled), qRound((to.y() - from.y()) * travelled));
}
