#include "play/runends.h"

#include <bit>

namespace solver {

namespace {

constexpr int runPoints(int plays, int chain) {
    return plays * chain + plays * (plays - 1) / 2;
}

constexpr int peakBonuses(int done, int last) {
    return peakBonusStep * (last * (last + 1) - done * (done + 1)) / 2;
}

// A step of a run: its set and the top card's rank; an end: its set alone.
constexpr std::uint32_t stepKey(const SearchState &at) {
    return std::uint32_t(at.mask) << 4 | std::uint32_t(at.top);
}
constexpr std::uint32_t endKey(int mask) {
    return std::uint32_t(mask) << 4 | 0xf;
}

} // namespace

void RunEnds::reset() {
    if (++stamp == 0) {
        std::fill(stamps.begin(), stamps.end(), 0);
        stamp = 1;
    }
    marked = 0;
}

bool RunEnds::mark(std::uint32_t key) {
    if (2 * (marked + 1) > keys.size()) {
        // Keeps this call's marks in a table twice the size.
        std::vector<std::uint32_t> old;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (stamps[i] == stamp)
                old.push_back(keys[i]);
        keys.assign(keys.size() * 2, 0);
        stamps.assign(stamps.size() * 2, 0);
        marked = 0;
        for (const std::uint32_t kept : old)
            mark(kept);
    }
    const std::size_t last = keys.size() - 1;
    std::size_t i = std::size_t(key * 0x9E3779B9u) & last;
    for (; stamps[i] == stamp; i = (i + 1) & last)
        if (keys[i] == key)
            return true;
    stamps[i] = stamp;
    keys[i] = key;
    ++marked;
    return false;
}

int RunEnds::collect(const SearchState &from, std::vector<RunEnd> &ends) {
    reset();
    steps = 0;
    walk(from, from, ends);
    return steps;
}

void RunEnds::walk(const SearchState &at, const SearchState &from, std::vector<RunEnd> &ends) {
    if (mark(stepKey(at)))
        return;
    ++steps;
    if (!mark(endKey(at.mask))) {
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
    if (at.tops == peakCount || mark(stepKey(at)))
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
