/*
 * Provides the letters, blank images and painter that card pictures are drawn with, in logical
 * pixels. artFont and missingFont share one cache of loaded families, so they agree on which files
 * loaded. blankImage stores the density in the image and ArtPainter reads it back, so drawing code
 * carries no scale of its own. Pixel art bypasses the painter and is enlarged pixel by pixel.
 */
#include "canvas.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <array>

namespace art {

namespace {

struct FontFile {
    const char *name;
    const char *package; // the Debian package that holds it, named when it is missing
};

FontFile fontFile(Face face) {
    switch (face) {
    case Face::Sans:
        return {"DejaVuSans.ttf", "fonts-dejavu-core"};
    case Face::SansBold:
        return {"DejaVuSans-Bold.ttf", "fonts-dejavu-core"};
    case Face::SansCondensedBold:
        return {"DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra"};
    case Face::SerifBold:
        return {"DejaVuSerif-Bold.ttf", "fonts-dejavu-core"};
    }
    return {};
}

// missingFont walks this list, so a face that is left out here goes unchecked.
constexpr Face faces[] = {Face::Sans, Face::SansBold, Face::SansCondensedBold, Face::SerifBold};

QString fontPath(const FontFile &font) {
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1StringView(font.name);
}

// The family of each face, empty for a file that cannot be loaded.
QString loadedFamily(Face face) {
    static QHash<Face, QString> families;
    auto found = families.constFind(face);
    if (found != families.cend())
        return *found;
    const int id = QFontDatabase::addApplicationFont(fontPath(fontFile(face)));
    const QStringList names = QFontDatabase::applicationFontFamilies(id);
    const QString family = names.isEmpty() ? QString() : names.first();
    // A failed load is kept too, as an empty family, so each face is tried once per run.
    families.insert(face, family);
    return family;
}

} // namespace

QFont artFont(Face face, qreal pixelSize) {
    QFont font(loadedFamily(face));
    font.setPixelSize(qRound(pixelSize));
    // Files can share a family name, so weight and stretch have to single out the face.
    const bool bold = face != Face::Sans;
    font.setBold(bold);
    font.setStretch(face == Face::SansCondensedBold ? QFont::SemiCondensed : QFont::Unstretched);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

std::optional<QString> missingFont() {
    for (const Face face : faces) {
        if (!loadedFamily(face).isEmpty())
            continue;
        const FontFile font = fontFile(face);
        return QStringLiteral("%1 (package %2)")
            .arg(fontPath(font), QLatin1StringView(font.package));
    }
    return std::nullopt;
}

QImage blankImage(int width, int height, const QColor &fill, qreal scale) {
    // Each side is rounded by itself: 71 x 96 at 0.5 becomes 36 x 48.
    QImage image(qRound(width * scale), qRound(height * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

QImage blankCard(qreal scale) {
    return blankImage(cardWidth, cardHeight, cardWhite, scale);
}

void drawPixelFrame(QPainter &p, const QRect &box, const QColor &colour) {
    p.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    // bottom() and right() are the last row and column inside the box: from 0 with width 71,
    // right() is 70.
    p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    p.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    p.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}

void drawCardBorder(QPainter &p) {
    drawPixelFrame(p, QRect(0, 0, cardWidth, cardHeight), cardBorder);
}

namespace {

// The pixel at (x, y), or its nearest neighbour inside the picture.
QRgb at(const QImage &image, int x, int y) {
    return image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
}

// The neighbourhood of one pixel, named as the Scale2x/3x rules name it:
//   a b c
//   d e f
//   g h i
struct Neighbours {
    QRgb a, b, c, d, e, f, g, h, i;
    Neighbours(const QImage &image, int x, int y)
        : a(at(image, x - 1, y - 1)), b(at(image, x, y - 1)), c(at(image, x + 1, y - 1)),
          d(at(image, x - 1, y)), e(at(image, x, y)), f(at(image, x + 1, y)),
          g(at(image, x - 1, y + 1)), h(at(image, x, y + 1)), i(at(image, x + 1, y + 1)) {}
};

// Returns the 2 x 2 block row by row. A corner takes the colour of its two adjoining sides when
// they agree and each differs from the side opposite it. With d and b black and e, f and h white,
// the block is black, white, white, white.
std::array<QRgb, 4> scale2x(const Neighbours &n) {
    const auto [a, b, c, d, e, f, g, h, i] = n;
    return {d == b && b != f && d != h ? d : e, b == f && b != d && f != h ? f : e,
            d == h && d != b && h != f ? d : e, h == f && d != h && b != f ? f : e};
}

std::array<QRgb, 9> scale3x(const Neighbours &n) {
    const auto [a, b, c, d, e, f, g, h, i] = n;
    // Two neighbouring corners cannot both be set, as one needs b == f and the other b != f. The
    // middle of an edge changes only beside a set corner, and only if e differs from the corner
    // pixel at the edge's far end: with upLeft set, the top middle becomes b when e != c.
    const bool upLeft = d == b && b != f && d != h;
    const bool upRight = b == f && b != d && f != h;
    const bool downLeft = d == h && d != b && h != f;
    const bool downRight = h == f && d != h && b != f;
    return {upLeft ? d : e,
            (upLeft && e != c) || (upRight && e != a) ? b : e,
            upRight ? f : e,
            (upLeft && e != g) || (downLeft && e != a) ? d : e,
            e,
            (upRight && e != i) || (downRight && e != c) ? f : e,
            downLeft ? d : e,
            (downLeft && e != i) || (downRight && e != g) ? h : e,
            downRight ? f : e};
}

} // namespace

// Takes a scale of 1, 2 or 3, since the largest block holds 9 values. The art needs a
// direct-colour format: on a palette image setPixel would read the colour as an index.
QImage magnifiedPixelArt(const QImage &art, int scale) {
    if (scale == 1)
        return art;
    QImage magnified(art.size() * scale, art.format());
    magnified.setDevicePixelRatio(scale);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const Neighbours around(art, x, y);
            const auto put = [&](const auto &block) {
                // k runs through the block row by row: at scale 3, k = 5 for the pixel (4, 2)
                // lands on (14, 7).
                for (int k = 0; k < scale * scale; ++k)
                    magnified.setPixel(x * scale + k % scale, y * scale + k / scale, block[k]);
            };
            if (scale == 2)
                put(scale2x(around));
            else
                put(scale3x(around));
        }
    }
    return magnified;
}

// The image must not be null and must outlive the painting. Resetting the transform later would
// also drop the extra scale set here for ratios below one.
ArtPainter::ArtPainter(QImage *image) : QPainter(image) {
    // A painter scales by the device pixel ratio of its image, but by one at least: a picture
    // drawn smaller than designed is scaled the rest of the way here.
    if (const qreal ratio = image->devicePixelRatio(); ratio < 1)
        scale(ratio, ratio);
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace art
