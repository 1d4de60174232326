/*
 * Turns a time of day into a deal: the time becomes a seed, the seed 52 keys, and the keys their
 * ranks. The same millisecond of the day gives the same deal.
 */
#include "table/shuffle.h"

#include <algorithm>

std::uint32_t seedFromTime(const QTime &time) {
    // The largest result, for 23:59:59.999, is 86399999, well within 32 bits.
    return ((static_cast<std::uint32_t>(time.hour()) * 60 + time.minute()) * 60 + time.second()) *
               1000 +
           time.msec();
}

ShuffleKeys keysFromSeed(std::uint32_t seed) {
    ShuffleKeys keys{};
    for (double &key : keys) {
        seed = nextSeed(seed);
        // A double holds all 32 bits of the state, so no two successive keys collide.
        key = static_cast<double>(seed) / 4294967296.0;
    }
    return keys;
}

DealNumbers numbersFromKeys(const ShuffleKeys &keys) {
    // A copy is sorted, because keys must stay in record order for the lookup below.
    ShuffleKeys sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    DealNumbers numbers{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys 0.7, 0.2, 0.5 would give 3, 1, 2.
        const auto position = std::lower_bound(sorted.begin(), sorted.end(), keys[i]);
        numbers[i] = static_cast<int>(position - sorted.begin()) + 1;
    }
    return numbers;
}

DealNumbers dealFromTime(const QTime &time) {
    return numbersFromKeys(keysFromSeed(seedFromTime(time)));
}
