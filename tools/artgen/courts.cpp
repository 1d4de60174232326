/*
 * Draws the jack, queen and king faces from vector shapes in logical card pixels. drawCourtFace
 * has upperHalf paint one figure with its pip on a transparent image, then lays that image on the
 * card twice, the second time turned by half a turn. The figures are layered from back to front
 * with opaque fills, so the order of the calls decides what is hidden. The helpers share the
 * painter and leave their pen and brush set on it, so each step sets the ones it needs.
 */
#include "artwork.h"
#include "canvas.h"
#include "faces.h"
#include "suits.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace art {

namespace {

constexpr QColor gold{232, 181, 32};
constexpr QColor blue{38, 84, 178};
constexpr QColor flesh{248, 214, 172};
constexpr QColor greyHair{226, 226, 232};
constexpr QColor brownHair{150, 92, 36};
constexpr QColor chestnutHair{178, 104, 40};
constexpr QColor ink{24, 24, 28};
constexpr QColor steel{200, 206, 216};
constexpr QColor lips{186, 112, 100};

// The middle of the 71-pixel card. Paired shapes lie evenly about it, so their x values add up to
// 71, as 13 and 58 do in the robe.
constexpr qreal cx = 35.5;

// Court colours: the suit's own colour for the robe, with blue and gold as accents on every suit;
// black suits carry no red at all, so that a red pixel always means hearts or diamonds.
struct Palette {
    QColor robe;
    QColor accent;
    QColor flower;
};

// The flower is gold on black suits, and drawQueen compares it with gold to pick a contrasting
// centre.
Palette paletteFor(int suit) {
    if (isRedSuit(suit))
        return {cardRed, blue, cardRed};
    return {cardBlack, blue, gold};
}

QPen outline(qreal width = 0.8) {
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The outline is centred on the path, so half of its width falls outside the shape: 0.4 at the
// default pen.
void fillShape(QPainter &p, const QPainterPath &path, const QColor &fill, qreal pen = 0.8) {
    p.setPen(outline(pen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath robeShape() {
    QPainterPath path;
    path.moveTo(13, 58);
    path.lineTo(13, 40);
    path.quadTo(14, 33, 24, 32);
    path.lineTo(47, 32);
    path.quadTo(57, 33, 58, 40);
    path.lineTo(58, 58);
    path.closeSubpath();
    return path;
}

// The robe: the suit's colour over the body, accent panels at the sides and a gold band down the
// middle, the pattern a court card carries.
void drawRobe(QPainter &p, const Palette &c) {
    const QPainterPath robe = robeShape();
    fillShape(p, robe, c.robe);
    p.save();
    // The panels and the band are drawn larger than the robe and trimmed by this clip: the left
    // panel starts at x = 10, the robe at 13. The save and restore around it give the caller its
    // own clip back.
    p.setClipPath(robe);
    p.setPen(outline(0.6));
    p.setBrush(c.accent);
    p.drawRect(QRectF(10, 37, 10, 24));
    p.drawRect(QRectF(51, 37, 10, 24));
    p.setPen(QPen(gold, 1.2));
    p.drawLine(QPointF(20.6, 37), QPointF(20.6, 58));
    p.drawLine(QPointF(50.4, 37), QPointF(50.4, 58));
    p.setPen(outline(0.6));
    p.setBrush(gold);
    p.drawRect(QRectF(31, 30, 9, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    // Gives four lozenges, at y = 37.5, 43, 48.5 and 54; the next, at 59.5, would lie below the
    // hem.
    for (qreal y = 37.5; y < 58; y += 5.5) {
        QPainterPath lozenge;
        lozenge.moveTo(cx, y - 2.2);
        lozenge.lineTo(cx + 2.4, y);
        lozenge.lineTo(cx, y + 2.2);
        lozenge.lineTo(cx - 2.4, y);
        lozenge.closeSubpath();
        p.drawPath(lozenge);
    }
    p.setBrush(gold);
    // Three pairs of studs, at y = 40, 46 and 52, since 58 itself is excluded.
    for (qreal y = 40; y < 58; y += 6) {
        p.drawEllipse(QPointF(25.8, y), 1, 1);
        p.drawEllipse(QPointF(45.2, y), 1, 1);
    }
    p.restore();
}

// Centres the face at height y. The features sit at fixed offsets from that centre and do not
// follow rx and ry, so a much smaller face would lose its brows over the edge. The mouth is left
// to the caller, because the king wears a beard there.
void drawHead(QPainter &p, qreal y, qreal rx, qreal ry) {
    QPainterPath face;
    face.addEllipse(QPointF(cx, y), rx, ry);
    fillShape(p, face, flesh);
    p.setPen(QPen(ink, 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 3.6, y - 2.7), QPointF(cx - 1.3, y - 2.9));
    p.drawLine(QPointF(cx + 1.3, y - 2.9), QPointF(cx + 3.6, y - 2.7));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(cx - 2.4, y - 1.2), 0.75, 0.85);
    p.drawEllipse(QPointF(cx + 2.4, y - 1.2), 0.75, 0.85);
    p.setPen(QPen(QColor(180, 120, 90), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, y - 0.6), QPointF(cx - 0.6, y + 1.6));
    p.drawLine(QPointF(cx - 0.6, y + 1.6), QPointF(cx + 0.4, y + 1.8));
}

void drawMouth(QPainter &p, qreal y) {
    p.setPen(QPen(lips, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 1.3, y), QPointF(cx + 1.3, y));
}

void drawHand(QPainter &p, QPointF at) {
    QPainterPath hand;
    hand.addEllipse(at, 2.3, 2.1);
    fillShape(p, hand, flesh, 0.6);
}

// Draws a tapering arm, which drawHand then finishes at the wrist. The two points must differ, as
// their distance is a divisor.
void drawSleeve(QPainter &p, const Palette &c, QPointF shoulder, QPointF wrist) {
    QPainterPath arm;
    const QPointF along = wrist - shoulder;
    // A vector at right angles to the arm, 2.8 long, so the sleeve is 5.6 wide at the shoulder and
    // 4.48 at the wrist. For the king the arm runs by (5.5, 5.5), which makes this about (-1.98,
    // 1.98).
    const QPointF across(-along.y() / std::hypot(along.x(), along.y()) * 2.8,
                         along.x() / std::hypot(along.x(), along.y()) * 2.8);
    arm.moveTo(shoulder + across);
    arm.lineTo(wrist + across * 0.8);
    arm.lineTo(wrist - across * 0.8);
    arm.lineTo(shoulder - across);
    arm.closeSubpath();
    fillShape(p, arm, c.accent, 0.6);
    p.setPen(QPen(gold, 1.4, Qt::SolidLine, Qt::FlatCap));
    // The cuff lies 12% of the arm's length back from the wrist, so that the hand does not cover
    // it completely.
    p.drawLine(wrist + across * 0.8 - along * 0.12, wrist - across * 0.8 - along * 0.12);
}

void drawKing(QPainter &p, const Palette &c) {
    // The blade comes before the robe, which hides its lower part. The guard and the hand follow
    // after the robe, centred on the same x = 50, so the king seems to hold the sword in front of
    // him.
    QPainterPath blade;
    blade.moveTo(48.7, 44);
    blade.lineTo(48.7, 12);
    blade.lineTo(50, 9);
    blade.lineTo(51.3, 12);
    blade.lineTo(51.3, 44);
    blade.closeSubpath();
    fillShape(p, blade, steel, 0.6);

    drawRobe(p, c);
    QPainterPath ermine;
    ermine.addRoundedRect(QRectF(20.5, 29.5, 30, 5.5), 2.7, 2.7);
    fillShape(p, ermine, cardWhite, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (qreal x = 24; x < 49; x += 4)
        p.drawRect(QRectF(x, 31.3, 1, 1.8));

    drawSleeve(p, c, QPointF(44, 36), QPointF(49.5, 41.5));
    QPainterPath guard;
    guard.addRoundedRect(QRectF(45.5, 38.6, 9, 2.2), 1, 1);
    fillShape(p, guard, gold, 0.6);
    drawHand(p, QPointF(50, 42.6));

    // Hair, face, beard and crown have to follow in this order: the face covers the middle of the
    // hair, the beard the lower face, and the crown the top of the head.
    QPainterPath locks;
    locks.addRoundedRect(QRectF(26, 14, 19, 16), 6, 6);
    fillShape(p, locks, greyHair);
    drawHead(p, 21.5, 6, 7);
    QPainterPath beard;
    beard.moveTo(29.6, 23);
    beard.quadTo(30, 31.5, cx, 33);
    beard.quadTo(41, 31.5, 41.4, 23);
    beard.quadTo(cx, 27.5, 29.6, 23);
    fillShape(p, beard, greyHair, 0.6);
    p.setPen(QPen(QColor(150, 150, 160), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 3, 24.8), QPointF(cx + 3, 24.8));

    QPainterPath crown;
    crown.moveTo(29, 15.5);
    crown.lineTo(28, 8.5);
    crown.lineTo(31.8, 12);
    crown.lineTo(cx, 8);
    crown.lineTo(39.2, 12);
    crown.lineTo(43, 8.5);
    crown.lineTo(42, 15.5);
    crown.closeSubpath();
    fillShape(p, crown, gold, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawEllipse(QPointF(cx, 13.4), 1.2, 1.2);
    p.setBrush(c.robe);
    p.drawEllipse(QPointF(30.8, 13.6), 0.9, 0.9);
    p.drawEllipse(QPointF(40.2, 13.6), 0.9, 0.9);
}

void drawQueen(QPainter &p, const Palette &c) {
    // The hair is painted before the robe, so its ends disappear behind the shoulders.
    QPainterPath locks;
    locks.moveTo(26.5, 35);
    locks.quadTo(23.5, 17, 29.5, 13);
    locks.lineTo(41.5, 13);
    locks.quadTo(47.5, 17, 44.5, 35);
    locks.closeSubpath();
    fillShape(p, locks, chestnutHair);

    drawRobe(p, c);
    QPainterPath neckline;
    neckline.moveTo(28, 32);
    neckline.lineTo(43, 32);
    neckline.quadTo(cx, 39.5, 28, 32);
    fillShape(p, neckline, flesh, 0.6);
    p.setPen(QPen(gold, 1.1));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // over 140 degrees is the lower part of the ellipse, a chain whose lowest point, y = 36, meets
    // the pendant.
    p.drawArc(QRectF(29.5, 28.5, 12, 7.5), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawEllipse(QPointF(cx, 35.9), 1.1, 1.1);

    p.setPen(QPen(QColor(40, 120, 40), 1.1));
    p.drawLine(QPointF(21, 42), QPointF(19.5, 31));
    drawSleeve(p, c, QPointF(27, 36), QPointF(21.5, 41));
    drawHand(p, QPointF(21, 42));
    p.setPen(outline(0.5));
    p.setBrush(c.flower);
    for (int i = 0; i < 5; ++i) {
        // Each petal is turned from the unrotated state; without the save and restore the angles
        // would add up. Its ellipse reaches from the flower's centre outwards, as the offset
        // equals its radius of 2.1.
        p.save();
        p.translate(19.5, 29.5);
        p.rotate(72 * i);
        p.drawEllipse(QPointF(0, -2.1), 1.6, 2.1);
        p.restore();
    }
    p.setBrush(c.flower == gold ? blue : gold);
    p.drawEllipse(QPointF(19.5, 29.5), 1.2, 1.2);

    drawHead(p, 21.5, 5.6, 6.8);
    drawMouth(p, 25.6);

    QPainterPath crown;
    crown.addRect(QRectF(29.5, 12.5, 12, 2.8));
    crown.addEllipse(QPointF(30.8, 10.8), 1.6, 1.6);
    crown.addEllipse(QPointF(cx, 9.8), 1.9, 1.9);
    crown.addEllipse(QPointF(40.2, 10.8), 1.6, 1.6);
    fillShape(p, crown.simplified(), gold, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawEllipse(QPointF(cx, 13.9), 1, 1);
}

void drawJack(QPainter &p, const Palette &c) {
    // The shaft runs down to y = 56 but shows only above the shoulder, because the robe is painted
    // over it. The hand is drawn later, close to the shaft's line at x = 19.5.
    p.setPen(QPen(QColor(120, 80, 40), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(19.5, 15), QPointF(19.5, 56));
    QPainterPath axe;
    axe.moveTo(19.5, 8.5);
    axe.lineTo(21.5, 13);
    axe.quadTo(26, 14.5, 25.5, 19.5);
    axe.quadTo(22, 17.5, 19.5, 18);
    axe.quadTo(17, 17.5, 13.5, 19.5);
    axe.quadTo(13, 14.5, 17.5, 13);
    axe.closeSubpath();
    fillShape(p, axe, steel, 0.6);

    drawRobe(p, c);
    QPainterPath collar;
    collar.moveTo(25, 31.5);
    collar.lineTo(46, 31.5);
    collar.lineTo(cx, 37.5);
    collar.closeSubpath();
    fillShape(p, collar, cardWhite, 0.6);

    drawSleeve(p, c, QPointF(27, 36), QPointF(21, 40));
    drawHand(p, QPointF(19.8, 41));

    QPainterPath locks;
    locks.addRoundedRect(QRectF(27, 14.5, 17, 16), 5, 5);
    fillShape(p, locks, brownHair);
    drawHead(p, 22, 5.6, 6.8);
    drawMouth(p, 26.2);

    // The feather goes before the cap, which covers its root, and the band closes the cap's lower
    // edge.
    QPainterPath feather;
    feather.moveTo(41, 13.5);
    feather.cubicTo(46, 6, 53, 8, 56.5, 14);
    feather.cubicTo(51, 11, 46, 12.5, 42.5, 16);
    feather.closeSubpath();
    fillShape(p, feather, gold, 0.5);
    QPainterPath cap;
    cap.moveTo(27.5, 17);
    cap.quadTo(27, 9, cx, 9);
    cap.quadTo(44, 9, 43.5, 17);
    cap.closeSubpath();
    fillShape(p, cap, c.accent, 0.7);
    QPainterPath band;
    band.addRect(QRectF(27.6, 14.8, 15.8, 2.4));
    fillShape(p, band, gold, 0.5);
}

void drawFigure(QPainter &p, int suit, int picno) {
    const Palette c = paletteFor(suit);
    switch (picno) {
    case 11:
        drawJack(p, c);
        break;
    case 12:
        drawQueen(p, c);
        break;
    // Any number other than 11 or 12 gives a king.
    default:
        drawKing(p, c);
        break;
    }
}

// The upper half of the court card, cut along the diagonal through the card's centre; turning it
// round gives the lower half, as on a double-headed court card.
QImage upperHalf(int suit, int picno, qreal scale) {
    QImage half = blankImage(cardWidth, cardHeight, Qt::transparent, scale);
    ArtPainter p(&half);
    p.setClipPath([] {
        QPainterPath clip;
        // The slanting edge from (13, 52) to (58, 44) passes through the card's centre (35.5, 48).
        // Half a turn takes (x, y) to (71 - x, 96 - y) and so swaps its two ends, which makes the
        // halves meet along one line.
        clip.addPolygon(QPolygonF{{13, 8}, {58, 8}, {58, 44}, {13, 52}});
        return clip;
    }());
    drawFigure(p, suit, picno);
    // The jack's axe fills the upper left corner, so his pip moves to the right; the king's sword
    // stands on the right, so his stays left. The two places mirror each other: 14.5 + 7 + 49.5 =
    // 71.
    const bool pipOnRight = picno == 11;
    const qreal pipX = pipOnRight ? 49.5 : 14.5;
    drawSuit(p, suit, QRectF(pipX, 9.5, 7, 8));
    // The painter has to let go of the image before it is returned, as its destructor would run
    // only after that.
    p.end();
    return half;
}

} // namespace

} // namespace art

QImage drawCourtFace(int suit, int picno, qreal scale) {
    using namespace art;
    QImage image = blankCard(scale);
    const QImage half = upperHalf(suit, picno, scale);
    ArtPainter p(&image);
    drawCardBorder(p);
    p.drawImage(0, 0, half);
    // Mirroring both ways is half a turn. The image is transparent where nothing was painted, so
    // the first half stays visible beneath.
    p.drawImage(0, 0, half.mirrored(true, true));
    p.setPen(QPen(suitColour(suit), 3.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(13, 52), QPointF(58, 44));
    // The narrower white line over the 3.2 wide one leaves a stripe of 0.8 in the suit's colour on
    // either side, and together they cover the seam.
    p.setPen(QPen(cardWhite, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(13, 52), QPointF(58, 44));
    // The ring takes up columns 12 to 58 and rows 7 to 88, just outside the figures' area. It
    // follows the diagonal lines so that it covers their slanted ends.
    drawPixelFrame(p, QRect(12, 7, 47, 82), suitColour(suit));
    drawIndices(p, suit, picno);
    p.end();
    return image;
}
