#include "dialogs/failurebox.h"
#include "pictures/Formbank.h"
#include "window/tableview.h"

#include "platform/widgets/cursors.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"

#include <QAccessible>
#include <span>

using namespace Qt::StringLiterals;

void TTableView::postanowka(int card, int slot) {
    if (fit)
        cards[card]->setGeometry(fit->slotRects[std::size_t(slot)]);
    else
        cards[card]->move(game().place[slot].left, game().place[slot].top);
}

// Made hidden, as soon as the window has drawn its first frame and is idle, so that the first
// deal does not wait for 52 controls and their pictures; else by the first deal itself.
void TTableView::makeCardControls() {
    if (cards[1])
        return;
    const QImage *joker = store->picture(u"ImJoker"_s);
    for (int n = 1; n <= cardCount; ++n) {
        auto *card = new platform::TImage(this);
        cards[n] = card;
        card->hide();
        card->setAutoSize(true);
        if (joker)
            card->setPicture(*joker);
        else
            card->resize(cardWidth, cardHeight);
        connect(card, &platform::TImage::clicked, this, &TTableView::cardClicked);
        card->setTag(n);
        describeCard(n);
        // What Qt does at a control's first showing, done now: its style's polish and the
        // making of its accessible interface, which Qt makes for every control it shows.
        card->ensurePolished();
        QAccessible::queryAccessibleInterface(card);
    }
}

void TTableView::createcard() {
    makeCardControls();
    for (platform::TImage *card : std::span(cards).subspan(1)) {
        card->move(game().place[0].left, game().place[0].top);
        card->show();
    }
}

const QImage *TTableView::imageOfMD(int suit, int rank) const {
    if (fit)
        return drawnPicture(TTablePicture::face(suit, pictureOfRank(rank)));
    return store->face(suit, pictureOfRank(rank));
}

void TTableView::loaddeckimage(int deck) {
    back = fit ? drawnPicture(TTablePicture::back(deck)) : store->back(deck);
}

void TTableView::loadfrontimage(int n) {
    const TCardRec &card = game().cardrec[n];
    faces[n] = imageOfMD(card.suit, card.rank);
    if (!faces[n]) {
        // The game goes on with whatever the control shows; the table behind the message shows
        // the deal as far as it has come.
        endChanges();
        showCardLoadFailure();
        return;
    }
    if (card.faceup)
        cards[n]->setPicture(*faces[n]);
    ugol(n, 0);
}

void TTableView::loadalldeck() {
    if (!back)
        return;
    for (int n = 1; n <= cardCount; ++n)
        if (!game().cardrec[n].faceup)
            cards[n]->setPicture(*back);
}

void TTableView::loadallimage() {
    loaddeckimage(game().Deck);
    for (int n = 1; n <= cardCount; ++n)
        loadfrontimage(n);
}

void TTableView::picturesForRatio(qreal ratio) {
    if (!store)
        return;
    // The fingertip, the hot spot, in the cursor picture's logical pixels.
    platform::registerCursor(handCursor,
                             platform::pictureCursor(u":/cursors/ruka.png"_s, QPoint(10, 6), ratio,
                                                     QCursor(Qt::PointingHandCursor)));
    const QHash<qint64, const QImage *> renewed = store->useRatio(ratio);
    const QImage noBack;
    for (platform::TImage *image : findChildren<platform::TImage *>()) {
        // Back marks always come from the back in use: every change of back repaints them all.
        if (const QImage *now = renewed.value(image->source().cacheKey()))
            image->renewPicture(*now, back ? *back : noBack);
        if (image->cursorNumber() != 0)
            image->setCursorNumber(image->cursorNumber());
    }
    // A fitted table's pictures are drawn for the ratio itself.
    if (fit)
        layOut();
}

void TTableView::cursorsShown() {
    if (!game().cardscreated)
        return;
    for (int n = 1; n <= cardCount; ++n) {
        if (!game().Cursor)
            cards[n]->setCursorNumber(0);
        else if (game().cardrec[n].state != stateCovered)
            cards[n]->setCursorNumber(game().cardcursor);
    }
}
