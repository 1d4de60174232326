/*
 * Takes a snapshot of what a table shows and names the first point in which two snapshots differ.
 * lookOf reads the controls into plain values, so a look taken earlier can be held against one
 * taken after more play or another redraw. firstDifference walks the two in a fixed order, the
 * cards first, and answers in words; an empty answer means the looks agree.
 */
#include "support/tablelook.h"

#include "platform/widgets/picture.h"
#include "window/focusmark.h"
#include "window/tableview.h"

using namespace Qt::StringLiterals;

TableLook lookOf(PlayTable &table) {
    TableLook look;
    // The order of the picture controls alone: what else the table holds (the mark, a sheet it
    // paints itself with) lies elsewhere in its children after one redraw or another.
    QList<const QObject *> stacking;
    for (const QObject *child : table.panel->children())
        if (qobject_cast<const platform::TImage *>(child))
            stacking.append(child);
    for (int n = 1; n <= cardCount; ++n) {
        const platform::TImage *card = cardControl(table.form, n);
        // A card that does not lie directly on the panel gets the place -1.
        look.cards[n] = {card->geometry(), card->isHidden(), stacking.indexOf(card),
                         card->picture(), card->cursorNumber()};
    }
    look.stock = child<platform::TImage>(table.form, "ImageNew")->picture();
    const auto *mark = child<TFocusMark>(table.form, "FocusMark");
    look.markShown = mark->isVisible();
    // A hidden mark counts as framing nothing, so the place where it last stood makes no
    // difference.
    look.marked = look.markShown ? mark->framed() : QRect();
    return look;
}

QString firstDifference(const TableLook &want, const TableLook &got) {
    // Entry 0 belongs to no control and is left out.
    for (int n = 1; n <= cardCount; ++n) {
        const ControlLook &a = want.cards[n];
        const ControlLook &b = got.cards[n];
        const QString card = u"control %1: "_s.arg(n);
        if (a.geometry != b.geometry)
            return card + u"geometry"_s;
        if (a.hidden != b.hidden)
            return card + u"shown"_s;
        if (a.stacking != b.stacking)
            return card + u"stacking order"_s;
        if (a.picture != b.picture)
            return card + u"picture"_s;
        if (a.cursor != b.cursor)
            return card + u"cursor"_s;
    }
    if (want.stock != got.stock)
        return u"stock image"_s;
    if (want.markShown != got.markShown || want.marked != got.marked)
        return u"focus mark"_s;
    return {};
}
