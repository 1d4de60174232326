#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace art {

// Suit numbers as the game counts them: 1 hearts, 2 diamonds, 3 clubs, 4 spades.
bool isRedSuit(int suit);
QColor suitColour(int suit);

// The outline of a suit sign in a 100 x 100 box, point or stem downwards.
QPainterPath suitPath(int suit);

void drawSuit(QPainter &p, int suit, const QRectF &box, bool upsideDown = false);
void drawSuitIn(QPainter &p, int suit, const QRectF &box, const QColor &colour, bool upsideDown);

} // namespace art
