#pragma once

#include <array>
#include <optional>
#include <utility>

// The card encoding, the slot numbering and the cover table: facts of the pack and the layout
// that hold whatever the widgets do.

constexpr int cardCount = 52;
constexpr int tableCardCount = 28;
constexpr int stockSize = 24;
// Three peaks, topped by slots 1, 2 and 3; the bottom row, slots 19 to 28, lies under all of them.
constexpr int peakCount = 3;
constexpr int firstBottomSlot = 19;
constexpr int stockSlot = 31;
constexpr int wasteSlot = 32;
constexpr int cardWidth = 71;
constexpr int cardHeight = 96;

// Suit 1 hearts, 2 diamonds, 3 clubs, 4 spades.
constexpr int suitOfNumber(int number) {
    return (number - 1) / 13 + 1;
}
// Rank 1 two ... 9 ten, 10 jack, 11 queen, 12 king, 13 ace.
constexpr int rankOfNumber(int number) {
    return number % 13 + 1;
}
// The store numbers a face picture by rank + 1: 2..10 the pips, 11..13 the figures, 14 the ace.
constexpr int pictureOfRank(int rank) {
    return rank + 1;
}

// Two ranks are neighbours when they differ by one, or when they are the ace and the two.
constexpr bool ranksAdjacent(int a, int b) {
    const int d = a > b ? a - b : b - a;
    return d == 1 || d == 12;
}

// The two slots of the row below that cover a slot of rows 1 to 3; nothing covers row 4.
std::optional<std::pair<int, int>> coversOf(int slot);

// The slots that a slot of rows 2 to 4 covers, the left one on the screen first; each with the
// other slot that covers it.
struct CoveredSlot {
    int covered;
    int otherCover;
};
std::array<std::optional<CoveredSlot>, 2> coveredBy(int slot);

// The position of a slot on the table panel (slots 0, 1..28, 31, 32).
struct SlotPosition {
    int left;
    int top;
};
// The stock lies over the stock image, which shares its place.
constexpr SlotPosition stockPosition{250, 250};
std::optional<SlotPosition> slotPosition(int slot);
