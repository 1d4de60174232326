#include "window/focusmark.h"
#include "window/tableview.h"

#include "platform/widgets/accessible.h"
#include "platform/widgets/picture.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

namespace {

std::optional<FocusStep> stepOfKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return FocusStep::Left;
    case Qt::Key_Right:
        return FocusStep::Right;
    case Qt::Key_Up:
        return FocusStep::Up;
    case Qt::Key_Down:
        return FocusStep::Down;
    case Qt::Key_Home:
        return FocusStep::First;
    case Qt::Key_End:
        return FocusStep::Last;
    default:
        return std::nullopt;
    }
}

bool isActKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

// A stuck key would otherwise play card after card.
bool TTableView::tableKey(int Key, Qt::KeyboardModifiers Shift, bool autoRepeat) {
    if (const auto step = stepOfKey(Key)) {
        // A paused table shows backs only: the focus waits for play to go on. At the end of
        // a row the focus stays, and a reader says nothing of a focus it has already.
        if (!game().paused && !showMark(movedFocus(game(), focus, *step)))
            tellMark();
        return true;
    }
    if (isActKey(Key)) {
        if (!autoRepeat)
            actOnMark();
        return true;
    }
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (Key == Qt::Key_D && !(Shift & chords)) {
        if (autoRepeat)
            return true;
        actOnPlace(stockSlot);
        // The mark stays where it was, or away while no focus key has been pressed.
        if (focus != noPlace)
            focusAfterAct(focus);
        return true;
    }
    return false;
}

// Enter and Space act only on a place the player sees marked. With the mark away (none yet, put
// away by a click or the pause) the first of them only brings it back, as a focus key does;
// before the first deal there is nothing on the table to act on.
void TTableView::actOnMark() {
    if (!game().gameon)
        return;
    if (!FocusMark->isVisible()) {
        if (!game().paused)
            showMark(keptFocus(game(), focus));
        return;
    }
    const int place = keptFocus(game(), focus);
    actOnPlace(place);
    focusAfterAct(place);
}

// The same calls a click on the place makes: the card control's, or for the stock the top stock
// card's, or the stock image's while no stock card lies over it.
void TTableView::actOnPlace(int place) {
    shell.moveMade();
    if (place != stockSlot)
        model->ImageClick(place);
    else if (game().cardscreated && game().stockcount > 0)
        model->ImageClick(tableCardCount + game().stockcount);
    else
        model->Image2Click();
}

// A reader cuts short what the focus says with what the move said, so the place the mark
// moved to is said after the move.
void TTableView::focusAfterAct(int place) {
    if (game().paused)
        hideMark();
    else if (showMark(keptFocus(game(), place)))
        tellMark();
}

QWidget *TTableView::controlOfPlace(int place) const {
    if (place != stockSlot)
        return cards[place];
    if (game().cardscreated && game().stockcount > 0)
        return cards[tableCardCount + game().stockcount];
    return ImageNew;
}

bool TTableView::showMark(int place) {
    QWidget *control = controlOfPlace(place);
    if (!control)
        return false;
    const bool moved = !hasMark(control);
    focus = place;
    FocusMark->frame(control->geometry());
    // Told each time: the place may be the same while what it holds changed (the stock's count).
    platform::announceFocus(control);
    return moved;
}

void TTableView::tellMark() {
    if (!FocusMark->isVisible())
        return;
    const QAccessibleInterface *marked =
        QAccessible::queryAccessibleInterface(controlOfPlace(focus));
    QStringList told{marked->text(QAccessible::Name), marked->text(QAccessible::Description)};
    told.removeAll(QString());
    say(told.join(u", "_s));
}

void TTableView::refocusMark() {
    if (FocusMark->isVisible())
        platform::announceFocus(controlOfPlace(focus));
}

void TTableView::hideMark() {
    FocusMark->hide();
}

void TTableView::followFocus() {
    if (FocusMark->isVisible() && !game().paused)
        showMark(keptFocus(game(), focus));
    else
        hideMark();
}

bool TTableView::hasMark(const QWidget *control) const {
    return FocusMark->isVisible() && control == controlOfPlace(focus);
}
