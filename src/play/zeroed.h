#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace solver {

// Zeroed memory from the system: a large table comes in fresh pages that are zero already, so no
// search clears one by hand, and pages it never touches cost nothing.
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

} // namespace solver
