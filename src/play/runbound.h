#pragma once

#include "play/searchstate.h"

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
// How long a run can be depends on the cards left alone, so the bound works it out once for
// each set of gone slots it meets and keeps it.
class RunBound {
  public:
    explicit RunBound(const DealRanks &deal);

    int of(const SearchState &state);

  private:
    // By rank: the longest run onto a waste card of that rank; 0 onto noTop.
    using RunCaps = std::array<std::uint8_t, 14>;
    const RunCaps &capsOf(int mask);

    const DealRanks &deal;
    std::vector<RunCaps> caps;       // by mask number
    std::vector<std::uint8_t> known; // by mask number: whether its caps have been worked out
};

} // namespace solver
