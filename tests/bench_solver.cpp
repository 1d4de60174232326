#include "play/solver.h"
#include "table/shuffle.h"

#include <QElapsedTimer>
#include <QTime>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <time.h>
#include <vector>

// The solver's time on clock-seeded deals, from their first position and from positions in
// mid-deal, as the distribution a player waiting for a hint would feel. Run by hand:
//   bench_solver [deals]
// It prints the median, the 99th percentile and the maximum of the wall time, the same for the
// processor time of the searching thread, and the load of the machine: other builds share its
// cores, so the wall time varies with them while the processor time stays steadier.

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

    void print(const char *what) {
        std::sort(milliseconds.begin(), milliseconds.end());
        std::sort(cpuMilliseconds.begin(), cpuMilliseconds.end());
        const auto quantile = [](const std::vector<double> &sorted, double share) {
            return sorted[std::min(sorted.size() - 1,
                                   static_cast<std::size_t>(share * sorted.size()))];
        };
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

// The first positions, each with a solver of its own that is then asked for a hint in mid-deal,
// as a game would solve a deal when dealing it.
std::pair<Timings, Timings> timeDealsAndHints(const std::vector<Position> &first,
                                              const std::vector<Position> &middle) {
    Timings deals, hints;
    for (std::size_t i = 0; i < first.size(); ++i) {
        Solver solver;
        BestLine line;
        const Duration dealMs = timed([&] { line = solver.bestLine(first[i]); });
        deals.add(dealMs, line.clears, line.proven, line.nodes);
        const Duration hintMs = timed([&] { line = solver.bestLine(middle[i]); });
        hints.add(hintMs, line.clears, line.proven, line.nodes);
    }
    return {deals, hints};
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
    auto [fromDeal, hints] = timeDealsAndHints(first, middle);
    std::printf("clock-seeded deals from their first position\n");
    fromDeal.print("  best line (share: line clears)");
    timeClearing(first).print("  can the peaks be cleared");
    std::printf("the same deals in mid-deal, after 1 to 40 moves of a simple player\n");
    timeBest(middle).print("  best line (share: line clears)");
    timeClearing(middle).print("  can the peaks be cleared");
    hints.print("  best line, deal solved when dealt");
    printLoad("at the end");
    return 0;
}
