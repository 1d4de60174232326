#include "play/game.h"

void TGame::restore(const TGameState &position) {
    game = position;
    history.start(game);
}

bool TGame::canUndo() const {
    return !game.paused && history.canUndo();
}

bool TGame::canRedo() const {
    return !game.paused && history.canRedo();
}

bool TGame::undo() {
    if (!canUndo())
        return false;
    history.undo(game);
    showRestored();
    markAssisted();
    return true;
}

bool TGame::redo() {
    if (!canRedo())
        return false;
    history.redo(game);
    showRestored();
    return true;
}

// A move that ends the deal has dealt the next one, which starts a history of its own.
void TGame::moved() {
    history.moved(game);
    reportHistory();
}

void TGame::showRestored() {
    view.positionRestored();
    showscore();
    reportHistory();
}

void TGame::reportHistory() {
    view.undoAvailable(canUndo(), canRedo());
}
