#pragma once

#include "table/cards.h"

#include <QTime>
#include <array>
#include <cstdint>

// The shuffle by random keys: each of the 52 card records draws a key, and the ascending order
// of the keys fixes which card each record gets. The seed alone decides the deal.

using ShuffleKeys = std::array<double, cardCount>; // element i-1 belongs to record i
using DealNumbers = std::array<int, cardCount>;    // element i-1: the card number of record i

// The time of day in milliseconds since midnight.
std::uint32_t seedFromTime(const QTime &time);

// The 32-bit linear congruential generator: the next state from the current one.
constexpr std::uint32_t nextSeed(std::uint32_t seed) {
    return seed * 134775813u + 1u;
}

// 52 keys in [0, 1), each drawn after one step of the generator; never two equal.
ShuffleKeys keysFromSeed(std::uint32_t seed);

// Record i gets one more than the count of keys smaller than its own: a permutation of 1..52
// as long as the keys are distinct.
DealNumbers numbersFromKeys(const ShuffleKeys &keys);

DealNumbers dealFromTime(const QTime &time);
