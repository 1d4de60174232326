#pragma once

#include "table/gamestate.h"

#include <vector>

// The positions the running deal went through, from its first one, one per move. Undo steps
// back through them and redo forward again, until a new move drops the moves undone.
//
// Going back or forth puts back what a move changes: the cards, the stock and the waste, the
// score with its chain and peak tops, and the longest chain of the deal. The clock is not turned
// back: what it took in the meantime stays taken, and the settings stay as they are.
class TUndoHistory {
  public:
    void start(const TGameState &game);
    void moved(const TGameState &game);

    bool canUndo() const { return at > 0; }
    bool canRedo() const { return at + 1 < positions.size(); }
    // Puts the position before the last move back, or the one after the move undone last.
    void undo(TGameState &game) { restore(game, positions[--at]); }
    void redo(TGameState &game) { restore(game, positions[++at]); }

  private:
    static void restore(TGameState &game, const TGameState &position);

    std::vector<TGameState> positions;
    std::size_t at = 0;
};
