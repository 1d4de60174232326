#include "platform/widgets/cursors.h"

#include "platform/widgets/picture.h"

#include <QHash>
#include <QPixmap>

namespace platform {

namespace {
QHash<int, QCursor> &registered() {
    static QHash<int, QCursor> cursors;
    return cursors;
}
} // namespace

void registerCursor(int number, const QCursor &cursor) {
    registered().insert(number, cursor);
}

QCursor cursorByNumber(int number) {
    return registered().value(number, QCursor(Qt::ArrowCursor));
}

bool isRegisteredCursor(int number) {
    return registered().contains(number);
}

QCursor pictureCursor(const QString &path, QPoint hotSpot, qreal ratio, const QCursor &fallback) {
    const QImage picture = readPicture(path, pictureDensity(ratio));
    if (picture.isNull())
        return fallback;
    // The pixmap keeps the picture's devicePixelRatio, so Qt shows it at its logical size; the
    // hot spot, though, Qt places in the pixmap's device pixels.
    const qreal density = picture.devicePixelRatio();
    return QCursor(QPixmap::fromImage(picture), qRound(hotSpot.x() * density),
                   qRound(hotSpot.y() * density));
}

} // namespace platform
