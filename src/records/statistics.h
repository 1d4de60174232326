#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>

class QObject;

// What the game counts for each player over all runs.
struct TPlayerStats {
    qint64 dealsPlayed = 0;
    qint64 dealsCleared = 0;
    qint64 peaksCleared = 0;
    qint64 bestDealScore = 0;
    qint64 longestChain = 0;
    qint64 bestReached = 0; // deals in which the player earned the most the deal allowed
    qint64 hintsTaken = 0;

    bool operator==(const TPlayerStats &) const = default;
};

using TStatistics = QHash<QString, TPlayerStats>;

// The statistics file as text. Reading is lenient: a damaged file yields whatever players and
// counts can still be read, and nothing at all for what cannot; it never fails.
QByteArray statisticsToJson(const TStatistics &statistics);
// `whole` tells whether the text was read whole (an empty text is).
TStatistics statisticsFromJson(const QByteArray &text, bool *whole = nullptr);

// The file beside the settings file, in the same folder. Only a regular file (or a link to one)
// is read or replaced there; a damaged file is read as far as it goes and kept aside, beside it
// as "….damaged", before the next write replaces it.
//
// The file is written on a thread of its own (see saveStatisticsLater), and everything here
// waits for the writes asked for before it: a read sees the latest counts, and a write made now
// is never undone by an older one that was still waiting.
QString statisticsPath();
TStatistics loadStatistics();
// Written whole or not at all; false when the folder or the file cannot be written.
bool saveStatistics(const TStatistics &statistics);
// The same without waiting for the disk. When the write fails, `failed` is called on the
// thread of `receiver`, which settles the writes before it is destroyed.
void saveStatisticsLater(const TStatistics &statistics, QObject *receiver,
                         std::function<void()> failed);
// Waits until the file holds what was last asked of it.
void settleStatistics();
