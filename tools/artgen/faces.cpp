/*
 * Draws the face of one playing card as an image. drawFace passes ranks 11 to 13 on to
 * drawCourtFace and composes the others itself on a blank card: border, corner indices, then the
 * ace's single large sign or the pips. Positions are in unscaled card units, and the helpers draw
 * through the one painter that drawFace opens.
 */
#include "faces.h"

#include "artwork.h"
#include "canvas.h"
#include "suits.h"

#include <QList>
#include <QPointF>

namespace art {

namespace {

constexpr qreal left = 22;
constexpr qreal centre = 35.5;
constexpr qreal right = 49;
constexpr qreal middle = 48;
constexpr qreal pipWidth = 12;
constexpr qreal pipHeight = 13;

// Pip centres of the two to the ten in the traditional arrangement; the lower half is upside down.
QList<QPointF> pipCentres(int picno) {
    const QList<qreal> threeRows{15, middle, 81};
    const QList<qreal> fourRows{15, 37, 59, 81};
    QList<QPointF> pips;
    // Each row adds two pips, one per outer column, so threeRows gives six and fourRows eight; the
    // cases add the centre pips.
    auto sides = [&pips](const QList<qreal> &rows) {
        for (qreal y : rows) {
            pips.append({left, y});
            pips.append({right, y});
        }
    };
    switch (picno) {
    case 2:
        pips = {{centre, 15}, {centre, 81}};
        break;
    case 3:
        pips = {{centre, 15}, {centre, middle}, {centre, 81}};
        break;
    case 4:
        sides({15, 81});
        break;
    case 5:
        sides({15, 81});
        pips.append({centre, middle});
        break;
    case 6:
        sides(threeRows);
        break;
    case 7:
        sides(threeRows);
        // Halfway between the rows at 15 and 48; the eight adds its mirror image at 64.5.
        pips.append({centre, 31.5});
        break;
    case 8:
        sides(threeRows);
        pips.append({centre, 31.5});
        pips.append({centre, 64.5});
        break;
    case 9:
        sides(fourRows);
        pips.append({centre, middle});
        break;
    case 10:
        sides(fourRows);
        pips.append({centre, 26});
        pips.append({centre, 70});
        break;
    default:
        // The ace ends here with an empty list, so the pip loop in drawFace draws nothing over its
        // large sign.
        break;
    }
    return pips;
}

void drawIndex(QPainter &p, int suit, int picno) {
    p.save();
    p.setPen(suitColour(suit));
    p.setFont(artFont(Face::SansCondensedBold, 12));
    const QString text = rankText(picno);
    // Of the ranks 2 to 14 only "10" has two characters; it is set tighter for the 14 unit wide
    // box.
    if (text.size() > 1) {
        QFont narrow = p.font();
        narrow.setLetterSpacing(QFont::AbsoluteSpacing, -1);
        p.setFont(narrow);
    }
    p.drawText(QRectF(0, 1, 14, 13), Qt::AlignHCenter | Qt::AlignTop, text);
    p.restore();
    drawSuit(p, suit, QRectF(2.5, 15, 9, 10));
}

void drawAce(QPainter &p, int suit) {
    const qreal size = suit == 4 ? 40 : 32;
    // 0.54 is half of 1.08, which keeps the box centred on middle: size 40 spans 26.4 to 69.6.
    const QRectF box(centre - size / 2, middle - size * 0.54, size, size * 1.08);
    drawSuit(p, suit, box);
    if (suit == 4) {
        p.save();
        p.setPen(QPen(cardWhite, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(centre, middle + 1), 5, 5);
        p.setBrush(cardWhite);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(centre, middle + 1), 1.6, 1.6);
        p.restore();
    }
}

} // namespace

QString rankText(int picno) {
    switch (picno) {
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    case 14:
        return QStringLiteral("A");
    default:
        return QString::number(picno);
    }
}

void drawIndices(QPainter &p, int suit, int picno) {
    drawIndex(p, suit, picno);
    p.save();
    // Moving first and turning second sends (x, y) to (cardWidth - x, cardHeight - y). In the
    // other order the index would land off the card.
    p.translate(cardWidth, cardHeight);
    p.rotate(180);
    drawIndex(p, suit, picno);
    p.restore();
}

} // namespace art

QImage drawFace(int suit, int picno, qreal scale) {
    using namespace art;
    if (picno >= 11 && picno <= 13)
        return drawCourtFace(suit, picno, scale);
    QImage image = blankCard(scale);
    ArtPainter p(&image);
    drawCardBorder(p);
    drawIndices(p, suit, picno);
    if (picno == 14)
        drawAce(p, suit);
    for (const QPointF &pip : pipCentres(picno)) {
        const QRectF box(pip.x() - pipWidth / 2, pip.y() - pipHeight / 2, pipWidth, pipHeight);
        // The comparison is strict, so a pip exactly on the middle row stays upright: the three
        // turns only its pip at 81.
        drawSuit(p, suit, box, pip.y() > middle);
    }
    p.end();
    return image;
}
