#include "play/cornerplan.h"

namespace {

// Row 2 and 3 cards are the left, middle or right card of their peak; the outer edges of a peak
// lie over the bare table.
TopCorners peakCardCorners(int control) {
    using enum CornerPaint;
    if ((control >= 4 && control <= 6) || (control >= 10 && control <= 12))
        return {Table, Back};
    if ((control >= 7 && control <= 9) || (control >= 16 && control <= 18))
        return {Back, Table};
    return {Back, Back};
}

} // namespace

TopCorners topCornersOf(int control) {
    using enum CornerPaint;
    if (control <= 3 || control >= 29)
        return {Table, Table};
    if (control == 19)
        return {Table, Back};
    if (control == 28)
        return {Back, Table};
    if (control >= 20)
        return {Back, Back};
    return peakCardCorners(control);
}
