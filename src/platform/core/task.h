#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace platform {

// Background work is kind to the window: `low` runs at the system's lowest priority, so that
// whatever the interface thread does meanwhile comes first.
enum class TPriority { normal, low };

// Runs jobs off the calling thread. The program has one, its workers; a test may hand a task
// another that runs each job when the test says so.
class TExecutor {
  public:
    virtual ~TExecutor() = default;
    virtual void execute(std::function<void()> job, TPriority priority) = 0;
};

// The program's workers: threads made as jobs need them and kept for the next ones, the only
// threads the program makes itself. Made by the first call, which must come from the main
// thread; the process's end runs the jobs still waiting and then waits for them all.
TExecutor &workers();

// One piece of work run off the interface thread. The work is told through the flag it is
// handed whether it is still wanted; when it returns, `done` is called on `receiver`'s thread
// by a queued call, unless the task was cancelled first. Cancelling never waits: the work
// stops when it next looks at its flag, and whatever it captured lives until then. Destroying
// the task cancels it, so a receiver that owns its tasks is never called once it is going.
class TTask {
  public:
    using Work = std::function<void(const std::atomic<bool> &cancelled)>;

    TTask() = default;
    TTask(Work work, QObject *receiver = nullptr, std::function<void()> done = {},
          TPriority priority = TPriority::normal, TExecutor &executor = workers());
    ~TTask();
    TTask(TTask &&) noexcept = default;
    TTask &operator=(TTask &&other) noexcept;
    TTask(const TTask &) = delete;
    TTask &operator=(const TTask &) = delete;

    void cancel();
    // Made and not cancelled, whether or not its work has ended.
    bool active() const;
    // Becomes ready when the work has returned. Waiting on it suits work that is short and
    // owed to the caller (a file being written, a picture being read), never a search.
    std::shared_future<void> ended() const;

  private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace platform
