#include "play/moverule.h"
#include "table/Formbank.h"
#include "table/main_form.h"

#include "platform/picture.h"

using namespace Qt::StringLiterals;

namespace {

// The card controls carry their number as tag; the table and the window count as tag 0.
int tagOf(QObject *sender) {
    const auto *image = qobject_cast<platform::TImage *>(sender);
    return image ? image->tag() : 0;
}

bool isPeakTop(int slot) {
    return slot >= 1 && slot <= peakCount;
}

} // namespace

void TForm1::ImageClick(QObject *Sender) {
    if (game.paused) {
        nopause();
        return;
    }
    const int n = tagOf(Sender);
    const TCardRec &card = game.cardrec[n];
    if ((card.state == stateStock || game.fielddraw) && game.stockcount > 0)
        drawFromStock();
    else if (card.state == stateFree && game.stockcount != stockSize)
        playCard(n);
    finishClick();
}

void TForm1::drawFromStock() {
    game.chain = 1;
    game.points -= drawCost;
    // Only the top stock card can be hit, as the others lie exactly beneath it; taking the top
    // one whatever was hit keeps the stock a closed run of controls.
    game.topcard = tableCardCount + game.stockcount;
    --game.stockcount;
    ++game.wastecount;
    const int top = game.topcard;
    game.waste[game.wastecount] = static_cast<std::uint8_t>(top);
    game.cardrec[top].faceup = true;
    loadfrontimage(top);
    cardimage[top]->raise();
    game.cardrec[top].state = stateWaste;
    ugol(top, stateWaste);
    cardimage[top]->setCursorNumber(0);
    postanowka(top, wasteSlot);
    if (game.stockcount == 0) {
        if (const QImage *empty = windows.BankForm->picture(u"impusto"_s))
            ImageNew->setPicture(*empty);
        newgame(0);
    }
}

void TForm1::playCard(int n) {
    if (!fitsOnWaste(game.cardrec[n].rank, game.cardrec[game.topcard].rank, game.alwaysright))
        return;
    game.points += game.chain;
    ++game.chain;
    postanowka(n, wasteSlot);
    greenugol(true, true, n);
    cardimage[n]->raise();
    game.topcard = n;
    game.cardrec[n].state = stateWaste;
    checkdown(n);
    ++game.wastecount;
    game.waste[game.wastecount] = static_cast<std::uint8_t>(n);
    if (!isPeakTop(n))
        return;
    ++game.topsdone;
    game.points += peakBonusStep * game.topsdone;
    if (game.topsdone == peakCount)
        newgame(1);
}

void TForm1::finishClick() {
    game.fielddraw = false;
    if (game.wastecount > 1)
        cardimage[game.waste[game.wastecount - 1]]->hide();
    showscore();
}

void TForm1::checkdown(int slot) {
    for (const auto &covered : coveredBy(slot))
        if (covered)
            checkfree(covered->otherCover, covered->covered);
}

void TForm1::checkfree(int other, int covered) {
    if (game.cardrec[other].state != stateWaste)
        return;
    game.cardrec[covered].state = stateFree;
    game.cardrec[covered].faceup = true;
    loadfrontimage(covered);
    cardimage[covered]->setCursorNumber(game.cardcursor);
}

void TForm1::PanelMainClick(QObject *Sender) {
    if (!game.NewCards)
        return;
    if (game.paused) {
        nopause();
        return;
    }
    if (game.stockcount == 0) {
        newgame(0);
        return;
    }
    game.fielddraw = true;
    game.topcard = tableCardCount + game.stockcount;
    ImageClick(Sender);
}

void TForm1::Image2Click() {
    newgame(0);
}

// The item stays hidden and disabled: there is no way back into the stock.
void TForm1::menurozdClick() {}

void TForm1::N131Click() {
    // The item is a checkable action: it has already toggled its mark when this runs.
    game.alwaysright = N131->isChecked();
}

void TForm1::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    if (Shift == all && Key == Qt::Key_S)
        game.alwaysright = true;
}

void TForm1::FormKeyUp(int, Qt::KeyboardModifiers) {
    game.alwaysright = false;
}
