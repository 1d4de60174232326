#include "play/solver.h"

#include "play/runbound.h"
#include "play/runends.h"
#include "play/searchmeter.h"
#include "play/searchstate.h"
#include "play/turnedtable.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace solver {

namespace {

constexpr int noLine = INT_MIN / 2;

} // namespace

// Depth-first search over the runs, branch and bound. A line is a series of runs, each a few
// plays ended by a draw, and a run earns what the set it ends in says, so the search steps from
// run end to run end: from a position it finds where the run going on can end, and from each end
// goes on at the position after the draw, which is known by its set and stock alone. Those are
// the positions it keeps. A position's value is the most its runs can earn until the deal ends.
//
// A search of a position is asked whether it beats `alpha`, what its ancestors already have. It
// tries the run ends in the order of what they could earn at most, and stops at the first that
// cannot beat alpha or the best end so far. If the position beats alpha, the value it returns is
// exact; if not, the value is only an upper bound. The table keeps which of the two it holds, so
// every entry stays true for any later question about the same deal, and an exact entry names
// the set its best run ends in, whose position is exact too. The search starts with alpha just
// below a greedy line's score, so the first position always comes out exact.
//
// When the budget runs out, every position on the path keeps the best of the lines it finished,
// which a real line earns; the path of those choices is the best line found so far, unless the
// greedy line earns more.
struct Solver::Known {
    explicit Known(const Position &deal) : deal(deal), ranks(deal), bound(ranks), runs(ranks) {}

    BestLine solve(const Position &from, const Budget &budget) {
        const SearchState root = ranks.stateOf(from);
        meter = SearchMeter(budget);
        stopped = false;
        unfinished.clear();
        const Line greedy = greedyLine(root);
        const int greedyScore = scoreOf(root, greedy);
        const int found = valueOf(root, 0, greedyScore - 1);
        BestLine result;
        result.proven = !stopped;
        if (!stopped) {
            result.score = found;
            result.line = lineFrom(root, found);
        } else if (found > greedyScore) {
            result.score = found;
            result.line = partialLine(root);
        } else {
            result.score = greedyScore;
            result.line = greedy;
        }
        SearchState end = root;
        for (const Move move : result.line)
            ranks.apply(end, move);
        result.clears = end.tops == peakCount;
        result.nodes = meter.nodes;
        return result;
    }

    struct Choice {
        int end = 0;
        bool intoUnfinished = false;
    };

    // The first move of the ordering at every step: a line as a quick player might find it.
    Line greedyLine(SearchState at) const {
        Line line;
        while (!at.over()) {
            line.push_back(*orderedMoves(ranks, at).begin());
            ranks.apply(at, line.back());
        }
        return line;
    }

    int scoreOf(SearchState at, const Line &line) const {
        int points = 0;
        for (const Move move : line)
            points += ranks.apply(at, move);
        return points;
    }

    // Right after a draw: the chain at 1 and the card turned on top.
    static bool turned(const SearchState &state) {
        return state.chain == 1 && state.stock != stockSize;
    }

    SearchState turnedState(int mask, int stock) const {
        SearchState state;
        state.mask = mask;
        state.stock = stock;
        state.top = ranks.rankOf(tableCardCount + stock + 1);
        state.tops = slotCount(ranks.masks.gone(mask) & peakTopSlots);
        return state;
    }

    int valueOf(const SearchState &state, int depth, int alpha) {
        return turned(state) ? turnedValue(state.mask, state.stock, depth, alpha)
                             : runsValue(state, depth, alpha);
    }

    // What a position after a draw is known to earn at most: its entry, or its bound, which is
    // then entered.
    int knownMost(int mask, int stock) {
        const TurnedTable::Entry known = table.at(mask, stock);
        if (known.known)
            return known.value;
        const int upper = bound.of(mask, stock);
        table.store(mask, stock, upper, 0, false);
        return upper;
    }

    int turnedValue(int mask, int stock, int depth, int alpha) {
        const TurnedTable::Entry known = table.at(mask, stock);
        if (known.known && (known.exact || known.value <= alpha))
            return known.value;
        if (!known.known && knownMost(mask, stock) <= alpha)
            return table.at(mask, stock).value;
        const SearchState state = turnedState(mask, stock);
        if (ranks.plays(state) == 0)
            return drawnValue(mask, stock, depth, alpha);
        if (meter.spent())
            stopped = true;
        if (stopped)
            return noLine;
        int bestEnd = 0;
        const int best = runsValue(state, depth, alpha, &bestEnd);
        if (!stopped)
            table.store(mask, stock, best, bestEnd, best > alpha);
        return best;
    }

    // The value of a position after a draw whose one move is the next draw, with the same meaning
    // as turnedValue's: its run ends at once, with no need to look for others.
    int drawnValue(int mask, int stock, int depth, int alpha) {
        const int rest = stock == 1 ? 0 : turnedValue(mask, stock - 1, depth + 1, alpha + drawCost);
        if (stopped) {
            keepUnfinished(depth, Choice{mask, true});
            return rest == noLine ? noLine : rest - drawCost;
        }
        const int value = rest - drawCost;
        table.store(mask, stock, value, mask, value > alpha);
        return value;
    }

    // A run end to try, as one number that ranks the ends: what it could earn at most, counting
    // what follows its draw, then whether that is exact, then the end collected first.
    struct Tried {
        static constexpr int bias = 1 << 20; // below any score
        std::uint64_t key;

        Tried(int most, bool exact, int index)
            : key(std::uint64_t(most + bias) << 33 | std::uint64_t(exact) << 32 |
                  ~std::uint32_t(index)) {}
        int most() const { return int(key >> 33) - bias; }
        int index() const { return int(~std::uint32_t(key)); }
        bool operator<(const Tried &other) const { return key < other.key; }
    };

