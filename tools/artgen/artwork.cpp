#include "artwork.h"

namespace {

QImage opaque(const QImage &image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// A store picture by its name: "Imcard" with suit and picture number, "ImRub" with the back's
// number, or one of the three table pictures. A null image for a name no drawing knows.
QImage drawStorePicture(const QString &name) {
    if (name == QStringLiteral("ImJoker"))
        return drawJoker();
    if (name == QStringLiteral("impusto"))
        return drawEmptyStock();
    if (name == QStringLiteral("Imkrest"))
        return drawCross();
    bool ok = false;
    if (name.startsWith(QStringLiteral("ImRub"))) {
        const int n = name.mid(5).toInt(&ok);
        return ok && n >= 1 && n <= 12 ? drawBack(n) : QImage();
    }
    if (name.startsWith(QStringLiteral("Imcard")) && name.size() >= 8) {
        const int suit = name.mid(6, 1).toInt(&ok);
        bool picnoOk = false;
        const int picno = name.mid(7).toInt(&picnoOk);
        if (ok && picnoOk && suit >= 1 && suit <= 4 && picno >= 2 && picno <= 14)
            return drawFace(suit, picno);
    }
    return {};
}

} // namespace

std::optional<QList<Picture>> allPictures(const QStringList &storeNames) {
    QList<Picture> pictures;
    for (const QString &name : storeNames) {
        const QImage image = drawStorePicture(name);
        if (image.isNull())
            return std::nullopt;
        pictures.append({QStringLiteral("pictures/%1.png").arg(name), opaque(image)});
    }
    pictures.append(drawAboutPictures());
    pictures.append({QStringLiteral("icons/brenmoor.png"),
                     drawLogo(128).convertToFormat(QImage::Format_ARGB32)});
    pictures.append({QStringLiteral("cursors/ruka.png"), drawHandCursor()});
    return pictures;
}
