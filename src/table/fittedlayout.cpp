/*
 * Scales the designed table to an area and maps single pixels of a designed card picture onto a
 * scaled card. The card width is settled first and the scale derived from it; panel, origin, card
 * size and slots follow. Slots are placed last because mapping a point needs both scale and
 * origin.
 */
#include "table/fittedlayout.h"

#include <algorithm>
#include <cmath>

TFittedTable fitTable(QSize area) {
    TFittedTable fitted;
    const qreal across = area.width() / qreal(tablePanelWidth);
    const qreal down = area.height() / qreal(tablePanelHeight);
    // The small allowance keeps a width the area fits exactly from being rounded down.
    const int width =
        std::max(smallestCardWidth, int(std::floor(cardWidth * std::min(across, down) + 1e-9)));
    // A 1000 x 500 area gives cards 95 wide, a 994 x 478 panel and the origin (3, 11).
    fitted.scale = width / qreal(cardWidth);
    fitted.panel = QSize(fitted.scaled(tablePanelWidth), fitted.scaled(tablePanelHeight));
    // Halves are split as the fixed table splits them, truncated toward zero.
    fitted.origin = QPoint((area.width() - fitted.panel.width()) / 2,
                           (area.height() - fitted.panel.height()) / 2);
    fitted.card = QSize(fitted.scaled(cardWidth), fitted.scaled(cardHeight));
    for (int slot = 0; slot <= wasteSlot; ++slot)
        if (const auto position = slotPosition(slot))
            fitted.slotRects[std::size_t(slot)] =
                QRect(fitted.mapped({position->left, position->top}), fitted.card);
    return fitted;
}

QPoint TFittedTable::mapped(QPoint designed) const {
    return origin + QPoint(qRound(designed.x() * scale), qRound(designed.y() * scale));
}

int TFittedTable::scaled(int designed) const {
    const int length = qRound(designed * scale);
    return designed > 0 ? std::max(1, length) : length;
}

QRect fittedPixels(QPoint designed, QSize card) {
    // A pixel ends just before the edge computed for the next one, so neighbours leave no gap or
    // overlap; on a card 35 wide, pixel 0 runs from 0 to -1 and is empty.
    const auto edge = [](int designedEdge, int length, int designedLength) {
        return qRound(designedEdge * length / double(designedLength));
    };
    const int left = edge(designed.x(), card.width(), cardWidth);
    const int top = edge(designed.y(), card.height(), cardHeight);
    return QRect(QPoint(left, top), QPoint(edge(designed.x() + 1, card.width(), cardWidth) - 1,
                                           edge(designed.y() + 1, card.height(), cardHeight) - 1));
}
