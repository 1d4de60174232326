#pragma once

#include "records/statistics.h"

// What the file is to hold when a game whose counts were `before` at its last write (or its
// read) and are `now` writes them into a file that holds `stored`: the sums grow by what the
// game added, a best is the higher one, and a player the game removed is removed.
TStatistics mergeStatistics(const TStatistics &stored, const TStatistics &before,
                            const TStatistics &now);
