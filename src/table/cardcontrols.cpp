/*
 * Makes the 52 card controls once and fills them with pictures from the store. createcard has to
 * run before loadfrontimage and loadalldeck, which index cardimage by card number, 1 to 52. The
 * faces and the back are kept as pointers into the store, so after the store is refilled
 * loadallimage must fetch them again before they are used.
 */
#include "table/Formbank.h"
#include "table/failures.h"
#include "table/main_form.h"

#include "platform/cursors.h"
#include "platform/messages.h"
#include "platform/panel.h"
#include "platform/picture.h"

using namespace Qt::StringLiterals;

void TForm1::createcard() {
    // One set of controls serves every deal; a second set would pile up on the panel over the
    // first.
    if (game.cardscreated)
        return;
    const QImage *joker = windows.BankForm->picture(u"ImJoker"_s);
    for (int n = 1; n <= cardCount; ++n) {
        auto *card = new platform::TImage(PanelMain);
        cardimage[n] = card;
        card->move(game.place[0].left, game.place[0].top);
        card->setAutoSize(true);
        if (joker)
            card->setPicture(*joker);
        else
            card->resize(cardWidth, cardHeight);
        connect(card, &platform::TImage::clicked, this, [this](QObject *s) { ImageClick(s); });
        card->setTag(n);
        card->show();
    }
    game.cardscreated = true;
}

const QImage *TForm1::imageOfMD(int suit, int rank) const {
    // The ace, rank 13, has picture 14, so the ace of suit 4 is looked up as "Imcard414".
    return windows.BankForm->face(suit, pictureOfRank(rank));
}

void TForm1::loaddeckimage(int back) {
    game.backpicture = windows.BankForm->back(back);
}

void TForm1::loadfrontimage(int n) {
    TCardRec &card = game.cardrec[n];
    card.picture = imageOfMD(card.suit, card.rank);
    // Face-down cards are looked up too, so a missing face shows at the deal and not when the card
    // is turned.
    if (!card.picture) {
        // The game goes on with whatever the control shows.
        platform::messageBox(failures::cardLoadText, failures::caption, platform::MsgButtons::Ok,
                             platform::MsgIcon::Stop, platform::MsgResult::Ok);
        return;
    }
    if (card.faceup)
        cardimage[n]->setPicture(*card.picture);
    ugol(n, 0);
}

void TForm1::loadalldeck() {
    if (!game.backpicture)
        return;
    for (int n = 1; n <= cardCount; ++n)
        if (!game.cardrec[n].faceup)
            cardimage[n]->setPicture(*game.backpicture);
}

void TForm1::loadallimage() {
    loaddeckimage(game.Deck);
    for (int n = 1; n <= cardCount; ++n)
        loadfrontimage(n);
}

void TForm1::picturesForRatio(qreal ratio) {
    if (!windows.BankForm)
        return;
    // The fingertip, the hot spot, in the cursor picture's logical pixels.
    platform::registerCursor(handCursor,
                             platform::pictureCursor(u":/cursors/ruka.png"_s, QPoint(10, 6), ratio,
                                                     QCursor(Qt::PointingHandCursor)));
    // The keys are those of the pictures before the change, which the controls still hold, so each
    // control finds its successor by its own source.
    const QHash<qint64, const QImage *> renewed = windows.BankForm->useRatio(ratio);
    const QImage noBack;
    for (platform::TImage *image : PanelMain->findChildren<platform::TImage *>()) {
        // Back marks always come from the back in use: every change of back repaints them all.
        if (const QImage *now = renewed.value(image->source().cacheKey()))
            image->renewPicture(*now, game.backpicture ? *game.backpicture : noBack);
        // The number stays the same; it is set again because the cursor behind it may just have
        // been registered anew, even when no picture changed.
        if (image->cursorNumber() != 0)
            image->setCursorNumber(image->cursorNumber());
    }
}
