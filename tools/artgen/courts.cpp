#include "artwork.h"
#include "canvas.h"
#include "faces.h"
#include "suits.h"

#include <QPainterPath>
#include <QPolygonF>

namespace art {

namespace {

constexpr QColor gold{232, 181, 32};
constexpr QColor darkGold{170, 120, 10};
constexpr QColor blue{38, 84, 178};
constexpr QColor flesh{248, 214, 172};
constexpr QColor hair{214, 160, 40};
constexpr QColor ink{24, 24, 28};
constexpr QColor steel{200, 206, 216};
constexpr QColor lips{150, 84, 76};

constexpr qreal cx = 35.5;

// Court colours: the suit's own colour for the robe, with blue and gold as accents on every suit;
// black suits carry no red at all, so that a red pixel always means hearts or diamonds.
struct Palette {
    QColor robe;
    QColor accent;
    QColor jewel;
};

Palette paletteFor(int suit) {
    if (isRedSuit(suit))
        return {cardRed, blue, blue};
    return {cardBlack, blue, gold};
}

QPen outline(qreal width = 0.8) {
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fillShape(QPainter &p, const QPainterPath &path, const QColor &fill, qreal pen = 0.8) {
    p.setPen(outline(pen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath robeShape() {
    QPainterPath path;
    path.moveTo(16, 54);
    path.lineTo(17.5, 37);
    path.quadTo(19, 30, 27, 28.5);
    path.lineTo(44, 28.5);
    path.quadTo(52, 30, 53.5, 37);
    path.lineTo(55, 54);
    path.closeSubpath();
    return path;
}

void drawRobe(QPainter &p, const Palette &c) {
    fillShape(p, robeShape(), c.robe);
    QPainterPath panel;
    panel.moveTo(31.5, 29);
    panel.lineTo(39.5, 29);
    panel.lineTo(41.5, 54);
    panel.lineTo(29.5, 54);
    panel.closeSubpath();
    fillShape(p, panel, gold, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    for (qreal y = 33; y < 54; y += 5)
        p.drawEllipse(QPointF(cx, y), 1.3, 1.3);
    p.setPen(QPen(c.accent, 1.4));
    p.drawLine(QPointF(21, 36), QPointF(20, 54));
    p.drawLine(QPointF(50, 36), QPointF(51, 54));
}

void drawFaceFeatures(QPainter &p, qreal y, bool beard) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(cx - 2.1, y - 0.6), 0.65, 0.75);
    p.drawEllipse(QPointF(cx + 2.1, y - 0.6), 0.65, 0.75);
    p.setPen(QPen(QColor(176, 120, 90), 0.7));
    p.drawLine(QPointF(cx, y), QPointF(cx - 0.4, y + 1.8));
    if (!beard) {
        p.setPen(QPen(lips, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 1.1, y + 3.4), QPointF(cx + 1.1, y + 3.4));
    }
}

void drawHead(QPainter &p, qreal y, qreal rx, qreal ry) {
    QPainterPath face;
    face.addEllipse(QPointF(cx, y), rx, ry);
    fillShape(p, face, flesh);
}

void drawKing(QPainter &p, const Palette &c) {
    QPainterPath blade;
    blade.addRect(QRectF(46, 9.5, 2.6, 30));
    fillShape(p, blade, steel, 0.6);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(42.5, 38.5, 9.5, 2.2), 1, 1);
    fillShape(p, guard, gold, 0.6);

    drawRobe(p, c);
    QPainterPath ermine;
    ermine.addRoundedRect(QRectF(24.5, 27, 22, 4.5), 2.2, 2.2);
    fillShape(p, ermine, cardWhite, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (qreal x = 27.5; x < 45; x += 4)
        p.drawRect(QRectF(x, 28.6, 1, 1.6));

    QPainterPath sleeve;
    sleeve.moveTo(43, 31);
    sleeve.quadTo(50, 33, 49.5, 41);
    sleeve.lineTo(45, 42);
    sleeve.quadTo(45, 36, 41, 34);
    sleeve.closeSubpath();
    fillShape(p, sleeve, c.accent, 0.6);
    QPainterPath hand;
    hand.addEllipse(QPointF(47.3, 42.6), 2.2, 2);
    fillShape(p, hand, flesh, 0.6);

    QPainterPath locks;
    locks.addRoundedRect(QRectF(28, 14, 15, 13), 5, 5);
    fillShape(p, locks, hair);
    drawHead(p, 19.8, 5.1, 5.8);
    QPainterPath beard;
    beard.moveTo(30.6, 21);
    beard.quadTo(31, 27.5, cx, 29.5);
    beard.quadTo(40, 27.5, 40.4, 21);
    beard.quadTo(cx, 25.5, 30.6, 21);
    fillShape(p, beard, hair, 0.6);
    p.setPen(QPen(darkGold, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 2.4, 23), QPointF(cx + 2.4, 23));
    drawFaceFeatures(p, 19.8, true);

    QPainterPath crown;
    crown.moveTo(29.5, 15);
    crown.lineTo(28.8, 8.5);
    crown.lineTo(32.3, 12);
    crown.lineTo(cx, 7.5);
    crown.lineTo(38.7, 12);
    crown.lineTo(42.2, 8.5);
    crown.lineTo(41.5, 15);
    crown.closeSubpath();
    fillShape(p, crown, gold, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c.jewel == gold ? blue : c.jewel);
    p.drawEllipse(QPointF(cx, 13), 1.1, 1.1);
    p.setBrush(c.robe);
    p.drawEllipse(QPointF(31, 13.2), 0.8, 0.8);
    p.drawEllipse(QPointF(40, 13.2), 0.8, 0.8);
}

void drawQueen(QPainter &p, const Palette &c) {
    drawRobe(p, c);
    QPainterPath neckline;
    neckline.moveTo(27, 28.5);
    neckline.quadTo(cx, 35, 44, 28.5);
    neckline.closeSubpath();
    fillShape(p, neckline, flesh, 0.6);
    p.setPen(QPen(gold, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(29, 25, 13, 8), 200 * 16, 140 * 16);

    p.setPen(QPen(QColor(40, 120, 40), 1.1));
    p.drawLine(QPointF(22.5, 44), QPointF(21, 31));
    QPainterPath sleeve;
    sleeve.moveTo(28, 31);
    sleeve.quadTo(21, 33, 21, 43);
    sleeve.lineTo(25.5, 43.5);
    sleeve.quadTo(26, 37, 30, 34.5);
    sleeve.closeSubpath();
    fillShape(p, sleeve, c.accent, 0.6);
    QPainterPath hand;
    hand.addEllipse(QPointF(23.3, 42), 2.2, 2);
    fillShape(p, hand, flesh, 0.6);
    p.setPen(outline(0.5));
    p.setBrush(c.robe);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(21, 29.5);
        p.rotate(72 * i);
        p.drawEllipse(QPointF(0, -2), 1.5, 2);
        p.restore();
    }
    p.setBrush(gold);
    p.drawEllipse(QPointF(21, 29.5), 1.1, 1.1);

    QPainterPath locks;
    locks.moveTo(29, 27.5);
    locks.quadTo(27, 17, 31, 13.5);
    locks.lineTo(40, 13.5);
    locks.quadTo(44, 17, 42, 27.5);
    locks.closeSubpath();
    fillShape(p, locks, hair);
    drawHead(p, 20.5, 4.7, 5.5);
    drawFaceFeatures(p, 20.5, false);

    QPainterPath crown;
    crown.addRect(QRectF(30.5, 13, 10, 2.4));
    crown.addEllipse(QPointF(31.5, 11.4), 1.5, 1.5);
    crown.addEllipse(QPointF(cx, 10.4), 1.8, 1.8);
    crown.addEllipse(QPointF(39.5, 11.4), 1.5, 1.5);
    fillShape(p, crown.simplified(), gold, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawEllipse(QPointF(cx, 14.2), 0.9, 0.9);
}

void drawJack(QPainter &p, const Palette &c) {
    p.setPen(QPen(QColor(120, 80, 40), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(20.5, 15), QPointF(20.5, 52));
    QPainterPath axe;
    axe.moveTo(20.5, 8.5);
    axe.lineTo(22.5, 13);
    axe.quadTo(27, 14.5, 26.5, 19.5);
    axe.quadTo(23, 17.5, 20.5, 18);
    axe.quadTo(18, 17.5, 14.5, 19.5);
    axe.quadTo(14, 14.5, 18.5, 13);
    axe.closeSubpath();
    fillShape(p, axe, steel, 0.6);

    drawRobe(p, c);
    QPainterPath collar;
    collar.moveTo(27, 28.5);
    collar.lineTo(44, 28.5);
    collar.lineTo(cx, 34);
    collar.closeSubpath();
    fillShape(p, collar, cardWhite, 0.6);

    QPainterPath sleeve;
    sleeve.moveTo(28, 31);
    sleeve.quadTo(21, 32, 20.5, 40);
    sleeve.lineTo(25, 41);
    sleeve.quadTo(26, 36, 30, 34.5);
    sleeve.closeSubpath();
    fillShape(p, sleeve, c.accent, 0.6);
    QPainterPath hand;
    hand.addEllipse(QPointF(21, 40.5), 2.2, 2);
    fillShape(p, hand, flesh, 0.6);

    QPainterPath locks;
    locks.addRoundedRect(QRectF(29.5, 15, 12, 11), 4, 4);
    fillShape(p, locks, hair);
    drawHead(p, 21, 4.8, 5.6);
    drawFaceFeatures(p, 21, false);

    QPainterPath feather;
    feather.moveTo(41, 13);
    feather.cubicTo(46, 6, 52, 8, 55, 13);
    feather.cubicTo(50, 11, 46, 12, 42.5, 15);
    feather.closeSubpath();
    fillShape(p, feather, gold, 0.5);
    QPainterPath cap;
    cap.moveTo(28.5, 17);
    cap.quadTo(28, 9.5, cx, 9.5);
    cap.quadTo(43, 9.5, 42.5, 17);
    cap.closeSubpath();
    fillShape(p, cap, c.accent, 0.7);
    QPainterPath band;
    band.addRect(QRectF(28.6, 15, 13.8, 2.2));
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
    default:
        drawKing(p, c);
        break;
    }
}

// The upper half of the court card, cut along the diagonal through the card's centre; turning it
// round gives the lower half, as on a double-headed court card.
QImage upperHalf(int suit, int picno) {
    QImage half = blankImage(cardWidth, cardHeight, Qt::transparent);
    ArtPainter p(&half);
    p.setClipPath([] {
        QPainterPath clip;
        clip.addPolygon(QPolygonF{{13, 8}, {58, 8}, {58, 44}, {13, 52}});
        return clip;
    }());
    drawFigure(p, suit, picno);
    const bool pipOnRight = picno == 11;
    const qreal pipX = pipOnRight ? 49.5 : 14.5;
    drawSuit(p, suit, QRectF(pipX, 9.5, 7, 8));
    p.end();
    return half;
}

} // namespace

} // namespace art

QImage drawCourtFace(int suit, int picno) {
    using namespace art;
    QImage image = blankCard();
    const QImage half = upperHalf(suit, picno);
    ArtPainter p(&image);
    drawCardBorder(p);
    p.drawImage(0, 0, half);
    p.drawImage(0, 0, half.mirrored(true, true));
    p.setPen(QPen(suitColour(suit), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(13, 52), QPointF(58, 44));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(suitColour(suit));
    p.drawRect(12, 7, 46, 81);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawIndices(p, suit, picno);
    p.end();
    return image;
}
