#include "canvas.h"

#include <QFontDatabase>
#include <QHash>

namespace art {

namespace {

QString fontFile(Face face) {
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    switch (face) {
    case Face::Sans:
        return dir + "DejaVuSans.ttf";
    case Face::SansBold:
        return dir + "DejaVuSans-Bold.ttf";
    case Face::SansCondensedBold:
        return dir + "DejaVuSansCondensed-Bold.ttf";
    case Face::SerifBold:
        return dir + "DejaVuSerif-Bold.ttf";
    }
    return {};
}

QString loadedFamily(Face face) {
    static QHash<Face, QString> families;
    auto found = families.constFind(face);
    if (found != families.cend())
        return *found;
    const QString file = fontFile(face);
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList names = QFontDatabase::applicationFontFamilies(id);
    if (names.isEmpty())
        qFatal("artgen: cannot load font %s (package fonts-dejavu-core)", qPrintable(file));
    families.insert(face, names.first());
    return names.first();
}

} // namespace

QFont artFont(Face face, qreal pixelSize) {
    QFont font(loadedFamily(face));
    font.setPixelSize(qRound(pixelSize));
    const bool bold = face != Face::Sans;
    font.setBold(bold);
    font.setStretch(face == Face::SansCondensedBold ? QFont::SemiCondensed : QFont::Unstretched);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QImage blankImage(int width, int height, const QColor &fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QImage blankCard() {
    return blankImage(cardWidth, cardHeight, cardWhite);
}

void drawCardBorder(QPainter &p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(cardBorder);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, cardWidth - 1, cardHeight - 1);
    p.restore();
}

ArtPainter::ArtPainter(QImage *image) : QPainter(image) {
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace art
