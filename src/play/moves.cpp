/*
 * Turns clicks into moves and scores them. ImageClick resolves a pause first, then draws a stock
 * card or plays a free table card, and finishClick closes the click; a click on the bare table
 * takes the same path as card 0 with fielddraw set. A move that is made changes the state, reports
 * it to the view and ends in moved() or, once the deal is over, in newgame().
 */
#include "play/game.h"
#include "play/moverule.h"

#include <algorithm>

namespace {

bool isPeakTop(int slot) {
    return slot >= 1 && slot <= peakCount;
}

} // namespace

void TGame::ImageClick(int n) {
    if (game.paused) {
        nopause();
        return;
    }
    const TCardRec &card = game.cardrec[n];
    // No table card can be played while the stock is still full, since no waste card has been
    // turned to match.
    if ((card.state == stateStock || game.fielddraw) && game.stockcount > 0)
        drawFromStock();
    else if (card.state == stateFree && game.stockcount != stockSize)
        playCard(n);
    finishClick();
}

void TGame::drawFromStock() {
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
    view.cardTurned(top, true);
    view.cardRaised(top);
    game.cardrec[top].state = stateWaste;
    view.cornersRounded(top, stateWaste);
    view.cardCursorChanged(top, 0);
    view.cardPlaced(top, wasteSlot);
    // Turning the last stock card ends the deal, so newgame takes the place of moved().
    if (game.stockcount > 0) {
        moved();
        return;
    }
    view.stockImageShown(true);
    newgame(0);
}

void TGame::playCard(int n) {
    if (!fitsOnWaste(game.cardrec[n].rank, game.cardrec[game.topcard].rank, game.alwaysright))
        return;
    // The chain pays before it grows: three plays after a draw earn 1 + 2 + 3 = 6.
    game.points += game.chain;
    game.dealchain = std::max(game.dealchain, game.chain);
    ++game.chain;
    view.cardPlaced(n, wasteSlot);
    view.topCornersCleared(n);
    view.cardRaised(n);
    game.topcard = n;
    // Must precede checkdown: checkfree tests only the other cover and takes this one as gone.
    game.cardrec[n].state = stateWaste;
    checkdown(n);
    ++game.wastecount;
    game.waste[game.wastecount] = static_cast<std::uint8_t>(n);
    if (isPeakTop(n)) {
        ++game.topsdone;
        game.points += peakBonusStep * game.topsdone;
    }
    if (game.topsdone == peakCount)
        newgame(1);
    else
        moved();
}

void TGame::finishClick() {
    game.fielddraw = false;
    // With a single waste card there is none beneath the top to hide.
    if (game.wastecount > 1)
        view.cardShown(game.waste[game.wastecount - 1], false);
    showscore();
}

void TGame::checkdown(int slot) {
    for (const auto &covered : coveredBy(slot))
        if (covered)
            checkfree(covered->otherCover, covered->covered);
}

void TGame::checkfree(int other, int covered) {
    if (game.cardrec[other].state != stateWaste)
        return;
    game.cardrec[covered].state = stateFree;
    game.cardrec[covered].faceup = true;
    view.cardTurned(covered, true);
    view.cardCursorChanged(covered, game.cardcursor);
}

void TGame::PanelMainClick() {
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
    ImageClick(0);
}

void TGame::Image2Click() {
    newgame(0);
}
