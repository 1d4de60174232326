/*
 * Makes stopped timers that their parent deletes, and reads a monotonic clock.
 */
#include "platform/widgets/timer.h"

#include <QDeadlineTimer>
#include <QTimer>

namespace platform {

QTimer *namedTimer(QObject *parent, const QString &name, int interval) {
    auto *timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(interval);
    return timer;
}

qint64 steadyMilliseconds() {
    // A deadline of now, as a number, is the current time.
    return QDeadlineTimer::current().deadline();
}

} // namespace platform
