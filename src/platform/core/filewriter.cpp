/*
 * Queues jobs under a lock and runs them on one background task, started when a job arrives and
 * none is draining. settle() waits for that task and reports the outcome of the last job made.
 */
#include "platform/core/filewriter.h"

#include "platform/core/store.h"

namespace platform {

TFileWriter::TFileWriter(TExecutor &executor) : executor(executor) {}

TFileWriter::~TFileWriter() {
    settle();
}

void TFileWriter::write(const QString &path, std::function<void()> step,
                        std::function<void()> failed) {
    const std::lock_guard guard(lock);
    Job job{path, std::move(step), std::move(failed)};
    if (!waiting.empty() && waiting.back().path == path)
        waiting.back() = std::move(job);
    else
        waiting.push_back(std::move(job));
    if (!draining) {
        draining = true;
        drainer = TTask([this](const std::atomic<bool> &) { drain(); }, nullptr, {},
                        TPriority::normal, executor);
    }
}

bool TFileWriter::settle() {
    for (;;) {
        std::shared_future<void> drained;
        {
            const std::lock_guard guard(lock);
            if (!draining)
                return lastWritten;
            drained = drainer.ended();
        }
        // Waited for without the lock, which drain() needs to finish; the loop then looks again,
        // as a new write may have started another task.
        drained.wait();
    }
}

void TFileWriter::drain() {
    std::unique_lock guard(lock);
    while (!waiting.empty()) {
        Job job = std::move(waiting.front());
        waiting.pop_front();
        // Unlocked while the callbacks run, so write() can queue meanwhile, even from `failed`.
        guard.unlock();
        bool written = true;
        try {
            job.step();
        } catch (const StoreError &) {
            written = false;
        }
        if (!written && job.failed)
            job.failed();
        guard.lock();
        lastWritten = written;
    }
    // Cleared under the same lock that found the queue empty, so no write falls between two tasks.
    draining = false;
}

} // namespace platform
