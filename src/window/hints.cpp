#include "play/dealsolver.h"
#include "play/gameposition.h"
#include "window/main_form.h"
#include "window/tableview.h"

// The hint moves the keyboard's focus to the place of the next move of the best line, so the
// mark that frames it is the one the player already knows, the move is one key away (Enter, or
// D for the stock), and a screen reader hears the place named.
void TForm1::menuhintClick() {
    if (!game.gameon || game.paused)
        return;
    const auto move = dealsolver->nextMove(solver::positionOf(game));
    if (!move)
        return;
    ++stats[game.gamer].hintsTaken;
    keepStatistics();
    gamemodel.markAssisted();
    tableview->showMark(move->isDraw() ? stockSlot : move->slot);
}
