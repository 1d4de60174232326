#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// Writes files on a thread of its own, so that its caller never waits for the disk: a whole
// file written and synced can take milliseconds, and far more on a slow disk. Writes are made in
// the order they were asked for. Each makes a whole file, so of the writes to one path still
// waiting, only the latest is made.
class TFileWriter {
  public:
    TFileWriter() = default;
    // Makes the writes still waiting first.
    ~TFileWriter();
    TFileWriter(const TFileWriter &) = delete;
    TFileWriter &operator=(const TFileWriter &) = delete;

    // Makes the file at `path` anew, as `step` does, on the writer's thread; `step` throws
    // StoreError when it cannot. When this write fails, `failed` is called on the writer's
    // thread; a write that a newer one replaced is never made and never fails.
    void write(const QString &path, std::function<void()> step, std::function<void()> failed = {});
    // Waits until every write asked for so far has been made; false when the last one failed.
    bool settle();

  private:
    struct Job {
        QString path;
        std::function<void()> step;
        std::function<void()> failed;
    };

    void work();

    std::mutex lock;
    std::condition_variable changed;
    std::deque<Job> waiting;
    bool writing = false;
    bool ending = false;
    bool lastWritten = true;
    std::thread worker; // started by the first write
};

} // namespace platform
