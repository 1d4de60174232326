#include "window/main_form.h"

#include "platform/widgets/announcer.h"
#include "play/cardnames.h"
#include "window/tableview.h"

// Taking a move back or making it again is a move of the player's: the note of the last deal's
// end goes, and the focus mark follows, as after a click. A screen reader hears which it was,
// and the table then tells the position it shows.
void TForm1::menuundoClick() {
    if (!gamemodel.canUndo())
        return;
    moveMade();
    announcer->say(cardnames::moveTakenBack(game));
    gamemodel.undo();
    ++stats[game.gamer].undosTaken;
    keepStatistics();
    tableview->followFocus();
}

void TForm1::menuredoClick() {
    if (!gamemodel.canRedo())
        return;
    moveMade();
    announcer->say(cardnames::moveMadeAgain(game));
    gamemodel.redo();
    tableview->followFocus();
}
