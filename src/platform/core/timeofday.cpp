/*
 * Reads the system clock in UTC and drops the date.
 */
#include "platform/core/timeofday.h"

#include <QDateTime>

namespace platform {

QTime utcTimeOfDay() {
    return QDateTime::currentDateTimeUtc().time();
}

} // namespace platform
