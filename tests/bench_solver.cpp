#include "play/solver.h"
#include "table/gamestate.h"
#include "table/shuffle.h"

#include <QElapsedTimer>
#include <QTime>
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <time.h>
#include <unordered_map>
#include <vector>

// The solver's time on clock-seeded deals, from their first position and from positions in
// mid-deal, as the distribution a player waiting for a hint would feel. Run by hand, pinned to
// one core:
//   taskset -c 2 bench_solver [deals]
// It prints the median, the 99th percentile and the maximum of the wall time, the same for the
// processor time of the searching thread, and the load of the machine: other builds share its
// cores, so the wall time varies with them while the processor time stays steadier. Beside the
// best line from the first position it times a search of every line with no pruning at all,
// the yardstick the pruning must beat, and checks that both find the same score.

namespace {

using namespace solver;

constexpr int defaultDeals = 10000;

// Distinct times of day spread over the whole day, as players would start their deals.
QTime timeOfDeal(int index, int deals) {
    return QTime(0, 0).addMSecs(static_cast<int>(std::int64_t(index) * 86399999 / deals));
}

// A simple player: the lowest free slot that fits, or else a draw.
Move greedyMove(const Position &position) {
    for (int slot = 1; slot <= tableCardCount; ++slot)
        if (position.canPlay(slot))
            return Move::play(slot);
    return Move::draw();
}

// The position after a greedy player's first moves, 1 to 40 of them but never the deal's end.
Position midDeal(Position position, std::mt19937 &random) {
    const int moves = std::uniform_int_distribution<int>(1, 40)(random);
    for (int i = 0; i < moves; ++i) {
        Position next = position;
        next.apply(greedyMove(next));
        if (next.over())
            break;
        position = next;
    }
    return position;
}

struct Duration {
    double wall = 0; // milliseconds
    double cpu = 0;  // milliseconds of the calling thread
};

struct Timings {
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    int clearable = 0;
    int unproven = 0;
    std::int64_t nodes = 0;
    std::int64_t maxNodes = 0;

    void add(Duration took, bool clears, bool proven, std::int64_t searched) {
        milliseconds.push_back(took.wall);
        cpuMilliseconds.push_back(took.cpu);
        clearable += clears ? 1 : 0;
        unproven += proven ? 0 : 1;
        nodes += searched;
        maxNodes = std::max(maxNodes, searched);
    }

    static double quantile(const std::vector<double> &sorted, double share) {
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * sorted.size()))];
    }

    // Once printed, which sorts the times.
    double cpuQuantile(double share) const { return quantile(cpuMilliseconds, share); }

    void print(const char *what) {
        std::sort(milliseconds.begin(), milliseconds.end());
        std::sort(cpuMilliseconds.begin(), cpuMilliseconds.end());
        const auto at = [&](double share) { return quantile(milliseconds, share); };
        const std::size_t within100 =
            std::lower_bound(milliseconds.begin(), milliseconds.end(), 100.0) -
            milliseconds.begin();
        std::printf("%-34s n=%zu median %.2f ms  p90 %.2f ms  p99 %.2f ms  max %.2f ms  "
                    "within 100 ms %.2f %%  clearable %.1f %%  unproven %d  nodes mean %lld "
                    "max %lld\n",
                    what, milliseconds.size(), at(0.5), at(0.9), at(0.99), milliseconds.back(),
                    100.0 * within100 / milliseconds.size(),
                    100.0 * clearable / milliseconds.size(), unproven,
                    static_cast<long long>(nodes / std::max<std::size_t>(1, milliseconds.size())),
                    static_cast<long long>(maxNodes));
        std::printf("%-34s processor time: median %.2f ms  p90 %.2f ms  p99 %.2f ms  max %.2f ms\n",
                    "", quantile(cpuMilliseconds, 0.5), quantile(cpuMilliseconds, 0.9),
                    quantile(cpuMilliseconds, 0.99), cpuMilliseconds.back());
    }
};

