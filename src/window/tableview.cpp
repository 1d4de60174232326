#include "pictures/Formbank.h"
#include "window/main_form.h"

#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"

#include <QAction>
#include <QTimer>
#include <span>

using namespace Qt::StringLiterals;

void TForm1::cardsCreated() {
    createcard();
}

// The deal changes every card on the table: painted whole, the table costs less than Qt's
// bookkeeping of 52 controls' moves and pictures one by one. The first deal shows the cards,
// and for that the table is off the screen until the deal is dealt.
void TForm1::dealStarting() {
    makeCardControls();
    QWidgetList dealt;
    for (platform::TImage *card : std::span(cards).subspan(1))
        dealt.append(card);
    PanelMain->beginChanges(dealt);
}

void TForm1::cardShown(int card, bool shown) {
    cards[card]->setVisible(shown);
}

void TForm1::cardPlaced(int card, int slot) {
    postanowka(card, slot);
}

void TForm1::cardRaised(int card) {
    cards[card]->raise();
}

void TForm1::cardCursorChanged(int card, std::int16_t cursor) {
    cards[card]->setCursorNumber(cursor);
}

void TForm1::cardTurned(int card, bool) {
    loadfrontimage(card);
}

void TForm1::cornersRounded(int card, int state) {
    ugol(card, state);
}

void TForm1::topCornersCleared(int card) {
    greenugol(true, true, card);
}

void TForm1::allCornersRepainted() {
    ugolall();
}

void TForm1::backChosen(int deck) {
    loaddeckimage(deck);
}

void TForm1::backsShown(bool everyCard) {
    if (!everyCard) {
        loadalldeck();
        return;
    }
    if (back)
        for (int n = 1; n <= cardCount; ++n)
            cards[n]->setPicture(*back);
}

void TForm1::stockImageShown(bool empty) {
    const QImage *shown = empty ? windows.BankForm->picture(u"impusto"_s) : back;
    if (shown)
        ImageNew->setPicture(*shown);
}

void TForm1::timeTextChanged(const QString &text) {
    StatusGameBar->setPanelText(clockPanel, text);
}

void TForm1::scoreTextChanged(const QString &text) {
    StatusGameBar->setPanelText(scorePanel, text);
}

void TForm1::clockRunning(bool on) {
    if (on)
        TimerGame->start();
    else
        TimerGame->stop();
}

void TForm1::gameOnChanged(bool on) {
    menupause->setEnabled(on);
    poppause->setEnabled(on);
    menupscore->setVisible(on);
    menunilscore->setVisible(on);
    menuhint->setEnabled(on);
    menureplay->setEnabled(on);
    menudealnumber->setEnabled(on);
}
