/*
 * Starts a new deal, from the question about a stock given up to the cards lying in their slots.
 * newgame drives it: the controls must exist and randomsort must have set suits and ranks before
 * razdacha, which loads the faces by them. Cards 1 to 28 go to the table slots of the same number,
 * the other 24 to the stock.
 */
#include "table/main_form.h"
#include "table/packtexts.h"
#include "table/shuffle.h"

#include "platform/messages.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/statusbar.h"

#include <QTimer>

using namespace Qt::StringLiterals;

void TForm1::N21Click() {
    newgame(0);
}

bool TForm1::confirmNewGame(int mode) {
    // The penalty is tied to the question: where none is asked, the deal starts without a charge.
    if (!game.gameon || !game.ShowDialog || mode != 0 || !game.gamerasked || game.stockcount == 0)
        return true;
    // A full stock of 24 cards costs 24 * 5 = 120 points.
    const int penalty = game.stockcount * drawCost;
    game.msgtext = packString(packtext::newGameQuestion) + u"\n\r"_s +
                   packString(packtext::penaltyStart) + QString::number(penalty) +
                   packString(packtext::penaltyEnd);
    game.msgcaption = packString(packtext::newGameCaption);
    const platform::MsgResult answer =
        platform::messageBox(game.msgtext, game.msgcaption, platform::MsgButtons::YesNo,
                             platform::MsgIcon::Question, platform::MsgResult::Yes);
    if (answer != platform::MsgResult::Yes)
        return false;
    game.points -= penalty;
    showscore();
    return true;
}

void TForm1::newgame(int mode) {
    if (!confirmNewGame(mode))
        return;
    game.chain = 1;
    if (!game.gamerasked) {
        newgamer(0);
        game.gamerasked = true;
        preparewinners();
    }
    razmetka();
    createcard();
    randomsort();
    razdacha();
    ugolall();
    if (game.backpicture)
        ImageNew->setPicture(*game.backpicture);
    if (game.Score == scoreStandard)
        StatusGameBar->setPanelText(0, {});
    game.topsdone = 0;
    // Starting a running timer would begin its second afresh, so it is left alone.
    if (!TimerGame->isActive())
        TimerGame->start();
    showtime();
    // Without SaveScore this also wipes out the penalty just taken; only a score carried over
    // feels it.
    if (!game.SaveScore) {
        game.points = 0;
        game.gametime = 0;
    }
    showscore();
    game.wastecount = 0;
    gambol(true);
}

void TForm1::randomsort() {
    const DealNumbers numbers = dealFromTime(platform::timeOfDay());
    for (int i = 1; i <= cardCount; ++i) {
        TCardRec &card = game.cardrec[i];
        // The numbers count from 0, the cards from 1. Number 40 gives suit 39 / 13 + 1 = 4 and
        // rank 40 % 13 + 1 = 2, the three of spades.
        card.number = numbers[i - 1];
        card.suit = static_cast<std::uint8_t>(suitOfNumber(card.number));
        card.rank = static_cast<std::uint8_t>(rankOfNumber(card.number));
    }
}

void TForm1::razdacha() {
    for (int n = 1; n <= cardCount; ++n)
        cardimage[n]->show();
    for (int n = 1; n <= tableCardCount; ++n) {
        postanowka(n, n);
        game.cardrec[n].state = stateCovered;
        ugol(n, stateCovered);
        cardimage[n]->setCursorNumber(0);
        game.cardrec[n].faceup = false;
    }
    // The bottom row, slots 19 to 28, has nothing over it, so it overrides the covered state just
    // set.
    for (int n = firstBottomSlot; n <= tableCardCount; ++n) {
        game.cardrec[n].state = stateFree;
        ugol(n, stateFree);
        cardimage[n]->setCursorNumber(game.cardcursor);
        game.cardrec[n].faceup = true;
    }
    game.stockcount = stockSize;
    for (int n = tableCardCount + 1; n <= cardCount; ++n) {
        postanowka(n, stockSlot);
        cardimage[n]->setCursorNumber(game.cardcursor);
        game.cardrec[n].state = stateStock;
        game.cardrec[n].faceup = false;
    }
    // Raising in ascending order puts each row over the one it covers and leaves card 52 on top of
    // the stock.
    for (int n = 1; n <= cardCount; ++n)
        cardimage[n]->raise();
    // Both calls go by faceup, so the flags must be set by now.
    loadalldeck();
    loadallimage();
}
