/*
 * Turns a deal into masks by rank and a position into the compact state the searches step through,
 * then orders that state's moves.
 */
#include "play/searchstate.h"

#include <bit>

namespace solver {

DealRanks::DealRanks(const Position &deal) : rank(deal.rank) {
    // Ranks start at 1, so the entry for noTop stays empty and nothing can be played before the
    // first draw.
    for (int slot = 1; slot <= tableCardCount; ++slot)
        for (int other = 1; other <= 13; ++other)
            if (ranksAdjacent(rank[slot], other))
                neighbours[other] |= slotBit(slot);
}

SearchState DealRanks::stateOf(const Position &position) const {
    SearchState state;
    state.mask = masks.idOf(position.gone);
    state.stock = position.stockcount;
    state.top = position.stockcount == stockSize ? noTop : rank[position.topcard];
    state.chain = position.chain;
    state.tops = position.topsdone();
    return state;
}

Moves orderedMoves(const DealRanks &deal, const SearchState &state) {
    const TableMasks &masks = deal.masks;
    Moves moves;
    std::array<int, tableCardCount + 1> followers{};
    for (std::uint32_t plays = deal.plays(state); plays; plays &= plays - 1) {
        const int slot = std::countr_zero(plays) + 1;
        const std::uint32_t next = masks.free(masks.after(state.mask, slot));
        const int count = slotCount(next & deal.neighboursOf(deal.rankOf(slot)));
        int i = moves.count++;
        // Only a strictly smaller count moves back, so ties keep slot order: counts 1, 3, 1 for
        // slots 2, 5, 9 give 5, 2, 9.
        for (; i > 0 && followers[i - 1] < count; --i) {
            followers[i] = followers[i - 1];
            moves.list[i] = moves.list[i - 1];
        }
        followers[i] = count;
        moves.list[i] = Move::play(slot);
    }
    // Added even when no card fits, so greedyLine can take the first move unchecked.
    moves.list[moves.count++] = Move::draw();
    return moves;
}

} // namespace solver
