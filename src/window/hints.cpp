#include "play/dealsolver.h"
#include "play/gameposition.h"
#include "window/main_form.h"
#include "window/tableview.h"

void TForm1::menuhintClick() {
    if (!game.gameon || game.paused)
        return;
    dealsolver->askHint(solver::positionOf(game));
}

// The hint moves the keyboard's focus to the place of the next move of the best line, so the
// mark that frames it is the one the player already knows, the move is one key away (Enter, or
// D for the stock), and a screen reader hears the place named. An answer that comes once the
// player has moved on or paused is no longer the hint asked for.
void TForm1::hintFound(const solver::Position &asked, solver::Move move) {
    if (!game.gameon || game.paused || !(solver::positionOf(game) == asked))
        return;
    ++stats[game.gamer].hintsTaken;
    keepStatistics();
    gamemodel.markAssisted();
    // A reader hears nothing new of a focus it has already: a second hint on the same place.
    if (!tableview->showMark(move.isDraw() ? stockSlot : move.slot))
        tableview->tellMark();
}
