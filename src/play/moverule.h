#pragma once

#include "table/cards.h"

// A free table card goes onto the top waste card when their ranks are neighbours on the closed
// ring two..ace, whatever the suits; the test switch lets any free card go.
constexpr bool fitsOnWaste(int rank, int wasteRank, bool alwaysright) {
    return alwaysright || ranksAdjacent(rank, wasteRank);
}
