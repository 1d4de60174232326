/*
 * Draws the pictures of the about box, namely the product name and the credit line in two
 * languages, and the logo. The lettering is turned into an outline, fitted to its picture and
 * painted in three layers on silver. drawAboutPictures gathers the results under their resource
 * names and sets the logo on the same silver, while drawLogo alone keeps a transparent ground.
 */
#include "artwork.h"
#include "canvas.h"
#include "suits.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace art {

namespace {

// Letters as one outline, sized to the picture and spread across its width, so that the
// lettering fills its place on the about box's panel whatever the language.
QPainterPath fittedText(const QString &text, Face face, const QSizeF &size, qreal maxSpacing) {
    // The size of 40 serves only for measuring, as the outline is scaled afterwards. The text must
    // have visible letters, because its bounds are divisors.
    const QFont font = artFont(face, 40);
    QPainterPath natural;
    natural.addText(0, 0, font, text);
    const QRectF bounds = natural.boundingRect();
    const qreal scale = std::min(size.width() / bounds.width(), size.height() / bounds.height());
    const qreal spare = size.width() / scale - bounds.width();
    // Spacing is set before scaling, hence the division of maxSpacing. If the bounds are 200 x 40
    // and the room 131 x 17, the scale is 0.425 and 108 units are spare. Seven letters could take
    // 18 units per gap, but a maximum of 2 allows only 4.7, which is 2 again after scaling. The
    // lower bound of 1 avoids dividing by zero for a single letter.
    const qreal spacing =
        std::min(maxSpacing / scale, spare / std::max<qsizetype>(1, text.size() - 1));
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QPainterPath path;
    path.addText(0, 0, spaced, text);
    const QRectF spread = path.boundingRect();
    QTransform fit;
    fit.scale(scale, scale);
    // The transform applies the later call first: the outline is centred on the origin, then
    // scaled about it. The caller only has to move it to the middle of the picture.
    fit.translate(-spread.center().x(), -spread.center().y());
    return fit.map(path);
}

QImage lettering(int width, int height, const QString &text, Face face, const QColor &top,
                 const QColor &bottom, qreal maxSpacing, int scale) {
    QImage image = blankImage(width, height, silver, scale);
    ArtPainter p(&image);
    const QSizeF room(width - 6, height - 5);
    QPainterPath path = fittedText(text, face, room, maxSpacing);
    path.translate(width / 2.0, height / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white copy below right and the grey one above left must come before the fill, which
    // leaves just their edges visible.
    p.drawPath(path.translated(1, 1));
    p.setBrush(QColor(96, 96, 96));
    p.drawPath(path.translated(-0.6, -0.6));
    QLinearGradient fill(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    p.drawPath(path);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage productName(int width, const QString &text, int scale) {
    return lettering(width, 22, text, Face::SerifBold, QColor(40, 80, 190), QColor(0, 20, 90), 2,
                     scale);
}

QImage credit(int width, const QString &text, int scale) {
    return lettering(width, 21, text, Face::SansBold, QColor(60, 60, 60), QColor(0, 0, 0), 0.8,
                     scale);
}

} // namespace

} // namespace art

QList<Picture> drawAboutPictures(int scale) {
    using namespace art;
    return {
        {QStringLiteral("pictures/about/ImageNameR"), scale,
         productName(137, QStringLiteral("Бренмур"), scale)},
        {QStringLiteral("pictures/about/ImageNameE"), scale,
         productName(149, QStringLiteral("Brenmoor"), scale)},
        {QStringLiteral("pictures/about/ImNamR"), scale,
         credit(178, QStringLiteral("© Халворикс"), scale)},
        {QStringLiteral("pictures/about/ImNamE"), scale,
         credit(175, QStringLiteral("© Halvorix"), scale)},
        {QStringLiteral("pictures/about/Image1"), scale,
         [scale] {
             QImage logo = blankImage(64, 64, silver, scale);
             QPainter p(&logo);
             // The logo's corners are transparent, so the silver shows through there before the
             // alpha channel is dropped.
             p.drawImage(0, 0, drawLogo(64, scale));
             p.end();
             return logo.convertToFormat(QImage::Format_RGB32);
         }()},
    };
}

// The same drawing as resources/art/brenmoor.svg, in its 64 x 64 units: three cards standing as
// the three peaks of the table on the green baize.
QImage drawLogo(int size, int scale) {
    using namespace art;
    QImage image = blankImage(size, size, Qt::transparent, scale);
    ArtPainter p(&image);
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient baize(0, 3, 0, 61);
    baize.setColorAt(0, QColor(26, 160, 26));
    baize.setColorAt(1, QColor(0, 100, 0));
    p.setPen(QPen(QColor(0, 70, 0), 2));
    p.setBrush(baize);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 11, 11);

    struct Card {
        qreal x, y, angle;
        int suit;
    };
    // The middle card comes last because it overlaps both tilted ones.
    const Card cards[] = {{16, 40, -16, 1}, {48, 40, 16, 2}, {32, 27, 0, 4}};
    for (const Card &c : cards) {
        p.save();
        p.translate(c.x, c.y);
        // The card's rectangle is centred on the origin, so after the translation it turns about
        // its own middle.
        p.rotate(c.angle);
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-10, -14, 20, 28), 2.5, 2.5);
        drawSuit(p, c.suit, QRectF(-6.5, -7, 13, 14));
        p.restore();
    }
    p.end();
    return image;
}
