#pragma once

#include "table/cards.h"

#include <array>
#include <cstdint>
#include <vector>

// Every set of table slots that can have gone in some deal, numbered once: a slot goes only after
// both its covers, so of the 2^28 sets just 22,932 arise. A search keeps the number of its set and
// finds there what it would otherwise work out at every step: the free slots, the set after each
// of them goes, how many cards are left.
namespace solver {

// The number of slots in a set, without the processor's own count, which not every machine the
// game runs on has.
constexpr int slotCount(std::uint32_t set) {
    set = set - ((set >> 1) & 0x55555555u);
    set = (set & 0x33333333u) + ((set >> 2) & 0x33333333u);
    return int((((set + (set >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24);
}

class TableMasks {
  public:
    static constexpr int noMask = -1;

    static const TableMasks &instance();

    int count() const { return int(sets.size()); }
    // The number of a set of gone slots, or noMask when no deal leaves that set.
    int idOf(std::uint32_t gone) const;

    std::uint32_t gone(int id) const { return sets[id]; }
    // The slots left whose covers have both gone: the cards face up.
    std::uint32_t free(int id) const { return entries[id].free; }
    int left(int id) const { return entries[id].left; }
    // The set once the free card of `slot` has gone too.
    int after(int id, int slot) const {
        const Entry &entry = entries[id];
        return entry.children[slotCount(entry.free & ((std::uint32_t{1} << (slot - 1)) - 1))];
    }
    // Starts loading what a step reads of a set, so that several sets can wait for memory at once.
    void prefetch(int id) const { __builtin_prefetch(&entries[id]); }

  private:
    TableMasks();

    // No set has more free slots than this.
    static constexpr int mostFree = 10;
    // What a step of a search reads of a set, in half a cache line, so that all of them fit in
    // the memory closest to a processor.
    struct alignas(32) Entry {
        std::uint32_t free;
        std::array<std::uint16_t, mostFree> children; // by free slot, the lowest first
        std::uint8_t left;
    };
    std::vector<std::uint32_t> sets; // the gone slots by number, in increasing order
    std::vector<Entry> entries;      // by number
};

} // namespace solver
