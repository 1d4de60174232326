/*
 * Holds the four suit signs as paths in a 100 x 100 square and fits them into any box. drawSuit
 * looks up the suit's colour and hands over to drawSuitIn, which takes the path from suitPath, so
 * index, pip and ace all share one shape.
 */
#include "suits.h"

#include "canvas.h"

namespace art {

namespace {

// The halves mirror each other about x 50: a point at x on one side has its partner at 100 - x.
QPainterPath heart() {
    QPainterPath path;
    path.moveTo(50, 97);
    path.cubicTo(36, 80, 2, 60, 2, 31);
    path.cubicTo(2, 13, 15, 3, 28, 3);
    path.cubicTo(39, 3, 47, 10, 50, 20);
    path.cubicTo(53, 10, 61, 3, 72, 3);
    path.cubicTo(85, 3, 98, 13, 98, 31);
    path.cubicTo(98, 60, 64, 80, 50, 97);
    path.closeSubpath();
    return path;
}

QPainterPath diamond() {
    QPainterPath path;
    path.moveTo(50, 0);
    path.quadTo(66, 26, 90, 50);
    path.quadTo(66, 74, 50, 100);
    path.quadTo(34, 74, 10, 50);
    path.quadTo(34, 26, 50, 0);
    path.closeSubpath();
    return path;
}

// Flares from 8 wide at `top` to 40 wide at 98; the foot is the same for club and spade.
QPainterPath stem(qreal top) {
    QPainterPath path;
    path.moveTo(46, top);
    path.quadTo(44, 86, 30, 98);
    path.lineTo(70, 98);
    path.quadTo(56, 86, 54, top);
    path.closeSubpath();
    return path;
}

QPainterPath club() {
    QPainterPath path;
    // The circles cross one another, and the default odd-even rule would leave those crossings
    // empty.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(50, 25), 23, 23);
    path.addEllipse(QPointF(25, 59), 23, 23);
    path.addEllipse(QPointF(75, 59), 23, 23);
    path.addRect(40, 36, 20, 26);
    path.addPath(stem(55));
    return path.simplified();
}

QPainterPath spade() {
    QPainterPath path;
    path.moveTo(50, 2);
    path.cubicTo(62, 22, 98, 38, 98, 62);
    path.cubicTo(98, 77, 87, 84, 75, 84);
    path.cubicTo(64, 84, 56, 78, 52, 70);
    path.lineTo(48, 70);
    path.cubicTo(44, 78, 36, 84, 25, 84);
    path.cubicTo(13, 84, 2, 77, 2, 62);
    path.cubicTo(2, 38, 38, 22, 50, 2);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    path.addPath(stem(66));
    return path.simplified();
}

} // namespace

bool isRedSuit(int suit) {
    return suit == 1 || suit == 2;
}

QColor suitColour(int suit) {
    return isRedSuit(suit) ? cardRed : cardBlack;
}

QPainterPath suitPath(int suit) {
    switch (suit) {
    case 1:
        return heart();
    case 2:
        return diamond();
    case 3:
        return club();
    // Any number but 1 to 3 gives a spade, and suitColour makes it black to match.
    default:
        return spade();
    }
}

void drawSuitIn(QPainter &p, int suit, const QRectF &box, const QColor &colour, bool upsideDown) {
    p.save();
    // The steps act on the path in reverse: centre it on the origin, scale, turn, move to the box.
    // For the index box at (2.5, 15), sized 9 x 10, the point (50, 0) becomes (0, -50), then (0,
    // -5), then (7, 15). Turned, it lands on (7, 25), still inside the same box.
    p.translate(box.center());
    if (upsideDown)
        p.rotate(180);
    p.scale(box.width() / 100.0, box.height() / 100.0);
    p.translate(-50, -50);
    // A pen would make the sign wider than its box.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(suitPath(suit));
    p.restore();
}

void drawSuit(QPainter &p, int suit, const QRectF &box, bool upsideDown) {
    drawSuitIn(p, suit, box, suitColour(suit), upsideDown);
}

} // namespace art
