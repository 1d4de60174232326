#pragma once

#include "play/position.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>

namespace solver {

// Zeroed memory from the system: a large table comes in fresh pages that are zero already, so
// neither making nor growing one clears them by hand, and pages never touched cost nothing.
struct FreeZeroed {
    void operator()(void *memory) const { std::free(memory); }
};
template <typename Word> using Zeroed = std::unique_ptr<Word[], FreeZeroed>;

template <typename Word> Zeroed<Word> zeroed(std::size_t count) {
    auto *words = static_cast<Word *>(std::calloc(count, sizeof(Word)));
    if (!words)
        throw std::bad_alloc();
    return Zeroed<Word>(words);
}

// An open-addressing table of positions, each with a value and a move packed beside its key in
// one word: a million positions take 16 MB at most. A key is any number of 32 bits but 0. A
// value is either exact, or only an upper bound when the search of the position was cut off
// because it could not beat a line found elsewhere.
class StateTable {
  public:
    struct Found {
        int value;
        Move move;
        bool exact;
    };

    // Room for 2^`sizeBits` / 2 positions before the table grows.
    explicit StateTable(int sizeBits)
        : capacity(std::size_t{1} << sizeBits), shift(64 - sizeBits),
          words(zeroed<std::uint64_t>(capacity)) {}

    std::optional<Found> find(std::uint32_t key) const {
        for (std::size_t i = indexOf(key);; i = (i + 1) & (capacity - 1)) {
            const std::uint64_t word = words[i];
            if (word == 0)
                return std::nullopt;
            if (std::uint32_t(word) == key)
                return Found{int((word >> 32) & 0x3ff) - valueOffset,
                             Move{int((word >> 42) & 0x1f)}, bool(word >> 63)};
        }
    }

    // Starts loading the slot where a position's search begins, so that several lookups can
    // wait for memory at once.
    void prefetch(std::uint32_t key) const { __builtin_prefetch(&words[indexOf(key)]); }

    // Enters a position or replaces what was known of it.
    void store(std::uint32_t key, int value, Move move, bool exact) {
        if (2 * (count + 1) > capacity)
            grow();
        const std::uint64_t word = key | std::uint64_t(value + valueOffset) << 32 |
                                   std::uint64_t(move.slot) << 42 | std::uint64_t(exact) << 63;
        std::size_t i = indexOf(key);
        while (words[i] != 0 && std::uint32_t(words[i]) != key)
            i = (i + 1) & (capacity - 1);
        count += words[i] == 0 ? 1 : 0;
        words[i] = word;
    }

  private:
    // Values lie between -120 (every stock card drawn for nothing) and 466 (every table card in
    // one run, with all three bonuses).
    static constexpr int valueOffset = 128;

    std::size_t indexOf(std::uint32_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
    }

    void place(std::uint64_t word) {
        std::size_t i = indexOf(std::uint32_t(word));
        while (words[i] != 0)
            i = (i + 1) & (capacity - 1);
        words[i] = word;
    }

    void grow() {
        Zeroed<std::uint64_t> old = zeroed<std::uint64_t>(capacity * 2);
        old.swap(words);
        const std::size_t oldCapacity = capacity;
        capacity *= 2;
        --shift;
        for (std::size_t i = 0; i < oldCapacity; ++i)
            if (old[i] != 0)
                place(old[i]);
    }

    std::size_t capacity;
    int shift;
    std::size_t count = 0;
    Zeroed<std::uint64_t> words;
};

} // namespace solver
