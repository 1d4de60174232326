#include "dialogs/failurebox.h"
#include "table/Formbank.h"
#include "window/main_form.h"

#include "platform/panel.h"
#include "platform/picture.h"

using namespace Qt::StringLiterals;

void TForm1::postanowka(int card, int slot) {
    cards[card]->move(game.place[slot].left, game.place[slot].top);
}

void TForm1::createcard() {
    const QImage *joker = windows.BankForm->picture(u"ImJoker"_s);
    for (int n = 1; n <= cardCount; ++n) {
        auto *card = new platform::TImage(PanelMain);
        cards[n] = card;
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
}

const QImage *TForm1::imageOfMD(int suit, int rank) const {
    return windows.BankForm->face(suit, pictureOfRank(rank));
}

void TForm1::loaddeckimage(int deck) {
    back = windows.BankForm->back(deck);
}

void TForm1::loadfrontimage(int n) {
    const TCardRec &card = game.cardrec[n];
    faces[n] = imageOfMD(card.suit, card.rank);
    if (!faces[n]) {
        // The game goes on with whatever the control shows.
        showCardLoadFailure();
        return;
    }
    if (card.faceup)
        cards[n]->setPicture(*faces[n]);
    ugol(n, 0);
}

void TForm1::loadalldeck() {
    if (!back)
        return;
    for (int n = 1; n <= cardCount; ++n)
        if (!game.cardrec[n].faceup)
            cards[n]->setPicture(*back);
}

void TForm1::loadallimage() {
    loaddeckimage(game.Deck);
    for (int n = 1; n <= cardCount; ++n)
        loadfrontimage(n);
}
