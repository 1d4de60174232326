#include "play/tablemasks.h"

#include "play/position.h"
#include "table/cards.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace solver {

namespace {

// Taken from the layout once, rather than from the solver's cover masks, which a set of masks
// made while the program starts might find not made yet.
using CoverMasks = std::array<std::uint32_t, tableCardCount + 1>;

CoverMasks coverMasks() {
    CoverMasks masks{};
    for (int slot = 1; slot <= tableCardCount; ++slot)
        if (const auto covers = coversOf(slot))
            masks[slot] = slotBit(covers->first) | slotBit(covers->second);
    return masks;
}

std::uint32_t freeSlotsOf(const CoverMasks &covers, std::uint32_t gone) {
    std::uint32_t free = 0;
    for (int slot = 1; slot <= tableCardCount; ++slot)
        if ((gone & covers[slot]) == covers[slot])
            free |= slotBit(slot);
    return free & ~gone;
}

// Every set reachable from the empty one by taking free slots away, in increasing order.
std::vector<std::uint32_t> reachableSets(const CoverMasks &covers) {
    std::vector<std::uint32_t> sets{0};
    std::vector<std::uint32_t> next;
    std::vector<std::uint32_t> row{0};
    // All sets of n gone slots come from the sets of n - 1.
    for (int gone = 1; gone <= tableCardCount; ++gone) {
        next.clear();
        for (const std::uint32_t set : row)
            for (std::uint32_t free = freeSlotsOf(covers, set); free; free &= free - 1)
                next.push_back(set | (free & -free));
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        sets.insert(sets.end(), next.begin(), next.end());
        row.swap(next);
    }
    std::sort(sets.begin(), sets.end());
    return sets;
}

} // namespace

const TableMasks &TableMasks::instance() {
    static const TableMasks masks;
    return masks;
}

TableMasks::TableMasks() {
    const CoverMasks covers = coverMasks();
    sets = reachableSets(covers);
    entries.resize(sets.size());
    for (int id = 0; id < count(); ++id) {
        Entry &entry = entries[id];
        entry.free = freeSlotsOf(covers, sets[id]);
        entry.left = std::uint8_t(tableCardCount - std::popcount(sets[id]));
        entry.children.fill(0);
        if (std::popcount(entry.free) > mostFree)
            throw std::logic_error("a set of gone slots frees more slots than its entry holds");
        int child = 0;
        for (std::uint32_t free = entry.free; free; free &= free - 1) {
            const int slot = std::countr_zero(free) + 1;
            entry.children[child++] = std::uint16_t(idOf(sets[id] | slotBit(slot)));
        }
    }
}

int TableMasks::idOf(std::uint32_t gone) const {
    const auto found = std::lower_bound(sets.begin(), sets.end(), gone);
    return found != sets.end() && *found == gone ? int(found - sets.begin()) : noMask;
}

} // namespace solver
