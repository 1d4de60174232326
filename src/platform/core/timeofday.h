#pragma once

#include <QTime>
#include <functional>

namespace platform {

QTime utcTimeOfDay();

// The time of day, in UTC, that seeds the shuffle.
inline std::function<QTime()> timeOfDay = utcTimeOfDay;

} // namespace platform
