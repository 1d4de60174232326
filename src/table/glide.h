#pragma once

#include <QPoint>

// How long a card takes to glide from where it lay to the waste.
constexpr int glideMilliseconds = 150;

// Where a card gliding from `from` to `to` is after `elapsed` milliseconds: it sets off at
// speed and slows as it lands, and it stays at `to` once the glide's time is up.
QPoint glidePoint(QPoint from, QPoint to, int elapsed);
