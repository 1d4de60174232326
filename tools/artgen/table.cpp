/*
 * Draws three card-sized pictures: a dotted placeholder, a ring and a cross. The placeholder is
 * set at one pixel per card unit and magnified afterwards, while the other two are painted on a
 * table-green image already made at the requested scale.
 */
#include "artwork.h"
#include "canvas.h"

#include <QPainterPath>

// The placeholder keeps to two colours, as a plain bitmap would, so it is set pixel by pixel.
QImage drawJoker(int scale) {
    using namespace art;
    QImage image(cardWidth, cardHeight, QImage::Format_RGB32);
    const QRgb paper = qRgb(255, 255, 255);
    const QRgb dots = qRgb(0, 0, 128);
    for (int y = 0; y < cardHeight; ++y) {
        for (int x = 0; x < cardWidth; ++x) {
            const bool edge = x == 0 || y == 0 || x == cardWidth - 1 || y == cardHeight - 1;
            const bool inside = x >= 3 && y >= 3 && x <= cardWidth - 4 && y <= cardHeight - 4;
            // Dots fall on odd rows, four pixels apart and shifted by two from one odd row to the
            // next: x = 5, 9, 13 in row 3, x = 3, 7, 11 in row 5.
            const bool dot = inside && y % 2 == 1 && (x + y) % 4 == 0;
            image.setPixel(x, y, edge || dot ? dots : paper);
        }
    }
    return magnifiedPixelArt(image, scale);
}

QImage drawEmptyStock(qreal scale) {
    using namespace art;
    QImage image = blankImage(cardWidth, cardHeight, tableGreen, scale);
    ArtPainter p(&image);
    p.setPen(QPen(QColor(130, 230, 130), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cardWidth / 2.0, cardHeight / 2.0), 20, 20);
    p.end();
    return image;
}

QImage drawCross(int scale) {
    using namespace art;
    QImage image = blankImage(cardWidth, cardHeight, tableGreen, scale);
    ArtPainter p(&image);
    p.setPen(QPen(QColor(224, 24, 24), 7, Qt::SolidLine, Qt::RoundCap));
    // Both strokes cross at (35.5, 48), midway between their ends.
    p.drawLine(QPointF(16, 26), QPointF(55, 70));
    p.drawLine(QPointF(55, 26), QPointF(16, 70));
    p.end();
    return image;
}
