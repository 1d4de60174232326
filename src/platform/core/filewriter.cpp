#include "platform/core/filewriter.h"

#include "platform/core/store.h"

namespace platform {

TFileWriter::~TFileWriter() {
    {
        const std::lock_guard guard(lock);
        ending = true;
    }
    changed.notify_all();
    if (worker.joinable())
        worker.join();
}

void TFileWriter::write(const QString &path, std::function<void()> step,
                        std::function<void()> failed) {
    {
        const std::lock_guard guard(lock);
        Job job{path, std::move(step), std::move(failed)};
        if (!waiting.empty() && waiting.back().path == path)
            waiting.back() = std::move(job);
        else
            waiting.push_back(std::move(job));
        if (!worker.joinable())
            worker = std::thread([this] { work(); });
    }
    changed.notify_all();
}

bool TFileWriter::settle() {
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return waiting.empty() && !writing; });
    return lastWritten;
}

void TFileWriter::work() {
    std::unique_lock guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return ending || !waiting.empty(); });
        if (waiting.empty())
            return;
        Job job = std::move(waiting.front());
        waiting.pop_front();
        writing = true;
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
        writing = false;
        lastWritten = written;
        changed.notify_all();
    }
}

} // namespace platform
