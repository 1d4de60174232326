#include "play/searchmeter.h"
#include "play/searchstate.h"
#include "play/solver.h"
#include "play/zeroed.h"

#include <bit>

namespace solver {

namespace {

// One bit for each position that differs in something a clearing line depends on: the gone
// slots, the stock and the top card's rank. The chain plays no part in whether the peaks can be
// cleared.
class VisitedSet {
  public:
    VisitedSet()
        : words(zeroed<std::uint64_t>(
              (std::size_t(TableMasks::instance().count()) * (stockSize + 1) * tops + 63) / 64)) {}

    // Marks the position, and tells whether it was marked already.
    bool visit(const SearchState &state) {
        const std::size_t bit =
            (std::size_t(state.mask) * (stockSize + 1) + std::size_t(state.stock)) * tops +
            std::size_t(state.top);
        std::uint64_t &word = words[bit / 64];
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        const bool seen = word & mask;
        word |= mask;
        return seen;
    }

  private:
    static constexpr std::size_t tops = 14; // noTop and the 13 ranks
    Zeroed<std::uint64_t> words;
};

// Depth-first search for any line that plays the third peak top. Every position reached once is
// never searched again: if the search came back from it, no clearing line goes through it.
class ClearSearch {
  public:
    ClearSearch(const Position &root, const Budget &budget)
        : ranks(root), root(ranks.stateOf(root)), meter(budget) {}

    Clearing run() {
        Clearing result;
        result.clearable = clears(root);
        result.proven = !stopped;
        if (result.clearable)
            result.line.assign(path.rbegin(), path.rend());
        result.nodes = meter.nodes;
        return result;
    }

  private:
    // Leaves the moves of a clearing line in `path`, last move first.
    bool clears(const SearchState &state) {
        if (state.tops == peakCount)
            return true;
        if (state.over() || visited.visit(state))
            return false;
        if (meter.spent())
            stopped = true;
        if (stopped)
            return false;
        // The plays first, the highest slots of the peaks before the rows under them, as the
        // peak tops are what a clearing line must reach; then the draw.
        for (std::uint32_t plays = ranks.plays(state); plays; plays &= plays - 1)
            if (clearsAfter(state, Move::play(std::countr_zero(plays) + 1)))
                return true;
        return !stopped && clearsAfter(state, Move::draw());
    }

    bool clearsAfter(const SearchState &state, Move move) {
        SearchState next = state;
        ranks.apply(next, move);
        if (!clears(next))
            return false;
        path.push_back(move);
        return true;
    }

    const DealRanks ranks;
    const SearchState root;
    SearchMeter meter;
    VisitedSet visited;
    bool stopped = false;
    Line path;
};

} // namespace

Clearing clearingLine(const Position &position, const Budget &budget) {
    if (!position.isSound())
        return {};
    return ClearSearch(position, budget).run();
}

} // namespace solver