    // The best of the run ends from the position.
    int runsValue(const SearchState &state, int depth, int alpha, int *bestEnd = nullptr) {
        const std::size_t first = ends.size();
        const int steps = runs.collect(state, ends);
        if (bestEnd)
            meter.nodes += steps;
        const std::size_t count = ends.size() - first;
        const std::size_t firstTried = order.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (ends[first + i].goesOn) {
                table.prefetch(ends[first + i].mask, state.stock - 1);
                bound.prefetch(ends[first + i].mask);
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            const RunEnd &end = ends[first + i];
            int most = end.points;
            bool exact = true;
            if (end.goesOn) {
                const TurnedTable::Entry known = table.at(end.mask, state.stock - 1);
                most += known.known ? known.value : knownMost(end.mask, state.stock - 1);
                exact = known.known && known.exact;
            }
            order.emplace_back(most, exact, int(first + i));
        }
        int best = noLine;
        int bestMask = 0;
        int achieved = noLine; // the best that a line this search finished earns
        Choice choice;
        for (std::size_t i = firstTried; i < firstTried + count; ++i) {
            // The end that could earn the most of those left: most searches stop after the first
            // few, so the ends are not sorted beforehand.
            const auto next = order.begin() + std::ptrdiff_t(i);
            std::iter_swap(next, std::max_element(next, order.end()));
            const Tried tried = *next;
            if (tried.most() <= std::max(alpha, best)) {
                // No later end can earn more either.
                best = std::max(best, tried.most());
                break;
            }
            const RunEnd end = ends[std::size_t(tried.index())];
            const int restAlpha = std::max(alpha, best) - end.points;
            const int rest =
                end.goesOn ? turnedValue(end.mask, state.stock - 1, depth + 1, restAlpha) : 0;
            if (stopped) {
                if (rest != noLine && end.points + rest > achieved) {
                    achieved = end.points + rest;
                    choice = Choice{end.mask, true};
                }
                break;
            }
            if (end.points + rest > best) {
                best = end.points + rest;
                bestMask = end.mask;
            }
            if ((!end.goesOn || rest > restAlpha) && end.points + rest > achieved) {
                achieved = end.points + rest;
                choice = Choice{end.mask, false};
            }
        }
        order.erase(order.begin() + std::ptrdiff_t(firstTried), order.end());
        ends.resize(first);
        if (stopped) {
            keepUnfinished(depth, choice);
            return achieved;
        }
        if (bestEnd)
            *bestEnd = bestMask;
        return best;
    }

    void keepUnfinished(int depth, Choice choice) {
        if (unfinished.size() <= std::size_t(depth))
            unfinished.resize(depth + 1);
        unfinished[depth] = choice;
    }

    // Plays the run from `at` to the set `end` and the draw after it, if the deal goes on.
    void playRun(SearchState &at, int end, Line &line) {
        for (const Move move : runs.pathTo(at, end)) {
            line.push_back(move);
            ranks.apply(at, move);
        }
        if (!at.over()) {
            line.push_back(Move::draw());
            ranks.apply(at, Move::draw());
        }
    }

    // The line of exact positions from `at`, which earns `value`.
    Line lineFrom(SearchState at, int value) {
        Line line;
        if (!at.over() && !turned(at)) {
            // The first run end that earns the value with an exact position after it.
            std::vector<RunEnd> found;
            runs.collect(at, found);
            for (const RunEnd &end : found) {
                const TurnedTable::Entry known =
                    end.goesOn ? table.at(end.mask, at.stock - 1) : TurnedTable::Entry{};
                if (end.goesOn ? known.exact && end.points + known.value == value
                               : end.points == value) {
                    playRun(at, end.mask, line);
                    break;
                }
            }
            if (!at.over() && !turned(at))
                return line;
        }
        while (!at.over()) {
            const TurnedTable::Entry known = table.at(at.mask, at.stock);
            // An exact position's best run leads to an exact one; should that ever fail, the
            // line stops short rather than follow a run nobody chose.
            if (!known.exact)
                break;
            playRun(at, known.end, line);
        }
        return line;
    }

    Line partialLine(SearchState at) {
        Line line;
        for (const Choice &choice : unfinished) {
            playRun(at, choice.end, line);
            if (!choice.intoUnfinished || at.over())
                break;
        }
        const Line rest = lineFrom(at, 0);
        line.insert(line.end(), rest.begin(), rest.end());
        return line;
    }

    const Position deal;
    const DealRanks ranks;
    RunBound bound;
    RunEnds runs;
    TurnedTable table;
    // Of the positions on the path, one after another: their run ends and the order to try them.
    std::vector<RunEnd> ends;
    std::vector<Tried> order;
    SearchMeter meter{Budget{}};
    bool stopped = false;
    std::vector<Choice> unfinished; // by depth, the choices on the path the budget cut
};

namespace {

bool sameRanks(const Position &a, const Position &b) {
    return a.rank == b.rank;
}

} // namespace

Solver::Solver() = default;
Solver::~Solver() = default;

BestLine Solver::bestLine(const Position &position, const Budget &budget) {
    if (!position.isSound())
        return {};
    if (position.over())
        return BestLine{{}, 0, false, true, 0};
    if (!known || !sameRanks(known->deal, position))
        known = std::make_unique<Known>(position);
    return known->solve(position, budget);
}

BestLine bestLine(const Position &position, const Budget &budget) {
    Solver solver;
    return solver.bestLine(position, budget);
}

} // namespace solver
