#include "play/solver.h"

#include "play/runbound.h"
#include "play/searchmeter.h"
#include "play/searchstate.h"
#include "play/statetable.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace solver {

namespace {

constexpr int noLine = INT_MIN / 2;

} // namespace

// Depth-first search over the moves, branch and bound: a position whose upper bound cannot beat
// the best line already found through its ancestors is not searched. A position's value is the
// most its moves can earn until the deal ends: each move's points plus the value of the position
// it leads to, and 0 once the deal is over.
//
// A search of a position is asked whether it beats `alpha`, what its ancestors already have. If
// it does, the value it returns is exact; if not, the value is only an upper bound, as the moves
// were searched no further than needed to show that. The table keeps which of the two it holds,
// so every entry stays true for any later question about the same deal, and an exact entry
// names its best move, whose position is exact too. The search starts with alpha just below a
// greedy line's score, so the first position always comes out exact.
//
// When the budget runs out, every position on the path keeps the best of the lines it finished,
// which a real line earns; the path of those choices is the best line found so far, unless the
// greedy line earns more.
struct Solver::Known {
    explicit Known(const Position &deal) : deal(deal), ranks(deal), bound(ranks) {}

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
            result.line = lineFrom(root);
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
        Move move;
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

    int valueOf(const SearchState &state, int depth, int alpha) {
        // A position whose one move is the draw is not worth a place in the table.
        if (ranks.plays(state) == 0)
            return drawnValue(state, depth, alpha);
        const std::uint32_t key = keyOf(state);
        const auto known = table.find(key);
        if (known && (known->exact || known->value <= alpha))
            return known->value;
        const int upper = known ? known->value : bound.of(state);
        if (upper <= alpha)
            return upper;
        if (meter.spent())
            stopped = true;
        if (stopped)
            return noLine;
        int best = noLine;
        Move bestMove;
        int achieved = noLine; // the best that a line this search finished earns
        Choice choice;
        const Moves moves = orderedMoves(ranks, state);
        std::array<SearchState, tableCardCount + 1> next;
        std::array<int, tableCardCount + 1> gains;
        for (int i = 0; i < moves.count; ++i) {
            next[i] = state;
            gains[i] = ranks.apply(next[i], moves.list[i]);
            table.prefetch(keyOf(next[i]));
        }
        for (int i = 0; i < moves.count; ++i) {
            const Move move = moves.list[i];
            const int points = gains[i];
            const bool over = next[i].over();
            const int restAlpha = std::max(alpha, best) - points;
            const int rest = over ? 0 : valueOf(next[i], depth + 1, restAlpha);
            if (stopped) {
                if (rest != noLine && points + rest > achieved) {
                    achieved = points + rest;
                    choice = Choice{move, true};
                }
                break;
            }
            if (points + rest > best) {
                best = points + rest;
                bestMove = move;
            }
            if ((over || rest > restAlpha) && points + rest > achieved) {
                achieved = points + rest;
                choice = Choice{move, false};
            }
        }
        if (stopped) {
            keepUnfinished(depth, choice);
            return achieved;
        }
        table.store(key, best, bestMove, best > alpha);
        return best;
    }

    // The value of a position whose one move is the draw, with the same meaning as valueOf's.
    int drawnValue(const SearchState &state, int depth, int alpha) {
        SearchState next = state;
        const int points = ranks.apply(next, Move::draw());
        const int rest = next.over() ? 0 : valueOf(next, depth + 1, alpha - points);
        if (stopped)
            keepUnfinished(depth, Choice{Move::draw(), true});
        return rest == noLine ? noLine : points + rest;
    }

    void keepUnfinished(int depth, Choice choice) {
        if (unfinished.size() <= std::size_t(depth))
            unfinished.resize(depth + 1);
        unfinished[depth] = choice;
    }

    Line lineFrom(SearchState at) const {
        Line line;
        while (!at.over()) {
            Move move = Move::draw();
            if (ranks.plays(at) != 0) {
                const auto known = table.find(keyOf(at));
                // An exact position's best move leads to an exact one; should that ever fail,
                // the line stops short rather than follow a move nobody chose.
                if (!known || !known->exact)
                    break;
                move = known->move;
            }
            line.push_back(move);
            ranks.apply(at, move);
        }
        return line;
    }

    Line partialLine(SearchState at) const {
        Line line;
        for (const Choice &choice : unfinished) {
            line.push_back(choice.move);
            ranks.apply(at, choice.move);
            if (!choice.intoUnfinished)
                break;
        }
        const Line rest = lineFrom(at);
        line.insert(line.end(), rest.begin(), rest.end());
        return line;
    }

    const Position deal;
    const DealRanks ranks;
    RunBound bound;
    // Room for a quick search from mid-deal; a search from the first position grows the table
    // four or five times. Starting larger would make the quick searches slower, since their few
    // positions would lie spread over many more pages of memory.
    StateTable table{16};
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
