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

// By longest run, cards left and the most the run now can take: the most the plays of a line
// that leaves one card earn, when the later runs could take all the other cards.
using StuckPoints =
    std::array<std::array<std::array<std::int16_t, tableCardCount + 1>, tableCardCount + 1>,
               tableCardCount + 1>;
constexpr StuckPoints stuckPoints = [] {
    StuckPoints points{};
    // The best over the run's length now grows with the most it can take: a running maximum, so
    // that the table is worked out within a compiler's limit of steps.
    for (int cap = 0; cap <= tableCardCount; ++cap)
        for (int left = 1; left <= tableCardCount; ++left) {
            int best = 0;
            for (int most = 0; most <= tableCardCount; ++most) {
                if (most <= left - 1)
                    best = std::max(best, runPoints(most, 1) + cappedPoints[cap][left - 1 - most]);
                points[cap][left][most] = std::int16_t(best);
            }
        }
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
    int gap = 0;
    while (gap < 13 && count[gap] != 0)
        ++gap;
    if (gap == 13) {
        onto.fill(deal.masks.left(mask));
    } else {
        // Each arc, walking the ring once from a gap round to it again, which closes the last.
        // By rank, with the ranks on either side of the ring's seam once more beyond it: the cap
        // of the rank's arc, 0 for a gap.
        std::array<int, 15> capOf{};
        int classes[2] = {0, 0};
        int length = 0;
        for (int step = 1, rank = gap + 1; step <= 13; ++step, ++rank) {
            if (rank == 13)
                rank = 0;
            if (count[rank] != 0) {
                classes[length++ % 2] += count[rank];
                continue;
            }
            const int cap =
                std::min(classes[0] + classes[1], 2 * std::min(classes[0], classes[1]) + 1);
            for (int back = 1, arc = rank; back <= length; ++back) {
                arc = arc == 0 ? 12 : arc - 1;
                capOf[arc + 1] = cap;
            }
            classes[0] = classes[1] = length = 0;
        }
        capOf[0] = capOf[13];
        capOf[14] = capOf[1];
        for (int rank = 0; rank < 13; ++rank)
            onto[rank] = std::max(capOf[rank], capOf[rank + 2]);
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
    const int longest = reach.longest[stock];
    const auto &capped = cappedPoints[longest];
    const int laterRuns = stock - 1;
    // What the runs after the first `draws` draws take: those onto stock cards stock down to
    // stock - draws + 1. The fewest draws whose runs can take every card left; all of them
    // when even those fall short.
    int draws = 0;
    int taken = 0;
    while (draws < laterRuns && taken < left)
        taken += reach.cap[stock - draws++];
    // The most cards the runs after all but the last draws can take, or at least as many as
    // are left.
    const int reachable = taken;
    const int most = std::min(current, left);
    int stuck = 0;
    if (reachable >= left - 1) {
        stuck = stuckPoints[longest][left][most];
    } else {
        for (int now = 0; now <= std::min(most, left - 1); ++now)
            stuck =
                std::max(stuck, runPoints(now, 1) + capped[std::min(left - 1 - now, reachable)]);
    }
    // The run now and the later runs earn a convex sum of how many cards the run now takes, as
    // long as the draws stay as many and the later runs' cards pass no multiple of `longest`, so
    // only the ends of those stretches count. Once the run now is `longest` - 1 cards long, one
    // card more earns at least what it takes from the later runs, so the longest run now counts.
    int clearing = impossible;
    const int convexEnd = std::min(most, longest - 2);
    for (int now = std::max(0, left - reachable); now <= most;) {
        if (now > convexEnd)
            now = most;
        const int rest = left - now;
        while (draws > 0 && taken - reach.cap[stock - draws + 1] >= rest)
            taken -= reach.cap[stock - --draws];
        const auto points = [&](int cards) {
            return runPoints(cards, 1) + capped[left - cards] - drawCost * draws;
        };
        int last = now; // the most cards now that as many draws do for
        if (now <= convexEnd) {
            last = draws == 0
                       ? convexEnd
                       : std::min(convexEnd, left - 1 - (taken - reach.cap[stock - draws + 1]));
            const int turn = now + rest % longest;
            if (turn < last)
                clearing = std::max(clearing, points(turn));
            clearing = std::max(clearing, points(last));
        }
        clearing = std::max(clearing, points(now));
        now = last + 1;
    }
    if (clearing != impossible)
        clearing += peakBonuses(tops, peakCount);
    return std::max(clearing, stuck + peakBonuses(tops, peakCount - 1) - drawCost * stock);
}

} // namespace solver
