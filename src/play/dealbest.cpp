#include "play/dealbest.h"

#include <chrono>
#include <unordered_set>

namespace {

using Clock = std::chrono::steady_clock;

// A budget whose time limit several searches share.
class SharedBudget {
  public:
    explicit SharedBudget(const solver::Budget &budget) : budget(budget) {
        if (budget.timeLimit.count() > 0)
            deadline = Clock::now() + budget.timeLimit;
    }

    // The budget of the next search; none once the time is up.
    std::optional<solver::Budget> left() const {
        if (!deadline)
            return budget;
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
        // A time limit of nought would set none.
        if (remaining.count() <= 0)
            return std::nullopt;
        return solver::Budget{budget.maxNodes, remaining, budget.cancel};
    }

  private:
    solver::Budget budget;
    std::optional<Clock::time_point> deadline;
};

std::optional<solver::BestLine> provenBestLine(solver::Solver &solver,
                                               const solver::Position &position,
                                               const SharedBudget &budget) {
    const std::optional<solver::Budget> left = budget.left();
    if (!left)
        return std::nullopt;
    solver::BestLine best = solver.bestLine(position, *left);
    if (!best.proven)
        return std::nullopt;
    return best;
}

// Walks the lines that earn the most, move by move, until one of them clears the three peaks.
// A position met again has been tried already: the cards are those of one deal, so the table,
// the stock, the top card and the chain tell it apart.
class ClearingTie {
  public:
    enum class Found { clearing, none, outOfBudget };

    ClearingTie(solver::Solver &solver, const SharedBudget &budget)
        : solver(solver), budget(budget) {}

    // Appends to `line` the moves from `position` of a line that earns `score`, the most the
    // position allows, and clears.
    Found find(const solver::Position &position, int score, solver::Line &line) {
        if (tried.contains(key(position)))
            return Found::none;
        for (int slot = 0; slot <= tableCardCount; ++slot) {
            const solver::Move move{slot};
            if (!position.isLegal(move))
                continue;
            solver::Position next = position;
            const int earned = next.apply(move);
            if (next.over()) {
                if (earned == score && next.topsdone() == peakCount) {
                    line.push_back(move);
                    return Found::clearing;
                }
                continue;
            }
            const std::optional<solver::BestLine> rest = provenBestLine(solver, next, budget);
            if (!rest)
                return Found::outOfBudget;
            if (earned + rest->score != score)
                continue;
            line.push_back(move);
            if (rest->clears) {
                line.insert(line.end(), rest->line.begin(), rest->line.end());
                return Found::clearing;
            }
            const Found found = find(next, rest->score, line);
            if (found != Found::none)
                return found;
            line.pop_back();
        }
        tried.insert(key(position));
        return Found::none;
    }

  private:
    static std::uint64_t key(const solver::Position &position) {
        return std::uint64_t{position.gone} | std::uint64_t(position.stockcount) << 28 |
               std::uint64_t(position.topcard) << 33 | std::uint64_t(position.chain) << 39;
    }

    solver::Solver &solver;
    const SharedBudget &budget;
    std::unordered_set<std::uint64_t> tried;
};

// Of the lines that earn as much as `best`, a proven best line, one that clears, else `best`;
// none when the budget ran out before that was known.
std::optional<solver::BestLine> preferClearing(solver::Solver &solver,
                                               const solver::Position &position,
                                               const solver::BestLine &best,
                                               const SharedBudget &budget) {
    if (best.clears)
        return best;
    solver::Line line;
    switch (ClearingTie(solver, budget).find(position, best.score, line)) {
    case ClearingTie::Found::clearing: {
        solver::BestLine clearing = best;
        clearing.line = std::move(line);
        clearing.clears = true;
        return clearing;
    }
    case ClearingTie::Found::none:
        return best;
    case ClearingTie::Found::outOfBudget:
        break;
    }
    return std::nullopt;
}

bool samePosition(const solver::Position &a, const solver::Position &b) {
    // The top card means nothing until the first draw.
    const bool sameTop = a.stockcount == stockSize || a.topcard == b.topcard;
    return a.rank == b.rank && a.gone == b.gone && a.stockcount == b.stockcount && sameTop &&
           a.chain == b.chain;
}

} // namespace

std::optional<DealBest> solveDeal(solver::Solver &solver, const solver::Position &first,
                                  const solver::Budget &budget) {
    const SharedBudget shared(budget);
    const std::optional<solver::BestLine> best = provenBestLine(solver, first, shared);
    if (!best)
        return std::nullopt;
    if (best->clears)
        return DealBest{*best, true};
    // The best line may leave a peak standing where a line that earns less clears them all.
    const std::optional<solver::Budget> left = shared.left();
    if (!left)
        return std::nullopt;
    const solver::Clearing clearing = solver::clearingLine(first, *left);
    if (!clearing.proven)
        return std::nullopt;
    if (!clearing.clearable)
        return DealBest{*best, false};
    const std::optional<solver::BestLine> preferred = preferClearing(solver, first, *best, shared);
    if (!preferred)
        return std::nullopt;
    return DealBest{*preferred, true};
}

solver::BestLine bestLineClearingFirst(solver::Solver &solver, const solver::Position &position,
                                       const solver::Budget &budget) {
    const SharedBudget shared(budget);
    const solver::BestLine best = solver.bestLine(position, budget);
    if (!best.proven)
        return best;
    return preferClearing(solver, position, best, shared).value_or(best);
}

std::optional<solver::Move> nextOnLine(const solver::Position &first, const solver::Line &line,
                                       const solver::Position &position) {
    solver::Position along = first;
    for (const solver::Move move : line) {
        if (samePosition(along, position))
            return move;
        along.apply(move);
    }
    return std::nullopt;
}
