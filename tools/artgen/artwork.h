#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The densities every picture is drawn at: device pixels to one logical pixel.
inline constexpr int densities[] = {1, 2, 3};

struct Picture {
    QString name; // its path without the density and the extension, e.g. "pictures/ImRub1"
    int scale = 1;
    QImage image;

    // The file Qt's own loaders recognise by its density: "<name>.png", "<name>@2x.png".
    QString file() const;
};

// The faces, the backs and the empty stock are drawn at any scale, whole or fractional; the
// game draws them for a table that grows with its window.
QImage drawFace(int suit, int picno, qreal scale);
QImage drawCourtFace(int suit, int picno, qreal scale);
QImage drawBack(int n, qreal scale);
QImage drawJoker(int scale);
QImage drawEmptyStock(qreal scale);
QImage drawCross(int scale);
QList<Picture> drawAboutPictures(int scale);
QImage drawLogo(int size, int scale);
QImage drawHandCursor(int scale);

// The picture store's pictures named in `storeNames`, then the about box's, the icon and the
// cursor, all at one density; nothing when a store name is none of the known pictures.
std::optional<QList<Picture>> allPictures(const QStringList &storeNames, int scale);
// Every picture at 1x beside the same picture at the higher densities, magnified `scale` times.
QImage drawContactSheet(const QList<Picture> &pictures, int scale);
