#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>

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
QString statisticsPath();
TStatistics loadStatistics();
// Written whole or not at all; false when the folder or the file cannot be written.
bool saveStatistics(const TStatistics &statistics);
