/*
 * Passes the score text and game-on flag to the view, skipping the score when hidden.
 */
#include "play/game.h"
#include "play/scoretext.h"

void TGame::showscore() {
    if (const auto text = scoreText(game.Score, game.points))
        view.scoreTextChanged(*text);
}

void TGame::gambol(bool on) {
    game.gameon = on;
    view.gameOnChanged(on);
}
