#pragma once

#include <QHash>
#include <QLatin1StringView>
#include <QString>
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
    qint64 undosTaken = 0; // moves taken back

    bool operator==(const TPlayerStats &) const = default;
};

using TStatistics = QHash<QString, TPlayerStats>;

// A count as the file names it, and how two games' counts of it come together: a sum grows by
// what each game added, a best is the higher of the two.
struct TStatField {
    QLatin1StringView name;
    qint64 TPlayerStats::*count;
    bool best = false;
    bool mayBeNegative = false; // a score, which a deal of draws alone takes below nought
};

// The largest count the file holds, and the lowest best score: far beyond any player, well
// within what the file's numbers hold exactly.
constexpr qint64 mostStatCount = 1'000'000'000'000'000;

inline constexpr TStatField statFields[] = {
    {QLatin1StringView("dealsPlayed"), &TPlayerStats::dealsPlayed},
    {QLatin1StringView("dealsCleared"), &TPlayerStats::dealsCleared},
    {QLatin1StringView("peaksCleared"), &TPlayerStats::peaksCleared},
    {QLatin1StringView("bestDealScore"), &TPlayerStats::bestDealScore, true, true},
    {QLatin1StringView("longestChain"), &TPlayerStats::longestChain, true},
    {QLatin1StringView("bestReached"), &TPlayerStats::bestReached},
    {QLatin1StringView("hintsTaken"), &TPlayerStats::hintsTaken},
    {QLatin1StringView("undosTaken"), &TPlayerStats::undosTaken},
};

// The file beside the settings file, in the same folder. Only a regular file (or a link to one)
// is read or replaced there.
//
// Several games may play at once, each counting in memory from what it read at its start. So a
// write adds what this game counted since its last write (or its read) to what the file then
// holds, under the lock file "….lock" beside it, and a best becomes the higher of the two: the
// counts of another game survive. A player whom this game removed since its last write is
// removed from the file. A damaged file is read as far as its last whole player; the write that
// replaces it first keeps it whole beside it, as "….damaged", or "….damaged.1" and on when that
// name is taken.
//
// The file is written on a thread of its own (see saveStatisticsLater), and everything here
// waits for the writes asked for before it: a read sees the latest counts, and a write made now
// is never undone by an older one that was still waiting.
QString statisticsPath();
// What the file holds; this game's counts start from it.
TStatistics loadStatistics();
// Stores this game's counts into the file as above; false when the folder or the file cannot be
// written, or the file would grow beyond what a read takes whole. The counts not stored are
// added by the next write that succeeds.
bool saveStatistics(const TStatistics &statistics);
// The same without waiting for the disk. When the write fails, `failed` is called on the
// thread of `receiver`, which settles the writes before it is destroyed.
void saveStatisticsLater(const TStatistics &statistics, QObject *receiver,
                         std::function<void()> failed);
// Waits until the file holds what was last asked of it.
void settleStatistics();
