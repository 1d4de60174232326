/*
 * Finds the ways a run of plays can end before the next draw, and rebuilds the plays that lead to
 * a chosen end. Both walks go depth first over pairs of gone-slot set and top rank, and share one
 * table of marks; each begins with a reset that makes earlier marks stale. One walk must therefore
 * finish before another starts on the same object.
 */
#include "play/runends.h"

#include <algorithm>
#include <bit>

namespace solver {

namespace {

constexpr int runPoints(int plays, int chain) {
    return plays * chain + plays * (plays - 1) / 2;
}

// Each peak top pays one step more than the last: from done 1 to last 3 this gives (12 - 2) / 2 =
// 5 steps, the second and third bonus together.
constexpr int peakBonuses(int done, int last) {
    return peakBonusStep * (last * (last + 1) - done * (done + 1)) / 2;
}

} // namespace

RunEnds::RunEnds(const DealRanks &ranks) : ranks(ranks), marks(ranks.masks.count()) {}

void RunEnds::reset() {
    // Fresh entries carry stamp 0, so a counter that wraps to 0 clears the table and restarts at
    // 1.
    if (++stamp == 0) {
        std::fill(marks.begin(), marks.end(), Marks{});
        stamp = 1;
    }
}

RunEnds::Marks &RunEnds::marksOf(int mask) {
    Marks &marked = marks[std::size_t(mask)];
    if (marked.stamp != stamp)
        marked = Marks{stamp, 0};
    return marked;
}

bool RunEnds::markStep(const SearchState &at) {
    Marks &marked = marksOf(at.mask);
    const std::uint32_t bit = 1u << at.top;
    const bool seen = marked.bits & bit;
    marked.bits |= bit;
    return seen;
}

// Steps through the run depth first, the plays of the lowest slots first, as a search of each
// play in turn would.
int RunEnds::collect(const SearchState &from, std::vector<RunEnd> &ends) {
    reset();
    const bool drawsAfter = from.stock > 1;
    int steps = 0;
    toTake.push_back(Step{from.mask, from.top, from.tops, 0});
    while (!toTake.empty()) {
        const Step at = toTake.back();
        toTake.pop_back();
        Marks &marked = marksOf(at.mask);
        const std::uint32_t bit = 1u << at.top;
        // Several orders of play can push the same set and rank before it is taken, so duplicates
        // are dropped here.
        if (marked.bits & bit)
            continue;
        marked.bits |= bit;
        ++steps;
        const bool cleared = at.tops == peakCount;
        // Steps with different top ranks can share a set, yet the set yields one end.
        if (!(marked.bits & endBit)) {
            marked.bits |= endBit;
            ends.push_back(RunEnd{at.mask,
                                  runPoints(at.plays, from.chain) +
                                      peakBonuses(from.tops, at.tops) - (cleared ? 0 : drawCost),
                                  !cleared && drawsAfter});
        }
        if (cleared)
            continue;
        // The highest slot first onto the stack, so that the lowest is taken first. What each
        // step reads is loaded while the steps before it are taken.
        for (std::uint32_t plays = ranks.masks.free(at.mask) & ranks.neighboursOf(at.top); plays;) {
            const int slot = 32 - std::countl_zero(plays);
            plays &= ~slotBit(slot);
            const int next = ranks.masks.after(at.mask, slot);
            ranks.masks.prefetch(next);
            __builtin_prefetch(&marks[std::size_t(next)]);
            toTake.push_back(Step{next, ranks.rankOf(slot), at.tops + (slot <= peakCount ? 1 : 0),
                                  at.plays + 1});
        }
    }
    return steps;
}

Line RunEnds::pathTo(const SearchState &from, int end) {
    reset();
    Line path;
    walkTo(from, end, path);
    return Line(path.rbegin(), path.rend());
}

// Leaves the plays in `path`, last play first.
bool RunEnds::walkTo(const SearchState &at, int end, Line &path) {
    // Tested before the peaks, since the end itself may have cleared them.
    if (at.mask == end)
        return true;
    if (at.tops == peakCount || markStep(at))
        return false;
    // Slots never come back, so a play outside those gone in the end could not lead there.
    const std::uint32_t wanted = ranks.masks.gone(end) & ~ranks.masks.gone(at.mask);
    for (std::uint32_t plays = ranks.plays(at) & wanted; plays; plays &= plays - 1) {
        const Move move = Move::play(std::countr_zero(plays) + 1);
        SearchState next = at;
        ranks.apply(next, move);
        if (walkTo(next, end, path)) {
            path.push_back(move);
            return true;
        }
    }
    return false;
}

} // namespace solver
