#pragma once

#include "table/gamestate.h"

// The player's inputs to a game as a test gives them: model calls for a game with no window,
// clicks and menu items for one in its window. A test written against these runs on both.
class TableInputs {
  public:
    virtual ~TableInputs() = default;

    virtual const TGameState &gameState() const = 0;
    virtual TSettings &gameSettings() = 0;
    virtual void newGame() = 0;
    virtual void clickCard(int n) = 0;
    virtual void clickStock() = 0;
    virtual void clickTable() = 0;
    virtual void clickStockImage() = 0;
    virtual void switchTestModeOn() = 0;
    virtual void togglePause() = 0;
};
