#include "play/runends.h"

#include <algorithm>
#include <bit>

namespace solver {

namespace {

constexpr int runPoints(int plays, int chain) {
    return plays * chain + plays * (plays - 1) / 2;
}

constexpr int peakBonuses(int done, int last) {
    return peakBonusStep * (last * (last + 1) - done * (done + 1)) / 2;
}

} // namespace

RunEnds::RunEnds(const DealRanks &ranks) : ranks(ranks), marks(ranks.masks.count()) {}

void RunEnds::reset() {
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

bool RunEnds::markEnd(int mask) {
    Marks &marked = marksOf(mask);
    const bool seen = marked.bits & endBit;
    marked.bits |= endBit;
    return seen;
}

int RunEnds::collect(const SearchState &from, std::vector<RunEnd> &ends) {
    reset();
    steps = 0;
    walk(from, from, ends);
    return steps;
}

void RunEnds::walk(const SearchState &at, const SearchState &from, std::vector<RunEnd> &ends) {
    if (markStep(at))
        return;
    ++steps;
    if (!markEnd(at.mask)) {
        const int plays = ranks.masks.left(from.mask) - ranks.masks.left(at.mask);
        const bool cleared = at.tops == peakCount;
        ends.push_back(RunEnd{at.mask,
                              runPoints(plays, from.chain) + peakBonuses(from.tops, at.tops) -
                                  (cleared ? 0 : drawCost),
                              !cleared && from.stock > 1});
    }
    if (at.tops == peakCount)
        return;
    for (std::uint32_t plays = ranks.plays(at); plays; plays &= plays - 1) {
        SearchState next = at;
        ranks.apply(next, Move::play(std::countr_zero(plays) + 1));
        walk(next, from, ends);
    }
}

Line RunEnds::pathTo(const SearchState &from, int end) {
    reset();
    Line path;
    walkTo(from, end, path);
    return Line(path.rbegin(), path.rend());
}

// Leaves the plays in `path`, last play first.
bool RunEnds::walkTo(const SearchState &at, int end, Line &path) {
    if (at.mask == end)
        return true;
    if (at.tops == peakCount || markStep(at))
        return false;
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
