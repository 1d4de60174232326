#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct Picture {
    QString path;
    QImage image;
};

QImage drawFace(int suit, int picno);
QImage drawCourtFace(int suit, int picno);
QImage drawBack(int n);
QImage drawJoker();
QImage drawEmptyStock();
QImage drawCross();
QList<Picture> drawAboutPictures();
QImage drawLogo(int size);
QImage drawHandCursor();

// The picture store's pictures named in `storeNames`, then the about box's, the icon and the
// cursor; nothing when a store name is none of the known pictures.
std::optional<QList<Picture>> allPictures(const QStringList &storeNames);
QImage drawContactSheet(const QList<Picture> &pictures, int scale);
