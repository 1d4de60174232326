/*
 * Turns picture names into drawn images and gathers them in one list. allPictures hands the store
 * names one by one to drawStorePicture, which picks the drawing or answers with a null image; a
 * single null makes the whole call return nothing. The about box's pictures, the icon and the
 * cursor are appended after the store's.
 */
#include "artwork.h"

namespace {

QImage opaque(const QImage &image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// A store picture by its name: "Imcard" with suit and picture number, "ImRub" with the back's
// number, or one of the three table pictures. A null image for a name no drawing knows.
QImage drawStorePicture(const QString &name, int scale) {
    if (name == QStringLiteral("ImJoker"))
        return drawJoker(scale);
    if (name == QStringLiteral("impusto"))
        return drawEmptyStock(scale);
    if (name == QStringLiteral("Imkrest"))
        return drawCross(scale);
    bool ok = false;
    if (name.startsWith(QStringLiteral("ImRub"))) {
        const int n = name.mid(5).toInt(&ok);
        return ok && n >= 1 && n <= 12 ? drawBack(n, scale) : QImage();
    }
    // At least eight characters leave one for the suit and one for the picture number, which may
    // have two digits: "Imcard214" is suit 2, picture 14.
    if (name.startsWith(QStringLiteral("Imcard")) && name.size() >= 8) {
        const int suit = name.mid(6, 1).toInt(&ok);
        bool picnoOk = false;
        const int picno = name.mid(7).toInt(&picnoOk);
        if (ok && picnoOk && suit >= 1 && suit <= 4 && picno >= 2 && picno <= 14)
            return drawFace(suit, picno, scale);
    }
    return {};
}

} // namespace

QString Picture::file() const {
    return scale == 1 ? name + QStringLiteral(".png")
                      : QStringLiteral("%1@%2x.png").arg(name).arg(scale);
}

std::optional<QList<Picture>> allPictures(const QStringList &storeNames, int scale) {
    QList<Picture> pictures;
    for (const QString &name : storeNames) {
        const QImage image = drawStorePicture(name, scale);
        if (image.isNull())
            return std::nullopt;
        // Store pictures are converted to RGB32 and so carry no alpha channel, while the icon
        // below is converted to a format that has one.
        pictures.append({QStringLiteral("pictures/") + name, scale, opaque(image)});
    }
    pictures.append(drawAboutPictures(scale));
    pictures.append({QStringLiteral("icons/brenmoor"), scale,
                     drawLogo(128, scale).convertToFormat(QImage::Format_ARGB32)});
    pictures.append({QStringLiteral("cursors/ruka"), scale, drawHandCursor(scale)});
    return pictures;
}
