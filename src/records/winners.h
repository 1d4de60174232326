#pragma once

#include <QString>
#include <array>

constexpr int winnerPlaces = 5;
// The score of an empty place; it sorts below every real score.
constexpr qint32 emptyScore = -1000000;

// The five best results, place 1 the best; element 0 belongs to no place. An empty place has an
// empty name and the score emptyScore.
struct TWinners {
    std::array<QString, winnerPlaces + 1> winname;
    std::array<qint32, winnerPlaces + 1> winscore{0,          emptyScore, emptyScore,
                                                  emptyScore, emptyScore, emptyScore};
};

// Whether a result enters the table: at least the fifth place's score (0 while that place is
// empty), and never a result of 0.
bool qualifies(const TWinners &table, qint32 points);
// Puts a result into place 5 and lets it rise above every lower score; an older equal score
// keeps the better place.
void insertwinner(TWinners &table, qint32 score, const QString &name);
// Orders a table read from a hand-edited store: named places by descending score, the empty
// ones after them. Places with equal scores keep their order.
void putinorder(TWinners &table);

// The stored value names of a place.
QString nameKey(int place);
QString scoreKey(int place);

// The table as the store's section "Winners" holds it, put in order; a place without a name is
// empty whatever its score.
TWinners readwinners();
// Throws platform::StoreError when the table cannot be stored; the stored one then stays.
void writewinners(const TWinners &table);
