#pragma once

#include "play/solver.h"

#include <chrono>
#include <cstdint>

namespace solver {

// Counts expanded positions and tells when the budget is spent; the clock and the cancel flag
// are read at the first position and then once in 1024 only, as reading them costs more than a
// position.
class SearchMeter {
  public:
    explicit SearchMeter(const Budget &budget)
        : budget(budget), deadline(std::chrono::steady_clock::now() + budget.timeLimit) {}

    // Counts `expanded` more positions.
    bool spent(std::int64_t expanded = 1) {
        nodes += expanded;
        if (budget.maxNodes > 0 && nodes > budget.maxNodes)
            return true;
        if (nodes < nextCheck)
            return false;
        nextCheck = nodes + 1024;
        if (budget.cancel && budget.cancel->load(std::memory_order_relaxed))
            return true;
        return budget.timeLimit.count() > 0 && std::chrono::steady_clock::now() >= deadline;
    }

    std::int64_t nodes = 0;

  private:
    std::int64_t nextCheck = 0;
    Budget budget;
    std::chrono::steady_clock::time_point deadline;
};

} // namespace solver
