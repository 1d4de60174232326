#pragma once

#include "table/gamestate.h"

#include <QList>

// The places a player can act on from the keyboard, named by their slot: a free face-up table
// card by its slot (the number of the control that lies there), the stock by `stockSlot`. The
// order is the one on the screen: the free cards from left to right, then the stock, which is
// the only place before the first deal. 0 names no place.
constexpr int noPlace = 0;

QList<int> focusPlaces(const TGameState &game);

enum class FocusStep { Left, Right, Up, Down, First, Last };

// Where one step of the focus leads from `current` (which need not be a place any more). Left
// and Right stop at the ends; Up goes from the stock to the table card nearest above it and
// Down from the table to the stock.
int movedFocus(const TGameState &game, int current, FocusStep step);

// The place the focus rests on after the game moved on: `current` while it is still a place,
// else the place nearest to where it lay, a table card before the stock.
int keptFocus(const TGameState &game, int current);
