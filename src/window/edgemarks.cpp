#include "play/cornerplan.h"
#include "window/tableview.h"

#include "platform/widgets/picture.h"

#include <QImage>

namespace {

struct CornerPixel {
    QPoint card; // the pixel painted on the card
    QPoint back; // the point of the overlapped card's back that lies beneath it
};
using Corner = std::array<CornerPixel, 3>;

// With rows 40 pixels apart and cards 37 pixels to the side of the ones they overlap, these
// back points lie exactly under the painted pixels.
constexpr Corner topLeft{{{{0, 0}, {37, 40}}, {{1, 0}, {36, 40}}, {{0, 1}, {37, 41}}}};
constexpr Corner topRight{{{{70, 0}, {33, 40}}, {{69, 0}, {32, 40}}, {{70, 1}, {33, 41}}}};
constexpr Corner bottomLeft{{{{0, 95}, {}}, {{1, 95}, {}}, {{0, 94}, {}}}};
constexpr Corner bottomRight{{{{70, 95}, {}}, {{69, 95}, {}}, {{70, 94}, {}}}};

// The pixels are the designed card's; on a card of another size each covers its share of it.
void paintTable(platform::TImage &image, const Corner &corner, const QColor &table, QSize card) {
    for (const CornerPixel &pixel : corner)
        image.setPixels(fittedPixels(pixel.card, card), table);
}

void paintBack(platform::TImage &image, const Corner &corner, const QImage &back, QSize card) {
    for (const CornerPixel &pixel : corner)
        image.setPixelsFrom(fittedPixels(pixel.card, card), back, fittedPixels(pixel.back, card));
}

} // namespace

void TTableView::ugol(int card, int state) {
    platform::TImage &image = *cards[card];
    const QColor table = tableColor();
    const QSize size = cardSize();
    paintTable(image, bottomRight, table, size);
    paintTable(image, bottomLeft, table, size);
    // 4 is no card state of its own; like a card off the table it is rounded all round.
    if (state == stateStock || state == stateWaste || state == 4) {
        paintTable(image, topLeft, table, size);
        paintTable(image, topRight, table, size);
    }
}

void TTableView::greenugol(bool left, bool right, int card) {
    const QColor table = tableColor();
    if (left)
        paintTable(*cards[card], topLeft, table, cardSize());
    if (right)
        paintTable(*cards[card], topRight, table, cardSize());
}

void TTableView::deckugol(bool left, bool right, int card) {
    if (!back)
        return;
    if (left)
        paintBack(*cards[card], topLeft, *back, cardSize());
    if (right)
        paintBack(*cards[card], topRight, *back, cardSize());
}

void TTableView::topCornersAfterPlan(int n) {
    const TopCorners plan = topCornersOf(n);
    const bool leftTable = plan.left == CornerPaint::Table;
    const bool rightTable = plan.right == CornerPaint::Table;
    if (leftTable || rightTable)
        greenugol(leftTable, rightTable, n);
    if (!leftTable || !rightTable)
        deckugol(!leftTable, !rightTable, n);
}

void TTableView::ugolall() {
    for (int n = 1; n <= cardCount; ++n)
        topCornersAfterPlan(n);
}
