#include "table/cards.h"

namespace {

// Row i, position m and peak k of rows 1 to 3 number their slots 3i(i-1)/2 + 3(m-1) + k.
constexpr int peakSlot(int row, int position, int peak) {
    return 3 * row * (row - 1) / 2 + 3 * (position - 1) + peak;
}

struct PeakCard {
    int row, position, peak;
};

constexpr std::optional<PeakCard> peakCardOf(int slot) {
    for (int row = 1; row <= 3; ++row)
        for (int position = 1; position <= row; ++position)
            for (int peak = 1; peak <= 3; ++peak)
                if (peakSlot(row, position, peak) == slot)
                    return PeakCard{row, position, peak};
    return std::nullopt;
}

// The column of a slot in units of half a card step, counted from the left end of row 4; a card
// is covered by the two cards of the next row one half step to either side of it.
constexpr int halfColumnOf(int slot) {
    if (slot >= firstBottomSlot)
        return 2 * (slot - firstBottomSlot);
    const PeakCard card = *peakCardOf(slot);
    return 6 * (card.peak - 1) + 2 * card.position + 2 - card.row;
}

constexpr int rowOf(int slot) {
    return slot >= firstBottomSlot ? 4 : peakCardOf(slot)->row;
}

constexpr int slotAt(int row, int halfColumn) {
    for (int slot = 1; slot <= 28; ++slot)
        if (rowOf(slot) == row && halfColumnOf(slot) == halfColumn)
            return slot;
    return 0;
}

} // namespace

std::optional<std::pair<int, int>> coversOf(int slot) {
    if (slot < 1 || slot > 18)
        return std::nullopt;
    const int row = rowOf(slot);
    const int column = halfColumnOf(slot);
    return std::pair{slotAt(row + 1, column - 1), slotAt(row + 1, column + 1)};
}

std::array<std::optional<CoveredSlot>, 2> coveredBy(int slot) {
    std::array<std::optional<CoveredSlot>, 2> result;
    if (slot < 4 || slot > 28)
        return result;
    const int row = rowOf(slot);
    const int column = halfColumnOf(slot);
    int found = 0;
    for (const int side : {-1, +1}) {
        const int covered = slotAt(row - 1, column + side);
        if (covered == 0)
            continue;
        const auto covers = *coversOf(covered);
        result[found++] = CoveredSlot{covered, covers.first == slot ? covers.second : covers.first};
    }
    return result;
}

std::optional<SlotPosition> slotPosition(int slot) {
    if (slot == 0)
        return SlotPosition{10, 10};
    if (slot == stockSlot)
        return stockPosition;
    if (slot == wasteSlot)
        return SlotPosition{500, 250};
    // Neighbours in a row are one card step (74 pixels, two half columns) apart and the rows 40
    // pixels, so each card lies half under each of the two cards that cover it.
    if (slot >= 1 && slot <= 28)
        return SlotPosition{3 + 37 * halfColumnOf(slot), 40 * rowOf(slot) - 30};
    return std::nullopt;
}
