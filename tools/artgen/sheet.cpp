/*
 * Lays out all pictures on one labelled sheet for looking over. groupsOf sorts them into titled
 * groups and brings the densities of one picture together. drawContactSheet then works in two
 * passes: the first only computes boxes, titles and labels, which gives the sheet's height, and
 * the second paints them. The groups hold pointers into the caller's list, so that list must stay
 * unchanged until the sheet is done.
 */
#include "artwork.h"
#include "canvas.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

constexpr int margin = 12;
constexpr int gap = 8;
constexpr int labelHeight = 14;
// Counts cells of card size; other pictures take what room they need, so a row may hold more or
// fewer.
constexpr int columns = 13;

// One picture at every density it is drawn at, 1x first.
using Densities = QList<const Picture *>;

struct Group {
    QString title;
    QList<Densities> pictures;
};

// Faces, backs, table pictures, and the rest.
int groupOf(const Picture &picture) {
    // The file name is tested before the folder, so a face or back keeps its group wherever it is
    // stored.
    const QString name = QFileInfo(picture.name).fileName();
    if (name.startsWith("Imcard"))
        return 0;
    if (name.startsWith("ImRub"))
        return 1;
    if (picture.name.startsWith("pictures/") && !picture.name.contains("/about/"))
        return 2;
    return 3;
}

QList<Group> groupsOf(const QList<Picture> &pictures) {
    QList<Group> groups{
        {"Faces", {}}, {"Backs", {}}, {"Table", {}}, {"About box, icon, cursor", {}}};
    // Maps a name to its place within its group. The group depends on the name alone, so a later
    // density of the same picture finds the right list.
    QHash<QString, qsizetype> seen;
    for (const Picture &picture : pictures) {
        const int group = groupOf(picture);
        const auto found = seen.constFind(picture.name);
        if (found == seen.cend()) {
            // The size before the append is the index the new entry gets.
            seen.insert(picture.name, groups[group].pictures.size());
            groups[group].pictures.append({&picture});
        } else {
            groups[group].pictures[*found].append(&picture);
        }
    }
    return groups;
}

// Transparent pixels shown over a checkerboard, so that the cursor's clear background is visible.
void drawChecker(QPainter &p, const QRect &box) {
    // QRect's bottom() and right() are the last pixels inside, hence `<=`. A box 71 wide starts
    // its last square at 68, and the intersection trims that to 3.
    for (int y = box.top(); y <= box.bottom(); y += 4) {
        for (int x = box.left(); x <= box.right(); x += 4) {
            const bool dark = ((x - box.left()) / 4 + (y - box.top()) / 4) % 2;
            p.fillRect(QRect(x, y, 4, 4).intersected(box),
                       dark ? QColor(150, 150, 160) : QColor(210, 210, 220));
        }
    }
}

} // namespace

// Each density is shown at the same size, that of the highest one magnified `scale` times; the
// lower ones are magnified pixel by pixel, so the sheet shows what each density adds.
QImage drawContactSheet(const QList<Picture> &pictures, int scale) {
    using namespace art;
    const QList<Group> groups = groupsOf(pictures);
    const int highest = std::ranges::max(densities);
    const int shown = highest * scale;
    const int densityCount = int(std::size(densities));
    // The densities of a card stand side by side, 2 pixels apart, with `gap` after the last. With
    // two densities, the highest 2, and `scale` 1, a cell is 2 * 71 * 2 + 2 + 8 = 294 wide and the
    // sheet 24 + 13 * 294 = 3846.
    const int cellWidth = densityCount * cardWidth * shown + (densityCount - 1) * 2 + gap;
    const int width = 2 * margin + columns * cellWidth;

    struct Placed {
        QRect box;
        const Picture *picture;
    };
    QList<Placed> placed;
    QList<QPair<int, QString>> titles;
    QList<QPair<QRect, QString>> labels;
    int y = margin;
    for (const Group &group : groups) {
        titles.append({y, group.title});
        y += 18;
        int x = margin;
        int rowHeight = 0;
        for (const Densities &picture : group.pictures) {
            // Taken from the 1x picture, so that all densities get the same box.
            const QSize size = picture.first()->image.size() * shown;
            // One space of 2 follows each density except the last, hence the 2 taken off.
            const int pairWidth = int(picture.size()) * (size.width() + 2) - 2;
            if (x + pairWidth > width - margin) {
                x = margin;
                y += rowHeight + labelHeight + gap;
                rowHeight = 0;
            }
            int left = x;
            for (const Picture *density : picture) {
                placed.append({QRect(QPoint(left, y), size), density});
                left += size.width() + 2;
            }
            // A picture narrower than a card still gets a card's width, to leave room for its
            // label.
            const int cell = std::max(pairWidth, cardWidth * shown);
            labels.append({QRect(x - gap / 2, y + size.height() + 1, cell + gap, labelHeight),
                           QFileInfo(picture.first()->name).fileName()});
            x += cell + gap;
            rowHeight = std::max(rowHeight, size.height());
        }
        y += rowHeight + labelHeight + 2 * gap;
    }

    // The height is known only now, after every row has been placed.
    QImage sheet = blankImage(width, y + margin, QColor(96, 104, 112), 1);
    // A plain QPainter without smooth scaling: in a box 142 wide, a 71 pixel picture shows each
    // pixel as a 2 x 2 block.
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(artFont(Face::SansBold, 13));
    for (const auto &[top, title] : titles)
        p.drawText(QRect(margin, top, width, 16), Qt::AlignLeft | Qt::AlignVCenter, title);
    for (const Placed &item : placed) {
        if (item.picture->image.hasAlphaChannel())
            drawChecker(p, item.box);
        QImage image = item.picture->image;
        // Changes the local copy only; the caller's picture keeps its ratio.
        image.setDevicePixelRatio(1);
        p.drawImage(item.box, image);
    }
    p.setFont(artFont(Face::Sans, 11));
    for (const auto &[box, text] : labels)
        p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    p.end();
    return sheet;
}
