/*
 * Keeps a full position per move but copies back only part of it, with `at` marking the current
 * one.
 */
#include "play/undohistory.h"

void TUndoHistory::start(const TGameState &game) {
    positions.assign(1, game);
    at = 0;
}

void TUndoHistory::moved(const TGameState &game) {
    // At 1 of 4 positions, 2 stay and the new one becomes number 2.
    positions.resize(at + 1);
    positions.push_back(game);
    ++at;
}

void TUndoHistory::restore(TGameState &game, const TGameState &position) {
    game.cardrec = position.cardrec;
    game.stockcount = position.stockcount;
    game.waste = position.waste;
    game.wastecount = position.wastecount;
    game.topcard = position.topcard;
    game.topsdone = position.topsdone;
    // With 50 points kept at dealclock 10, a return at dealclock 15 gives 45.
    game.points = position.points - (game.dealclock - position.dealclock);
    game.chain = position.chain;
    game.dealchain = position.dealchain;
}
