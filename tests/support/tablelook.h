#pragma once

#include "support/play.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>

// What one picture control shows, as a player and the tests see it.
struct ControlLook {
    QRect geometry;
    bool hidden = false;
    qsizetype stacking = 0; // its place among the table's picture controls, from the bottom
    QImage picture;
    int cursor = 0;
};

// What the whole table shows: every card control, the stock image and the focus mark.
struct TableLook {
    std::array<ControlLook, cardCount + 1> cards; // 1..52
    QImage stock;
    bool markShown = false;
    QRect marked;
};

TableLook lookOf(PlayTable &table);
// The first thing `got` shows otherwise than `want`, or nothing.
QString firstDifference(const TableLook &want, const TableLook &got);