void printLoad(const char *when) {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

template <typename Search> Duration timed(Search &&search) {
    QElapsedTimer timer;
    const double cpuStart = threadCpuMilliseconds();
    timer.start();
    search();
    return Duration{timer.nsecsElapsed() / 1e6, threadCpuMilliseconds() - cpuStart};
}

Timings timeBest(const std::vector<Position> &positions) {
    Timings timings;
    for (const Position &position : positions) {
        BestLine line;
        const Duration ms = timed([&] { line = bestLine(position); });
        timings.add(ms, line.clears, line.proven, line.nodes);
    }
    return timings;
}

Timings timeClearing(const std::vector<Position> &positions) {
    Timings timings;
    for (const Position &position : positions) {
        Clearing clear;
        const Duration ms = timed([&] { clear = clearingLine(position); });
        timings.add(ms, clear.clearable, clear.proven, clear.nodes);
    }
    return timings;
}

// Every position of a deal searched once, with no bound at all: a compact search as it would be
// written without pruning. The sets of gone slots are numbered once, each with its free slots
// and what each of them leads to; the positions' values lie in one flat table.
class EveryLine {
  public:
    explicit EveryLine(const Position &deal) : rank(deal.rank), values(1 << 20) {
        for (int slot = 1; slot <= tableCardCount; ++slot)
            for (int other = 1; other <= 13; ++other)
                if (ranksAdjacent(rank[slot], other))
                    fits[other] |= slotBit(slot);
    }

    int best() { return value(0, stockSize, 0, 1, 0); }

  private:
    struct Sets {
        std::vector<std::uint32_t> free;
        std::vector<std::array<std::uint16_t, tableCardCount>> next;

        Sets() {
            std::unordered_map<std::uint32_t, int> numbers{{0, 0}};
            std::vector<std::uint32_t> gone{0};
            for (std::size_t id = 0; id < gone.size(); ++id) {
                std::uint32_t open = 0;
                for (int slot = 1; slot <= tableCardCount; ++slot)
                    if (!(gone[id] & slotBit(slot)) &&
                        (gone[id] & coverMaskOf(slot)) == coverMaskOf(slot))
                        open |= slotBit(slot);
                free.push_back(open);
                next.emplace_back();
                for (int slot = 1; slot <= tableCardCount; ++slot) {
                    if (!(open & slotBit(slot)))
                        continue;
                    const auto [at, added] =
                        numbers.emplace(gone[id] | slotBit(slot), int(gone.size()));
                    if (added)
                        gone.push_back(at->first);
                    next[id][slot - 1] = std::uint16_t(at->second);
                }
            }
        }
    };

    static const Sets &sets() {
        static const Sets made;
        return made;
    }

    // The most the moves from a position earn; `top` is the waste card's rank, 0 before the
    // first draw.
    int value(int set, int stock, int top, int chain, int tops) {
        if (stock == 0 || tops == peakCount)
            return 0;
        const std::uint32_t plays = sets().free[set] & fits[top];
        const int drawn = value(set, stock - 1, rank[tableCardCount + stock], 1, tops) - drawCost;
        if (!plays)
            return drawn;
        const std::uint32_t key = std::uint32_t(set) | std::uint32_t(stock) << 15 |
                                  std::uint32_t(top) << 20 | std::uint32_t(chain) << 24;
        if (const int known = values.find(key); known != unknown)
            return known;
        int best = drawn;
        for (std::uint32_t rest = plays; rest; rest &= rest - 1) {
            const int slot = std::countr_zero(rest) + 1;
            const int peak = slot <= peakCount ? 1 : 0;
            best = std::max(best, chain + peak * peakBonusStep * (tops + 1) +
                                      value(sets().next[set][slot - 1], stock, rank[slot],
                                            chain + 1, tops + peak));
        }
        values.store(key, best);
        return best;
    }

    static constexpr int unknown = INT_MIN;

    // Open addressing on keys that are never 0.
    class Values {
      public:
        explicit Values(std::size_t capacity) : keys(capacity), points(capacity) {}

        int find(std::uint32_t key) const {
            for (std::size_t i = indexOf(key);; i = (i + 1) & (keys.size() - 1)) {
                if (keys[i] == key)
                    return points[i];
                if (keys[i] == 0)
                    return unknown;
            }
        }

        void store(std::uint32_t key, int value) {
            if (2 * (count + 1) > keys.size())
                grow();
            std::size_t i = indexOf(key);
            while (keys[i] != 0)
                i = (i + 1) & (keys.size() - 1);
            keys[i] = key;
            points[i] = std::int16_t(value);
            ++count;
        }

      private:
        std::size_t indexOf(std::uint32_t key) const {
            return std::size_t((key * 0x9E3779B97F4A7C15ull) >>
                               (64 - std::countr_zero(keys.size())));
        }

        void grow() {
            Values larger(keys.size() * 2);
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (keys[i] != 0)
                    larger.store(keys[i], points[i]);
            *this = std::move(larger);
        }

        std::vector<std::uint32_t> keys;
        std::vector<std::int16_t> points;
        std::size_t count = 0;
    };

    std::array<std::uint8_t, cardCount + 1> rank;
    std::array<std::uint32_t, 14> fits{}; // by rank: the table slots that neighbour it
    Values values;
};

struct FromDeals {
    Timings deals;
    Timings everyLine;
    Timings hints;
};

// The first positions, each with a solver of its own that is then asked for a hint in mid-deal,
// as a game would solve a deal when dealing it. Each deal is searched for every line right after
// its best line, so that the machine's speed, which drifts over minutes, weighs on both alike.
FromDeals timeDealsAndHints(const std::vector<Position> &first,
                            const std::vector<Position> &middle) {
    FromDeals timings;
    for (std::size_t i = 0; i < first.size(); ++i) {
        Solver solver;
        BestLine line;
        const Duration dealMs = timed([&] { line = solver.bestLine(first[i]); });
        timings.deals.add(dealMs, line.clears, line.proven, line.nodes);
        int every = 0;
        const Duration everyMs = timed([&] { every = EveryLine(first[i]).best(); });
        timings.everyLine.add(everyMs, false, true, 0);
        if (every != line.score)
            std::printf("deal %zu: every line gives %d, the best line %d\n", i, every, line.score);
        const Duration hintMs = timed([&] { line = solver.bestLine(middle[i]); });
        timings.hints.add(hintMs, line.clears, line.proven, line.nodes);
    }
    return timings;
}

} // namespace

int main(int argc, char **argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : defaultDeals;
    printLoad("at the start");
    std::vector<Position> first, middle;
    std::mt19937 random(23);
    for (int i = 0; i < count; ++i) {
        first.push_back(Position::ofDeal(dealFromTime(timeOfDeal(i, count))));
        middle.push_back(midDeal(first.back(), random));
    }
    FromDeals fromDeals = timeDealsAndHints(first, middle);
    std::printf("clock-seeded deals from their first position\n");
    fromDeals.deals.print("  best line (share: line clears)");
    fromDeals.everyLine.print("  every line, no pruning");
    std::printf("%-34s processor time p99 of the best line / every line: %.2f\n", "",
                fromDeals.deals.cpuQuantile(0.99) / fromDeals.everyLine.cpuQuantile(0.99));
    timeClearing(first).print("  can the peaks be cleared");
    std::printf("the same deals in mid-deal, after 1 to 40 moves of a simple player\n");
    timeBest(middle).print("  best line (share: line clears)");
    timeClearing(middle).print("  can the peaks be cleared");
    fromDeals.hints.print("  best line, deal solved when dealt");
    printLoad("at the end");
    return 0;
}
