#pragma once

#include "play/position.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

// The best line of a deal: from any position, the moves that earn the most points until the
// deal ends, and whether the three peaks can be cleared at all. The clock is left out; so is
// giving up, since its penalty equals drawing the rest of the stock and playing nothing.
//
// The searches are free of any window, so a caller may run them on a worker thread. A budget
// bounds them; when it runs out they report what they found so far.
namespace solver {

struct Budget {
    std::int64_t maxNodes = 0;                 // positions expanded; 0 sets no limit
    std::chrono::milliseconds timeLimit{0};    // wall time; 0 sets no limit
    const std::atomic<bool> *cancel = nullptr; // set by another thread to stop the search
};

struct BestLine {
    Line line;           // ends the deal: the third peak top played or the last stock card turned
    int score = 0;       // the points the line earns from the position on
    bool clears = false; // the line plays all three peak tops
    bool proven = false; // no line earns more; false when the budget ran out first
    std::int64_t nodes = 0;
};

// Solves the positions of one deal and keeps what it solved, so that later positions of the
// same deal cost little or nothing: after one finished search from a deal's first position, the
// positions of its best line are known, and of the others at least a bound on what they earn,
// which cuts their searches short. A search that the budget cut short keeps its finished part
// too, so asking again goes on where it stopped.
//
// One thread at a time may use a solver; a position of another deal makes it start afresh.
class Solver {
  public:
    Solver();
    ~Solver();
    Solver(const Solver &) = delete;
    Solver &operator=(const Solver &) = delete;

    // The line with the highest score. Exact when `proven`; otherwise the best line found before
    // the budget ran out, which is never empty while the deal is running. An unsound position
    // gets no line and is never proven.
    BestLine bestLine(const Position &position, const Budget &budget = {});

  private:
    struct Known;
    std::unique_ptr<Known> known;
};

// The same, for a single question.
BestLine bestLine(const Position &position, const Budget &budget = {});

struct Clearing {
    bool clearable = false;
    bool proven = false; // false: the budget ran out before a clearing line or the proof of none
    Line line;           // a line that clears, when clearable
    std::int64_t nodes = 0;
};

// Whether some line plays all three peak tops, whatever it scores: a quicker question than the
// best line, since the chain does not matter to it and the search stops at the first such line.
Clearing clearingLine(const Position &position, const Budget &budget = {});

} // namespace solver
