#include "artwork.h"

namespace {

QImage opaque(const QImage &image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QList<Picture> allPictures() {
    QList<Picture> pictures;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int picno = 2; picno <= 14; ++picno) {
            pictures.append({QStringLiteral("pictures/Imcard%1%2.png").arg(suit).arg(picno),
                             opaque(drawFace(suit, picno))});
        }
    }
    for (int n = 1; n <= 12; ++n)
        pictures.append({QStringLiteral("pictures/ImRub%1.png").arg(n), opaque(drawBack(n))});
    pictures.append({QStringLiteral("pictures/ImJoker.png"), opaque(drawJoker())});
    pictures.append({QStringLiteral("pictures/impusto.png"), opaque(drawEmptyStock())});
    pictures.append({QStringLiteral("pictures/Imkrest.png"), opaque(drawCross())});
    pictures.append(drawAboutPictures());
    pictures.append({QStringLiteral("icons/brenmoor.png"),
                     drawLogo(128).convertToFormat(QImage::Format_ARGB32)});
    pictures.append({QStringLiteral("cursors/ruka.png"), drawHandCursor()});
    return pictures;
}
