#pragma once

#include "play/searchstate.h"
#include "play/zeroed.h"

#include <array>
#include <cstddef>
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
    // Starts loading what the bound keeps of a set, so that several sets can wait for memory at
    // once.
    void prefetch(int mask) const { __builtin_prefetch(&reaches[mask]); }

  private:
    // By stock card, counted from the bottom of the stock: the most cards a run onto it can
    // take, and the longest run onto one of the cards from the second up to it; in one cache
    // line.
    struct alignas(64) Reach {
        std::array<std::uint8_t, stockSize + 1> cap;
        std::array<std::uint8_t, stockSize + 1> longest;
        bool known;
    };
    const Reach &reachOf(int mask);

    const DealRanks &deal;
    Zeroed<std::byte> memory;
    Reach *reaches; // by mask number, in `memory`
};

} // namespace solver
