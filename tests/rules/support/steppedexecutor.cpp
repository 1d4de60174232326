/*
 * Queues jobs instead of starting them, so a test decides when each one runs and when its posted
 * calls arrive. SteppedSeam puts itself in an executor seam and restores the previous function on
 * destruction.
 */
#include "support/steppedexecutor.h"

#include <QCoreApplication>

void SteppedExecutor::execute(std::function<void()> job, platform::TPriority priority) {
    jobs.push_back(std::move(job));
    priorities << priority;
}

void SteppedExecutor::run(qsizetype index) {
    Q_ASSERT(index < waiting());
    const std::function<void()> job = std::move(jobs[std::size_t(index)]);
    // Erased before the call, because the job may itself queue more.
    jobs.erase(jobs.begin() + index);
    job();
}

void SteppedExecutor::deliver() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void SteppedExecutor::runAll() {
    for (deliver(); !jobs.empty(); deliver())
        run();
}

SteppedSeam::SteppedSeam(std::function<platform::TExecutor &()> &seam) : seam(seam), saved(seam) {
    seam = [this]() -> platform::TExecutor & { return *this; };
}

SteppedSeam::~SteppedSeam() {
    seam = saved;
}
