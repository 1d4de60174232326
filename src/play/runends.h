#pragma once

#include "play/searchstate.h"

#include <cstdint>
#include <vector>

namespace solver {

// Where the run going on in a position can end: every set of gone slots that some sequence of
// plays from it reaches, before the next draw. What a run earns depends on the set it ends in
// alone, whatever the order of its plays, since the chain grows by one a play and the peak
// bonuses by the number of tops gone; so a search need not tell apart the lines that end a run
// in the same set.
struct RunEnd {
    int mask;
    int points;  // the run's plays, and the draw after it unless the run cleared the peaks
    bool goesOn; // the deal goes on after the draw
};

class RunEnds {
  public:
    explicit RunEnds(const DealRanks &ranks);

    // Appends the run ends of `from` to `ends` and returns how many positions it stepped
    // through. The first end appended is the draw at once.
    int collect(const SearchState &from, std::vector<RunEnd> &ends);

    // The plays from `from` that end the run in `end`.
    Line pathTo(const SearchState &from, int end);

  private:
    // Marks a step of the run, and tells whether it was marked already in this call.
    bool markStep(const SearchState &at);
    void reset();
    bool walkTo(const SearchState &at, int end, Line &path);

    const DealRanks &ranks;
    // By mask number: the top ranks of the steps marked, and bit 15 for the end. A mark of an
    // earlier call carries an older stamp and counts as none, so no call clears them.
    struct Marks {
        std::uint32_t stamp = 0;
        std::uint32_t bits = 0;
    };
    static constexpr std::uint32_t endBit = 1u << 15;
    Marks &marksOf(int mask);

    std::vector<Marks> marks;
    std::uint32_t stamp = 0;
    // The steps a collect has yet to take, the next on top.
    struct Step {
        int mask;
        int top;
        int tops;
        int plays; // since the run began
    };
    std::vector<Step> toTake;
};

} // namespace solver
