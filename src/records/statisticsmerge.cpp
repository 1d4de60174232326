#include "records/statisticsmerge.h"

#include <algorithm>

namespace {

TPlayerStats merged(const TPlayerStats &stored, const TPlayerStats &before,
                    const TPlayerStats &now) {
    TPlayerStats result = stored;
    // The file's first deal of a player sets the best, which may well be below nought.
    const bool firstDeals = stored.dealsPlayed == 0;
    const bool played = now.dealsPlayed != before.dealsPlayed;
    for (const TStatField &field : statFields) {
        const qint64 own = now.*field.count;
        qint64 &count = result.*field.count;
        if (!field.best)
            count = std::clamp(count + own - before.*field.count, qint64(0), mostStatCount);
        else if (played || own != before.*field.count)
            count = firstDeals ? own : std::max(count, own);
    }
    return result;
}

} // namespace

TStatistics mergeStatistics(const TStatistics &stored, const TStatistics &before,
                            const TStatistics &now) {
    TStatistics result = stored;
    for (auto player = before.cbegin(); player != before.cend(); ++player)
        if (!now.contains(player.key()))
            result.remove(player.key());
    for (auto player = now.cbegin(); player != now.cend(); ++player) {
        const auto old = before.constFind(player.key());
        // Unchanged here, the player is what the file says: maybe removed by another game.
        if (old != before.cend() && *old == player.value())
            continue;
        result[player.key()] = merged(stored.value(player.key()),
                                      old == before.cend() ? TPlayerStats{} : *old, player.value());
    }
    return result;
}
