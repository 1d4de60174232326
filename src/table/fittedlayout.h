#pragma once

#include "table/cards.h"
#include "table/layout.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// Narrower cards could not be told apart; a smaller area shows the table at this size, centred,
// and cuts its edges.
constexpr int smallestCardWidth = 14;

// The table laid out to fill an area: the designed panel with every slot on it, scaled as a whole
// by the largest factor that fits the area and centred in it. The factor makes the cards a whole
// number of pixels wide, so that a card's picture fills its card exactly, and a window resized a
// pixel at a time mostly keeps the size of its pictures.
struct TFittedTable {
    qreal scale = 1;
    // Where the scaled panel's top-left corner lies in the area, and its size.
    QPoint origin;
    QSize panel{tablePanelWidth, tablePanelHeight};
    // Every card's size; each slot's top-left corner is rounded on its own, so that cards the
    // design lines up (a covered card and the peak top above it) stay lined up.
    QSize card{cardWidth, cardHeight};
    // By slot number: 0, the peaks 1..28, the stock and the waste; empty for the unused numbers.
    std::array<QRect, wasteSlot + 1> slotRects{};

    // A point of the designed panel, in the area.
    QPoint mapped(QPoint designed) const;
    // A designed length, at least one pixel where it was one.
    int scaled(int designed) const;
};

TFittedTable fitTable(QSize area);

// The pixels of a card `card` large that the pixel `designed` of a designed card picture
// (71 x 96) covers: together the designed pixels cover the card, each pixel once. Empty for a
// designed pixel that a card smaller than designed has no pixel for.
QRect fittedPixels(QPoint designed, QSize card);
