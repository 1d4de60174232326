#include "artwork.h"
#include "canvas.h"

#include <QFileInfo>

namespace {

constexpr int margin = 12;
constexpr int gap = 8;
constexpr int labelHeight = 14;
constexpr int columns = 13;

struct Group {
    QString title;
    QList<Picture> pictures;
};

QList<Group> groupsOf(const QList<Picture> &pictures) {
    QList<Group> groups{
        {"Faces", {}}, {"Backs", {}}, {"Table", {}}, {"About box, icon, cursor", {}}};
    for (const Picture &picture : pictures) {
        const QString name = QFileInfo(picture.path).baseName();
        if (name.startsWith("Imcard"))
            groups[0].pictures.append(picture);
        else if (name.startsWith("ImRub"))
            groups[1].pictures.append(picture);
        else if (picture.path.startsWith("pictures/") && !picture.path.contains("/about/"))
            groups[2].pictures.append(picture);
        else
            groups[3].pictures.append(picture);
    }
    return groups;
}

// Transparent pixels shown over a checkerboard, so that the cursor's clear background is visible.
void drawChecker(QPainter &p, const QRect &box) {
    for (int y = box.top(); y <= box.bottom(); y += 4) {
        for (int x = box.left(); x <= box.right(); x += 4) {
            const bool dark = ((x - box.left()) / 4 + (y - box.top()) / 4) % 2;
            p.fillRect(QRect(x, y, 4, 4).intersected(box),
                       dark ? QColor(150, 150, 160) : QColor(210, 210, 220));
        }
    }
}

} // namespace

QImage drawContactSheet(const QList<Picture> &pictures, int scale) {
    using namespace art;
    const QList<Group> groups = groupsOf(pictures);
    const int cellWidth = cardWidth * scale + gap;
    const int width = 2 * margin + columns * cellWidth;

    struct Placed {
        QRect box;
        const Picture *picture;
    };
    QList<Placed> placed;
    QList<QPair<int, QString>> titles;
    int y = margin;
    for (const Group &group : groups) {
        titles.append({y, group.title});
        y += 18;
        int x = margin;
        int rowHeight = 0;
        for (const Picture &picture : group.pictures) {
            const QSize size = picture.image.size() * scale;
            if (x + size.width() > width - margin) {
                x = margin;
                y += rowHeight + labelHeight + gap;
                rowHeight = 0;
            }
            placed.append({QRect(QPoint(x, y), size), &picture});
            x += std::max(size.width(), cardWidth * scale) + gap;
            rowHeight = std::max(rowHeight, size.height());
        }
        y += rowHeight + labelHeight + 2 * gap;
    }

    QImage sheet = blankImage(width, y + margin, QColor(96, 104, 112));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(artFont(Face::SansBold, 13));
    for (const auto &[top, title] : titles)
        p.drawText(QRect(margin, top, width, 16), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(artFont(Face::Sans, 11));
    for (const Placed &item : placed) {
        if (item.picture->image.hasAlphaChannel())
            drawChecker(p, item.box);
        p.drawImage(item.box, item.picture->image);
        const QRect label(item.box.left() - gap / 2, item.box.bottom() + 1,
                          std::max(item.box.width(), cardWidth * scale) + gap, labelHeight);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter,
                   QFileInfo(item.picture->path).baseName());
    }
    p.end();
    return sheet;
}
