/*
 * Plays the rules on a bare deal, with the table kept as a bit mask: a play sets one bit, and
 * whether a card is free is worked out from the mask. The cover table serves isFree and the
 * soundness check alike. apply does not test its move, so canPlay or canDraw must hold beforehand.
 */
#include "play/position.h"

#include "play/moverule.h"
#include "table/gamestate.h"

#include <bit>

namespace solver {

namespace {

// The bottom row keeps mask 0, which passes the cover test with nothing gone, so those cards start
// free.
const std::array<std::uint32_t, tableCardCount + 1> coverMasks = [] {
    std::array<std::uint32_t, tableCardCount + 1> masks{};
    for (int slot = 1; slot <= tableCardCount; ++slot)
        if (const auto covers = coversOf(slot))
            masks[slot] = slotBit(covers->first) | slotBit(covers->second);
    return masks;
}();

bool isPeakTop(int slot) {
    return slot >= 1 && slot <= peakCount;
}

// Every slot that went had both its covers gone before it.
bool goneInCoverOrder(std::uint32_t gone) {
    for (int slot = 1; slot <= tableCardCount; ++slot)
        if ((gone & slotBit(slot)) && (gone & coverMasks[slot]) != coverMasks[slot])
            return false;
    return true;
}

bool chainFitsTop(const Position &position) {
    // With 23 cards left, the last one turned is control 28 + 23 + 1 = 52.
    const int lastTurned = tableCardCount + position.stockcount + 1;
    if (position.topcard == lastTurned)
        return position.chain == 1;
    const bool tableTop = position.topcard >= 1 && position.topcard <= tableCardCount &&
                          (position.gone & slotBit(position.topcard));
    // Each play adds one to a chain that starts at 1, so five cards gone allow at most 6.
    return tableTop && position.chain >= 2 && position.chain <= 1 + std::popcount(position.gone);
}

} // namespace

std::uint32_t coverMaskOf(int slot) {
    return coverMasks[slot];
}

Position Position::ofDeal(const DealNumbers &deal) {
    Position position;
    for (int n = 1; n <= cardCount; ++n)
        position.rank[n] = static_cast<std::uint8_t>(rankOfNumber(deal[n - 1]));
    return position;
}

int Position::topsdone() const {
    return std::popcount(gone & peakTopSlots);
}

int Position::tableCardsLeft() const {
    return tableCardCount - std::popcount(gone);
}

bool Position::isFree(int slot) const {
    return !(gone & slotBit(slot)) && (gone & coverMasks[slot]) == coverMasks[slot];
}

// The range test must precede isFree, as slotBit(0) would shift by -1.
bool Position::canPlay(int slot) const {
    return !over() && slot >= 1 && slot <= tableCardCount && stockcount != stockSize &&
           isFree(slot) && fitsOnWaste(rank[slot], rank[topcard], false);
}

int Position::apply(Move move) {
    if (move.isDraw()) {
        chain = 1;
        topcard = tableCardCount + stockcount;
        --stockcount;
        return -drawCost;
    }
    int points = chain;
    ++chain;
    gone |= slotBit(move.slot);
    topcard = move.slot;
    // The slot is already in gone, so topsdone counts it: the second peak top at chain 4 earns 4 +
    // 20 = 24.
    if (isPeakTop(move.slot))
        points += peakBonusStep * topsdone();
    return points;
}

bool Position::isSound() const {
    for (int n = 1; n <= cardCount; ++n)
        if (rank[n] < 1 || rank[n] > 13)
            return false;
    if (stockcount < 0 || stockcount > stockSize || topcard < 0 || topcard > cardCount ||
        (gone & ~allTableSlots) || chain < 1 || !goneInCoverOrder(gone))
        return false;
    // topcard means nothing before the first draw, so it is not compared with the waste here.
    if (stockcount == stockSize)
        return gone == 0 && chain == 1;
    return chainFitsTop(*this);
}

} // namespace solver
