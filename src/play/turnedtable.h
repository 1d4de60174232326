#pragma once

#include "play/tablemasks.h"
#include "play/zeroed.h"

#include <cstdint>

namespace solver {

// What a search knows of the positions right after a draw, one word for each set of gone slots
// and stock: there the chain is 1 and the top card is the one just turned, so the set and the
// stock say everything. A value is exact, with the set the best line's next run ends in, or only
// an upper bound. A deal's table takes 2.2 MB, in pages the system hands out as they are first
// touched.
class TurnedTable {
  public:
    struct Entry {
        bool known = false;
        bool exact = false;
        int value = 0;
        int end = 0; // TableMasks number
    };

    TurnedTable()
        : sets(std::size_t(TableMasks::instance().count())),
          words(zeroed<std::uint32_t>(sets * stockSize)) {}

    Entry at(int mask, int stock) const {
        const std::uint32_t word = wordAt(mask, stock);
        return Entry{bool(word >> 31), bool(word >> 30 & 1), int(word & 0x3ff) - valueOffset,
                     int(word >> 10 & 0x7fff)};
    }

    // Starts loading an entry, so that several lookups can wait for memory at once.
    void prefetch(int mask, int stock) const { __builtin_prefetch(&wordAt(mask, stock)); }

    void store(int mask, int stock, int value, int end, bool exact) {
        wordAt(mask, stock) = std::uint32_t{1} << 31 | std::uint32_t(exact) << 30 |
                              std::uint32_t(end) << 10 | std::uint32_t(value + valueOffset);
    }

  private:
    static constexpr int valueOffset = 128;

    // Stocks of 1 to 23 cards follow a draw. A search steps through the stocks in turn, so the
    // entries of one stock lie together, 92 kB of them.
    std::uint32_t &wordAt(int mask, int stock) const {
        return words[(std::size_t(stock) - 1) * sets + std::size_t(mask)];
    }

    std::size_t sets;
    Zeroed<std::uint32_t> words;
};

} // namespace solver
