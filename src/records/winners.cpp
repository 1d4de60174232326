/*
 * Keeps the table of best results in order and moves it to and from the store. A table read is
 * sorted once by putinorder; after that insertwinner keeps the order with a single pass, which
 * works only if places 1 to 4 are already sorted.
 */
#include "records/winners.h"

#include "records/storelayout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool qualifies(const TWinners &table, qint32 points) {
    // An empty fifth place holds emptyScore, which would let negative results in, so 0 stands in
    // for it.
    const qint32 threshold =
        table.winname[winnerPlaces].isEmpty() ? 0 : table.winscore[winnerPlaces];
    return points >= threshold && points != 0;
}

void insertwinner(TWinners &table, qint32 score, const QString &name) {
    table.winname[winnerPlaces] = name;
    table.winscore[winnerPlaces] = score;
    // With 90, 70, 50, 30 and a new 70 in place 5, the new one passes 30 and 50 and stops below
    // the old 70, at place 3, because equal scores do not swap.
    for (int j = winnerPlaces - 1; j >= 1; --j) {
        if (table.winscore[j] < table.winscore[j + 1]) {
            std::swap(table.winscore[j], table.winscore[j + 1]);
            std::swap(table.winname[j], table.winname[j + 1]);
        }
    }
}

void putinorder(TWinners &table) {
    struct Entry {
        QString name;
        qint32 score;
    };
    std::array<Entry, winnerPlaces> entries;
    for (int n = 1; n <= winnerPlaces; ++n)
        entries[n - 1] = {table.winname[n], table.winscore[n]};
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // The name decides before the score, so a named place with a negative score still comes
        // before an empty one.
        if (a.name.isEmpty() != b.name.isEmpty())
            return b.name.isEmpty();
        return a.score > b.score;
    });
    for (int n = 1; n <= winnerPlaces; ++n) {
        table.winname[n] = entries[n - 1].name;
        table.winscore[n] = entries[n - 1].score;
    }
}

QString nameKey(int place) {
    return u"Name"_s + QString::number(place);
}

QString scoreKey(int place) {
    return u"Score"_s + QString::number(place);
}

TWinners readwinners() {
    using namespace records;
    TWinners table;
    platform::TRegIniFile reg(productKey, productLayout());
    for (int n = 1; n <= winnerPlaces; ++n)
        table.winname[n] = readText(reg, storedValue(winnersSection, nameKey(n)));
    for (int n = 1; n <= winnerPlaces; ++n) {
        table.winscore[n] = readNumber(reg, storedValue(winnersSection, scoreKey(n)));
        // insertwinner compares scores alone: a number left beside an empty name would hold a
        // lower new result beneath an empty place.
        if (table.winname[n].isEmpty())
            table.winscore[n] = emptyScore;
    }
    reg.Free();
    putinorder(table);
    return table;
}

void writewinners(const TWinners &table) {
    using namespace records;
    platform::TRegIniFile reg(productKey, productLayout());
    // Empty places are written too, so that they replace whatever the store held there.
    for (int n = winnerPlaces; n >= 1; --n) {
        reg.WriteString(winnersSection, nameKey(n), table.winname[n]);
        writeNumber(reg, storedValue(winnersSection, scoreKey(n)), table.winscore[n]);
    }
    reg.Free();
}
