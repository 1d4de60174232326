#pragma once

#include "table/cards.h"
#include "table/shuffle.h"

#include <array>
#include <cstdint>
#include <vector>

// A deal as the solver sees it: the ranks the controls hold (suits never matter to a move), which
// table slots have gone to the waste, the stock, the top waste card and the chain. The rules are
// those of a click in the running game, without the test switch that lets any card go.
namespace solver {

// One step of a line: play the free card of table slot 1..28, or turn the top stock card.
struct Move {
    int slot = 0; // 0 draws from the stock

    static constexpr Move draw() { return Move{0}; }
    static constexpr Move play(int slot) { return Move{slot}; }
    constexpr bool isDraw() const { return slot == 0; }
    bool operator==(const Move &) const = default;
};

using Line = std::vector<Move>;

constexpr std::uint32_t slotBit(int slot) {
    return std::uint32_t{1} << (slot - 1);
}
constexpr std::uint32_t allTableSlots = (std::uint32_t{1} << tableCardCount) - 1;
constexpr std::uint32_t peakTopSlots = slotBit(1) | slotBit(2) | slotBit(3);

struct Position {
    // Element n: the rank of the card control n holds (1 two ... 13 ace); element 0 is unused.
    std::array<std::uint8_t, cardCount + 1> rank{};
    std::uint32_t gone = 0; // slotBit(n): table slot n went to the waste
    int stockcount = stockSize;
    // The control on top of the waste: a table slot that went, or the stock card turned last,
    // control 29 + stockcount. Meaningless while nothing has been turned.
    int topcard = 0;
    int chain = 1; // what the next table card played earns

    // The first position of a deal: control n holds card number deal[n - 1].
    static Position ofDeal(const DealNumbers &deal);

    // The deal is over once the third peak top went or the last stock card was turned.
    bool over() const { return stockcount == 0 || (gone & peakTopSlots) == peakTopSlots; }
    int topsdone() const;
    int tableCardsLeft() const;
    // A table card lies face up once both cards that cover it have gone.
    bool isFree(int slot) const;
    // A free card goes onto the waste when its rank neighbours the top card's, and only once a
    // card has been turned from the stock.
    bool canPlay(int slot) const;
    bool canDraw() const { return !over(); }
    bool isLegal(Move move) const { return move.isDraw() ? canDraw() : canPlay(move.slot); }
    // Makes a legal move and returns the points it earns: the chain for a table card, with 10, 20
    // and 30 more for the first, second and third peak top; minus 5 for a draw, which starts the
    // chain afresh.
    int apply(Move move);

    // Whether the position can arise in a deal: nothing gone before its covers, nothing played
    // before the first draw, a top card that is on the waste, a chain of at least 1.
    bool isSound() const;
    bool operator==(const Position &) const = default;
};

// The slots whose going frees a slot: its two covers, or none for the bottom row.
std::uint32_t coverMaskOf(int slot);

} // namespace solver
