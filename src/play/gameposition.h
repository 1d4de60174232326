#pragma once

#include "play/position.h"

struct TGameState;

namespace solver {

// The running deal of the game state as the solver sees it. Before the first deal the ranks are
// all 0, which no solver search accepts.
Position positionOf(const TGameState &game);

} // namespace solver
