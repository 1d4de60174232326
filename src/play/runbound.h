#pragma once

#include "play/searchstate.h"
#include "play/zeroed.h"

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

// No line from a position earns more than this bound. The run going on now earns the chain and
// one more for each card after the first; every later run starts after a draw at 1, on the stock
// card it turned. Only the draws before the last stock card can start a run, since that one ends
// the deal. A line that clears plays every card left, and pays for every draw up to the last run
// it needs; a line that does not leaves a peak top on the table, gets one bonus less, and pays
// for every stock card.
//
// How long a run can be depends on the cards left alone, so the bound works out once for each
// set of gone slots it meets how long a run onto each stock card can be, and keeps it.
class RunBound {
  public:
    explicit RunBound(const DealRanks &deal);

    // For the position right after a draw that left `stock` cards in the stock.
    int of(int mask, int stock);

  private:
    // For stock cards 1 to n, counted from the bottom of the stock: by n, the most cards runs
    // onto them can take, and the longest run onto one of them but the first.
    struct Reach {
        std::array<std::uint16_t, stockSize + 1> cards;
        std::array<std::uint8_t, stockSize + 1> longest;
        bool known;
    };
    const Reach &reachOf(int mask);

    const DealRanks &deal;
    Zeroed<Reach> reaches; // by mask number
};

} // namespace solver
