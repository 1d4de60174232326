#pragma once

#include "platform/core/task.h"

#include <QString>

#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// Writes files in the background, so that its caller never waits for the disk: a whole file
// written and synced can take milliseconds, and far more on a slow disk. Writes are made in the
// order they were asked for, one at a time. Each makes a whole file, so of the writes to one
// path still waiting, only the latest is made.
class TFileWriter {
  public:
    explicit TFileWriter(TExecutor &executor = workers());
    // Makes the writes still waiting first.
    ~TFileWriter();
    TFileWriter(const TFileWriter &) = delete;
    TFileWriter &operator=(const TFileWriter &) = delete;

    // Makes the file at `path` anew, as `step` does, in the background; `step` throws
    // StoreError when it cannot. When this write fails, `failed` is called there; a write that
    // a newer one replaced is never made and never fails.
    void write(const QString &path, std::function<void()> step, std::function<void()> failed = {});
    // Waits until every write asked for so far has been made; false when the last one failed.
    bool settle();

  private:
    struct Job {
        QString path;
        std::function<void()> step;
        std::function<void()> failed;
    };

    // Makes the waiting writes until none is left.
    void drain();

    TExecutor &executor;
    std::mutex lock;
    std::deque<Job> waiting;
    bool lastWritten = true;
    bool draining = false;
    TTask drainer; // the latest task to drain, which may have ended
};

} // namespace platform
