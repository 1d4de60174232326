#include "pictures/Formbank.h"
#include "window/focusmark.h"
#include "window/tableview.h"

#include "platform/widgets/picture.h"

#include <span>

namespace {

int slotOf(const TCardRec &card, int n) {
    switch (card.state) {
    case stateStock:
        return stockSlot;
    case stateWaste:
        return wasteSlot;
    case stateCovered:
    case stateFree:
        break;
    }
    return n;
}

} // namespace

// The moves leave a card's cursor as it was when it last changed: a card played from the table
// keeps the playable cursor on the waste, a stock card turned there shows the arrow.
std::int16_t TTableView::cursorOf(int n) const {
    const TCardRec &card = game().cardrec[n];
    if (card.state == stateCovered || (card.state == stateWaste && n > tableCardCount))
        return 0;
    return game().cardcursor;
}

bool TTableView::showsCard(int n) const {
    const TCardRec &card = game().cardrec[n];
    return card.state != stateWaste || n == game().waste[game().wastecount];
}

// The picture and the edge marks a card shows after the deal and the moves that led to its
// state.
void TTableView::drawCard(int n) {
    const TCardRec &card = game().cardrec[n];
    platform::TImage &image = *cards[n];
    postanowka(n, slotOf(card, n));
    image.setCursorNumber(cursorOf(n));
    faces[n] = imageOfMD(card.suit, card.rank);
    const QImage *shown = card.faceup && !game().paused ? faces[n] : back;
    if (shown)
        image.setPicture(*shown);
    // The pause shows the backs with their top corners only.
    if (game().paused) {
        topCornersAfterPlan(n);
        return;
    }
    // Each face fetched is rounded all round; the deal's repaint then gives the cards it laid on
    // the table the top corners of their plan, which a card turned up later keeps no more.
    ugol(n, card.state);
    const bool dealtSo =
        card.state == stateCovered || (card.state == stateFree && n >= firstBottomSlot);
    if (dealtSo)
        topCornersAfterPlan(n);
    else
        greenugol(true, true, n);
}

void TTableView::showState() {
    landGlide();
    loaddeckimage(game().Deck);
    if (!game().cardscreated) {
        for (platform::TImage *card : std::span(cards).subspan(1))
            if (card)
                card->hide();
        if (store)
            stockImageShown(true);
        return;
    }
    makeCardControls();
    QWidgetList shown;
    for (int n = 1; n <= cardCount; ++n)
        if (showsCard(n))
            shown.append(cards[n]);
    beginChanges(shown);
    for (int n = 1; n <= cardCount; ++n) {
        cards[n]->setVisible(showsCard(n));
        drawCard(n);
    }
    // The deal raised every card in its order; each card that came onto the waste since was
    // raised as it came.
    for (int n = 1; n <= cardCount; ++n)
        if (game().cardrec[n].state != stateWaste)
            cards[n]->raise();
    for (int i = 1; i <= game().wastecount; ++i)
        cards[game().waste[i]]->raise();
    stockImageShown(false);
    // The table may be off the screen for the changes: the mark is asked whether it is hidden.
    if (!FocusMark->isHidden())
        FocusMark->frame(controlOfPlace(focus)->geometry());
    endChanges();
}
