#include "play/gameposition.h"

#include "table/gamestate.h"

namespace solver {

Position positionOf(const TGameState &game) {
    Position position;
    for (int n = 1; n <= cardCount; ++n)
        position.rank[n] = game.cardrec[n].rank;
    for (int slot = 1; slot <= tableCardCount; ++slot)
        if (game.cardrec[slot].state == stateWaste)
            position.gone |= slotBit(slot);
    position.stockcount = game.stockcount;
    // A new deal leaves the last deal's top card in place until the first draw.
    position.topcard = game.wastecount > 0 ? game.topcard : 0;
    position.chain = game.chain;
    return position;
}

} // namespace solver
