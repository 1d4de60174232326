/*
 * Turns a picture typed as text into the hand cursor. Each character of the table becomes one
 * pixel of a 32 x 32 image with an alpha channel, and the finished image is then magnified to the
 * density asked for.
 */
#include "artwork.h"
#include "canvas.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A cursor has exactly two inks and a clear background, so it is drawn as pixels, not as paths:
// '#' outline, '.' fill, blank clear. The fingertip is the topmost outline pixel at (10, 6), the
// cursor's hot spot.
constexpr std::array<std::string_view, 32> hand{
    "                                ", //  0
    "                                ", //  1
    "                                ", //  2
    "                                ", //  3
    "                                ", //  4
    "                                ", //  5
    "         ###                    ", //  6
    "        #...#                   ", //  7
    "        #...#                   ", //  8
    "        #...#                   ", //  9
    "        #...#                   ", // 10
    "        #...#                   ", // 11
    "        #...####                ", // 12
    "        #...#...####            ", // 13
    "        #...#...#...###         ", // 14
    "        #...#...#...#..#        ", // 15
    "   ##   #...#...#...#..#        ", // 16
    "  #..#  #...#...#...#..#        ", // 17
    "  #...# #..............#        ", // 18
    "   #...##..............#        ", // 19
    "    #...#..............#        ", // 20
    "     #.................#        ", // 21
    "     #.................#        ", // 22
    "      #...............#         ", // 23
    "      #...............#         ", // 24
    "       #..............#         ", // 25
    "       #.............#          ", // 26
    "        #............#          ", // 27
    "        #............#          ", // 28
    "        ##############          ", // 29
    "                                ", // 30
    "                                ", // 31
};
// drawHandCursor reads 32 characters from each row without checking. A row left out of the table
// would be an empty view and fail here too, so a slip in editing stops the build.
static_assert(std::ranges::all_of(hand, [](std::string_view row) { return row.size() == 32; }));

} // namespace

QImage drawHandCursor(int scale) {
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop below writes nothing for a blank, so the
    // clear background comes from this fill.
    image.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The row comes first, then the column: the fingertip at (10, 6) is hand[6][10].
            const char c = hand[y][x];
            if (c == '#')
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (c == '.')
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    // Magnifying comes last, so the table stays the only drawing for every density.
    return art::magnifiedPixelArt(image, scale);
}
