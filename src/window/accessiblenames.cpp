/*
 * Supplies what a screen reader is told about the cards, the stock and the three status bar
 * panels. Each describe method registers a lambda that reads the game or the panel text whenever
 * it is called, so nothing here has to be refreshed after a move. The stock is shared between the
 * card controls and ImageNew, and their hidden flags keep it from being announced twice.
 */
#include "window/main_form.h"
#include "window/tableview.h"

#include "platform/widgets/accessible.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"
#include "play/cardnames.h"

using platform::AccessibleText;

AccessibleText TTableView::cardText(int n) const {
    AccessibleText text;
    text.focused = hasMark(cards[n]);
    const TCardRec &card = game().cardrec[n];
    switch (card.state) {
    case stateStock:
        text.name = cardnames::stockName(game());
        // The stock is its top card; the others lie exactly beneath it.
        text.hidden = n != tableCardCount + game().stockcount;
        break;
    case stateWaste:
        text.name = cardnames::wasteName(game());
        // Waste cards overlap as well, so only the one numbered topcard is exposed.
        text.hidden = n != game().topcard;
        break;
    case stateCovered:
    case stateFree:
        text.name = cardnames::cardName(game(), n);
        text.description = cardnames::cardState(game(), n);
        break;
    }
    // A card is a button wherever it lies: a reader keeps the role it first saw.
    text.role = QAccessible::Button;
    return text;
}

void TTableView::describeStock() {
    platform::describeAccessibly(ImageNew, [this] {
        // While cards remain, the top stock card speaks for the stock: with stockcount 5 that is
        // card tableCardCount + 5. At 0 no card does, and ImageNew takes over. Before the cards
        // exist, ImageNew speaks whatever the count.
        const bool covered = game().cardscreated && game().stockcount > 0;
        return AccessibleText{.name = cardnames::stockName(game()),
                              .role = QAccessible::Button,
                              .hidden = covered,
                              .focused = hasMark(ImageNew)};
    });
}

void TTableView::describeCard(int n) {
    // n is captured by value because the caller's loop variable is gone when the lambda runs.
    platform::describeAccessibly(cards[n], [this, n] { return cardText(n); });
}

void TForm1::describeStatusBar() {
    platform::describeAccessibly(StatusGameBar->panel(scorePanel), [this] {
        const QString shown = StatusGameBar->panelText(scorePanel);
        return AccessibleText{.name = cardnames::scoreName(game, shown),
                              .value = shown,
                              .role = QAccessible::StaticText};
    });
    platform::describeAccessibly(StatusGameBar->panel(notePanel), [this] {
        return AccessibleText{.name = StatusGameBar->panelText(notePanel),
                              .role = QAccessible::StaticText};
    });
    platform::describeAccessibly(StatusGameBar->panel(clockPanel), [this] {
        const QString shown = StatusGameBar->panelText(clockPanel);
        return AccessibleText{.name = cardnames::timeName(game, shown),
                              .value = shown,
                              .role = QAccessible::StaticText};
    });
}
