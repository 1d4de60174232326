#include "play/runbound.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace solver {

namespace {

// The points of `plays` table cards played one after another from the chain `chain` on.
constexpr int runPoints(int plays, int chain) {
    return plays <= 0 ? 0 : plays * chain + plays * (plays - 1) / 2;
}

// The peak bonuses for the peak tops after the `done` first, up to the `last`.
constexpr int peakBonuses(int done, int last) {
    int points = 0;
    for (int top = done + 1; top <= last; ++top)
        points += peakBonusStep * top;
    return points;
}

// By longest run and number of plays: the most the plays earn in runs of at most that length,
// none from a chain above 1.
using CappedPoints = std::array<std::array<std::int16_t, tableCardCount + 1>, tableCardCount + 1>;
constexpr CappedPoints cappedPoints = [] {
    CappedPoints points{};
    for (int cap = 1; cap <= tableCardCount; ++cap)
        for (int plays = 0; plays <= tableCardCount; ++plays)
            points[cap][plays] =
                std::int16_t(plays / cap * runPoints(cap, 1) + runPoints(plays % cap, 1));
    return points;
}();

constexpr int impossible = INT_MIN / 4;

} // namespace

RunBound::RunBound(const DealRanks &deal)
    : deal(deal), memory(zeroed<std::byte>((std::size_t(deal.masks.count()) + 1) * sizeof(Reach))) {
    void *start = memory.get();
    std::size_t room = (std::size_t(deal.masks.count()) + 1) * sizeof(Reach);
    reaches = static_cast<Reach *>(std::align(alignof(Reach), sizeof(Reach), start, room));
}

// A run steps from rank to neighbouring rank, so it stays within one arc of the ring of ranks
// that the cards left cover without a gap. An arc short of the whole ring is a path whose ranks
// alternate between two classes, so a run on it takes its cards from the two classes in turn: at
// most one more from one than from the other.
const RunBound::Reach &RunBound::reachOf(int mask) {
    Reach &reach = reaches[std::size_t(mask)];
    if (reach.known)
        return reach;
    reach.known = true;
    std::array<int, 13> count{}; // by rank - 1
    for (std::uint32_t left = allTableSlots & ~deal.masks.gone(mask); left; left &= left - 1)
        ++count[deal.rankOf(std::countr_zero(left) + 1) - 1];
    std::array<int, 13> onto{}; // by rank - 1: the longest run onto a waste card of that rank
    int start = 0;
    while (start < 13 && count[start] != 0)
        ++start;
    if (start == 13) {
        onto.fill(deal.masks.left(mask));
    } else {
        // Each arc, walking the ring once from a gap.
        std::array<int, 13> capOf{}; // by rank - 1: its arc's cap, 0 for a gap
        for (int step = 1; step <= 13; ++step) {
            const int rank = (start + step) % 13;
            if (count[rank] == 0)
                continue;
            int classes[2] = {0, 0};
            int length = 0;
            for (int r = rank; count[r] != 0; r = (r + 1) % 13, ++step, ++length)
                classes[length % 2] += count[r];
            const int cap =
                std::min(classes[0] + classes[1], 2 * std::min(classes[0], classes[1]) + 1);
            for (int i = 0; i < length; ++i)
                capOf[(rank + i) % 13] = cap;
        }
        for (int rank = 0; rank < 13; ++rank)
            onto[rank] = std::max(capOf[(rank + 12) % 13], capOf[(rank + 1) % 13]);
    }
    reach.cap[0] = 0;
    reach.longest[0] = 0;
    for (int card = 1; card <= stockSize; ++card) {
        reach.cap[card] = std::uint8_t(onto[deal.rankOf(tableCardCount + card) - 1]);
        reach.longest[card] =
            std::uint8_t(card == 1 ? 0 : std::max(reach.longest[card - 1], reach.cap[card]));
    }
    return reach;
}

int RunBound::of(int mask, int stock) {
    const Reach &reach = reachOf(mask);
    const int left = deal.masks.left(mask);
    const int tops = slotCount(deal.masks.gone(mask) & peakTopSlots);
    // The run onto the card just turned, stock card stock + 1, goes on now.
    const int current = reach.cap[stock + 1];
    // The most cards the runs after all but the last draws can take, and after them all.
    int reachable = 0;
    for (int card = 2; card <= stock; ++card)
        reachable += reach.cap[card];
    const int longest = reach.longest[stock];
    const auto &capped = cappedPoints[longest];
    const int laterRuns = stock - 1;
    int clearing = impossible;
    int stuck = impossible;
    int draws = laterRuns;
    // What the runs after the first `draws` draws take: those onto stock cards stock down to
    // stock - draws + 1.
    int taken = reachable;
    const int most = std::min(current, left);
    for (int now = 0; now <= most; ++now) {
        // Once the run now is `longest` - 1 cards long, one card more earns at least what it
        // takes from the later runs, so both sums grow from there on: the longest runs now, with
        // a card left for the stuck line, give their most.
        if (now > longest - 2 && now < most - 1)
            now = most - 1;
        const int rest = left - now;
        while (draws > 0 && taken - reach.cap[stock - draws + 1] >= rest)
            taken -= reach.cap[stock - --draws];
        const int run = runPoints(now, 1);
        if (taken >= rest)
            clearing = std::max(clearing, run + capped[rest] - drawCost * draws);
        const int later = std::min(left - 1 - now, reachable);
        if (later >= 0)
            stuck = std::max(stuck, run + capped[later]);
    }
    if (clearing != impossible)
        clearing += peakBonuses(tops, peakCount);
    if (stuck != impossible)
        stuck += peakBonuses(tops, peakCount - 1) - drawCost * stock;
    return std::max(clearing, stuck);
}

} // namespace solver
