#pragma once

#include "play/position.h"
#include "play/tablemasks.h"
#include "table/gamestate.h"

#include <array>
#include <cstdint>

// A position as the searches step through it: the number of its set of gone slots in place of
// the set, and the top card's rank in place of the card, since moves and points depend on the
// rank alone; positions that differ only in which card of a rank lies on top are one.
namespace solver {

// The waste top's rank before anything has been turned: no card neighbours it.
constexpr int noTop = 0;

struct SearchState {
    int mask = 0; // TableMasks number of the gone slots
    int stock = stockSize;
    int top = noTop; // rank
    int chain = 1;
    int tops = 0; // peak tops gone

    bool over() const { return stock == 0 || tops == peakCount; }
};

// The facts of one deal that the moves need, as masks by rank.
class DealRanks {
  public:
    explicit DealRanks(const Position &deal);

    int rankOf(int control) const { return rank[control]; }
    // The table slots whose ranks neighbour `top`; none for noTop.
    std::uint32_t neighboursOf(int top) const { return neighbours[top]; }
    // The free slots that fit on the waste.
    std::uint32_t plays(const SearchState &state) const {
        return masks.free(state.mask) & neighbours[state.top];
    }

    SearchState stateOf(const Position &position) const;

    // Makes a legal move and returns the points it earns, as Position::apply does.
    int apply(SearchState &state, Move move) const {
        if (move.isDraw()) {
            state.top = rank[tableCardCount + state.stock];
            --state.stock;
            state.chain = 1;
            return -drawCost;
        }
        int points = state.chain++;
        state.mask = masks.after(state.mask, move.slot);
        state.top = rank[move.slot];
        if (move.slot <= peakCount)
            points += peakBonusStep * ++state.tops;
        return points;
    }

    const TableMasks &masks = TableMasks::instance();

  private:
    std::array<std::uint8_t, cardCount + 1> rank{};
    std::array<std::uint32_t, 14> neighbours{}; // by rank
};

// At most 28 plays and a draw.
struct Moves {
    std::array<Move, tableCardCount + 1> list;
    int count = 0;

    const Move *begin() const { return list.data(); }
    const Move *end() const { return list.data() + count; }
};

// The plays first, those that more free cards could follow at once before the others, so that
// the first lines found are good ones; then the draw.
Moves orderedMoves(const DealRanks &deal, const SearchState &state);

} // namespace solver
