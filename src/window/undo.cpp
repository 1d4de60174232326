#include "window/main_form.h"
#include "window/tableview.h"

// Taking a move back or making it again is a move of the player's: the note of the last deal's
// end goes, and the focus mark follows, as after a click.
void TForm1::menuundoClick() {
    if (!gamemodel.canUndo())
        return;
    moveMade();
    gamemodel.undo();
    ++stats[game.gamer].undosTaken;
    keepStatistics();
    tableview->followFocus();
}

void TForm1::menuredoClick() {
    if (!gamemodel.canRedo())
        return;
    moveMade();
    gamemodel.redo();
    tableview->followFocus();
}
