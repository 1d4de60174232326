#pragma once

#include "records/statistics.h"

#include <QByteArray>

// The statistics file as text.
QByteArray statisticsToJson(const TStatistics &statistics);
// Reading is lenient and takes time in proportion to the text: a damaged text yields every
// player whose record is whole before the damage, and nothing of what follows; it never fails.
// `whole` tells whether the text was read whole (an empty text is).
TStatistics statisticsFromJson(const QByteArray &text, bool *whole = nullptr);
