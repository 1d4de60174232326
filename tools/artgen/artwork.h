#pragma once

#include <QImage>
#include <QList>
#include <QString>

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

QList<Picture> allPictures();
QImage drawContactSheet(const QList<Picture> &pictures, int scale);
