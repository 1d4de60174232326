#pragma once

#include "play/solver.h"

#include <optional>

// What a deal allowed: the most its moves could earn, along a line that clears the three peaks
// wherever one earns as much, and whether any line clears them, whatever it earns.
struct DealBest {
    solver::BestLine best;
    bool clearable = false;
};

// The whole answer for a deal's first position, or none when the budget ran out before it.
std::optional<DealBest> solveDeal(solver::Solver &solver, const solver::Position &first,
                                  const solver::Budget &budget = {});

// The best line from `position`, and of the lines that earn as much one that clears the three
// peaks where the budget allows finding it. The budget's time limit covers both searches.
solver::BestLine bestLineClearingFirst(solver::Solver &solver, const solver::Position &position,
                                       const solver::Budget &budget = {});

// The move that follows `position` on `line`, which starts at `first`; none when the line does
// not pass through it or ends there.
std::optional<solver::Move> nextOnLine(const solver::Position &first, const solver::Line &line,
                                       const solver::Position &position);
