#pragma once

#include "table/gamestate.h"

#include <QString>

// What assistive technology reads out for the table, in the language pack in force: the cards
// by name ("Seven of hearts") and state, the stock with its count, the waste with its top card.
// A card that shows its back is never named, so nothing reads out what the player cannot see.
namespace cardnames {

QString cardName(const TGameState &game, int card);
// The card's state on the table as the player sees it: face down, free, covered.
QString cardState(const TGameState &game, int card);
// "Stock, 12 cards", or an empty stock.
QString stockName(const TGameState &game);
// "Waste: seven of hearts", or empty while nothing lies on the waste.
QString wasteName(const TGameState &game);
// The same with `card` on top, as it comes there.
QString wasteName(const TGameState &game, int card);
// The status panels by what they show: "Score: $ 15"; the clock's own text, or "Time".
QString scoreName(const TGameState &game, const QString &shown);
QString timeName(const TGameState &game, const QString &shown);

// What a screen reader is told as it happens, where the screen shows it by no text of its own:
// "Turned face up: Ace of hearts", "Peak bonus: 20", the pause ("Pause") and its end
// ("Resumed"), the end of a deal, and a move taken back ("Move taken back") or made again.
QString turnedFaceUp(const TGameState &game, int card);
QString peakBonus(const TGameState &game, int bonus);
QString pauseName(const TGameState &game);
QString dealOver(const TGameState &game);
QString moveTakenBack(const TGameState &game);
QString moveMadeAgain(const TGameState &game);

} // namespace cardnames
