#include "window/tableview.h"

#include "platform/widgets/picture.h"
#include "play/cardnames.h"
#include "table/layout.h"
#include "window/cardglide.h"
#include "window/focusmark.h"

#include <span>

using namespace Qt::StringLiterals;

TTableView::TTableView(QWidget *client, TTableShell &shell)
    : platform::TPanel(client), shell(shell) {
    setObjectName(u"PanelMain"_s);
    setColor(tableGreen);
    setGeometry(8, 12, tablePanelWidth, tablePanelHeight);

    ImageNew = new platform::TImage(this);
    ImageNew->setObjectName(u"ImageNew"_s);
    ImageNew->setGeometry(stockPosition.left, stockPosition.top, cardWidth, cardHeight);
    connect(ImageNew, &platform::TImage::clicked, this, &TTableView::stockImageClicked);
    FocusMark = new TFocusMark(this);
    Glide = new TCardGlide(this);
    describeStock();
}

void TTableView::showGame(TGame &played) {
    model = &played;
    this->played = &played.state();
}

void TTableView::announceBy(platform::TAnnouncer &announcer) {
    voice = &announcer;
}

void TTableView::usePictures(TBankForm &pictures) {
    store = &pictures;
    if (const QImage *ring = emptyStockPicture())
        ImageNew->setPicture(*ring);
}

// The client area around the table is the table too: its colour is the one in force.
QColor TTableView::tableColor() const {
    return parentWidget()->palette().color(QPalette::Window);
}

void TTableView::cardsCreated() {
    createcard();
}

// The deal changes every card on the table: painted whole, the table costs less than Qt's
// bookkeeping of 52 controls' moves and pictures one by one. The first deal shows the cards,
// and for that the table is off the screen until the deal is dealt.
void TTableView::dealStarting() {
    landGlide();
    makeCardControls();
    QWidgetList dealt;
    for (platform::TImage *card : std::span(cards).subspan(1))
        dealt.append(card);
    beginChanges(dealt);
    // The third peak's play ends its deal: the cards and the score of the next are no part
    // of it.
    cardPlayed = scoreDue = false;
}

void TTableView::dealDealt() {
    endChanges();
    shell.dealDealt();
}

void TTableView::cardShown(int card, bool shown) {
    // The card under a gliding one stays in sight until the glide covers it.
    if (!shown && Glide->gliding()) {
        hiddenOnLanding.append(card);
        return;
    }
    hiddenOnLanding.removeAll(card);
    cards[card]->setVisible(shown);
}

void TTableView::cardPlaced(int card, int slot) {
    if (slot == wasteSlot)
        tellWaste(card);
    if (glides && slot == wasteSlot && cards[card]->isVisible()) {
        Glide->glide(cards[card], slotRect(wasteSlot).topLeft(), [this] {
            for (const int n : std::exchange(hiddenOnLanding, {}))
                cards[n]->hide();
        });
        return;
    }
    landGlide();
    postanowka(card, slot);
}

void TTableView::cardRaised(int card) {
    cards[card]->raise();
}

void TTableView::cardCursorChanged(int card, std::int16_t cursor) {
    cards[card]->setCursorNumber(cursor);
}

void TTableView::cardTurned(int card, bool faceup) {
    loadfrontimage(card);
    // Only a play turns a card face up; a pause ended turns them all again.
    if (faceup && cardPlayed && game().cardrec[card].state == stateFree)
        say(cardnames::turnedFaceUp(game(), card));
}

void TTableView::cornersRounded(int card, int state) {
    ugol(card, state);
}

void TTableView::topCornersCleared(int card) {
    greenugol(true, true, card);
}

void TTableView::allCornersRepainted() {
    ugolall();
}

void TTableView::backChosen(int deck) {
    loaddeckimage(deck);
}

void TTableView::backsShown(bool everyCard) {
    landGlide();
    if (!everyCard) {
        loadalldeck();
        return;
    }
    if (back)
        for (int n = 1; n <= cardCount; ++n)
            cards[n]->setPicture(*back);
}

void TTableView::stockImageShown(bool empty) {
    const QImage *shown = empty ? emptyStockPicture() : back;
    if (shown)
        ImageNew->setPicture(*shown);
}

// The pause writes its word where the clock shows, and its end the clock again.
void TTableView::timeTextChanged(const QString &text) {
    shell.timeTextChanged(text);
    if (game().paused != toldPaused) {
        toldPaused = game().paused;
        say(cardnames::pauseName(game()));
    }
}

void TTableView::scoreTextChanged(const QString &text) {
    shell.scoreTextChanged(text);
    if (std::exchange(scoreDue, false))
        say(cardnames::scoreName(game(), text));
}

void TTableView::clockRunning(bool on) {
    shell.clockRunning(on);
}

void TTableView::gameOnChanged(bool on) {
    shell.gameOnChanged(on);
}

void TTableView::dealEnded(const TDealOutcome &outcome) {
    say(cardnames::dealOver(game()));
    shell.dealEnded(outcome);
}

void TTableView::assistedMarked() {
    shell.assistedMarked();
}

void TTableView::positionRestored() {
    showState();
    tellRestored();
}

void TTableView::undoAvailable(bool undo, bool redo) {
    shell.undoAvailable(undo, redo);
}
