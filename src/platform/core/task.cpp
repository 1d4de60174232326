/*
 * Runs tasks on worker threads and reports their end to a receiver. Each priority has its own
 * queue and threads, all under one mutex and one condition variable. A task shares its state with
 * the job it queued, so the flag and the callback outlive a task destroyed while its work runs.
 * The job runs the work, queues `done` to the receiver's thread, then makes the future ready.
 */
#include "platform/core/task.h"

#include <QThread>

#include <array>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

class TWorkers final : public TExecutor {
  public:
    // Qt takes the first thread that asks for its thread data as the main thread, and jobs use
    // Qt objects (files, pictures): so the thread that makes the workers asks first.
    TWorkers() { QThread::currentThread(); }

    ~TWorkers() override {
        {
            // The flag is set under the lock so that no worker can miss it between testing its
            // condition and going to sleep.
            const std::lock_guard guard(lock);
            ending = true;
        }
        changed.notify_all();
        for (std::thread &thread : threads)
            thread.join();
    }

    void execute(std::function<void()> job, TPriority priority) override {
        {
            const std::lock_guard guard(lock);
            Queue &queue = queues[std::size_t(priority)];
            queue.jobs.push_back(std::move(job));
            // A priority is a thread's for good: one lowered cannot be raised again.
            if (queue.jobs.size() > queue.idle)
                threads.emplace_back([this, priority] { work(priority); });
        }
        // Both priorities wait on this one condition; waking a single thread could pick one of the
        // other queue and leave the job lying.
        changed.notify_all();
    }

  private:
    struct Queue {
        std::deque<std::function<void()>> jobs;
        std::size_t idle = 0;
    };

    void work(TPriority priority) {
        if (priority == TPriority::low)
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        Queue &queue = queues[std::size_t(priority)];
        std::unique_lock guard(lock);
        for (;;) {
            ++queue.idle;
            changed.wait(guard, [&] { return ending || !queue.jobs.empty(); });
            --queue.idle;
            // The wait ends with an empty queue only when the program is ending, so jobs still
            // queued are run first.
            if (queue.jobs.empty())
                return;
            std::function<void()> job = std::move(queue.jobs.front());
            queue.jobs.pop_front();
            // The job runs unlocked, so that others can be queued and taken meanwhile.
            guard.unlock();
            job();
            guard.lock();
        }
    }

    std::mutex lock;
    std::condition_variable changed;
    std::array<Queue, 2> queues;
    std::vector<std::thread> threads;
    bool ending = false;
};

} // namespace

TExecutor &workers() {
    static TWorkers program;
    return program;
}

struct TTask::State {
    std::atomic<bool> cancelled{false};
    // Guards the receiver, which cancelling forgets, against a worker that is telling it.
    std::mutex lock;
    QObject *receiver = nullptr;
    std::function<void()> done;
    std::promise<void> ending;
    std::shared_future<void> ended = ending.get_future().share();
};

TTask::TTask(Work work, QObject *receiver, std::function<void()> done, TPriority priority,
             TExecutor &executor)
    : state(std::make_shared<State>()) {
    state->receiver = done ? receiver : nullptr;
    state->done = std::move(done);
    executor.execute(
        [state = state, work = std::move(work)] {
            work(state->cancelled);
            {
                const std::lock_guard guard(state->lock);
                // The lock is held across the queuing, so `cancel()` cannot return, and the
                // receiver be destroyed, halfway through it.
                if (state->receiver && !state->cancelled)
                    QMetaObject::invokeMethod(
                        state->receiver,
                        [state] {
                            // Looked at again on delivery, as the task may have been cancelled
                            // while the call sat in the event queue.
                            if (!state->cancelled)
                                state->done();
                        },
                        Qt::QueuedConnection);
            }
            // Ready means the work has returned; `done` may still be waiting in the receiver's
            // event loop.
            state->ending.set_value();
        },
        priority);
}

TTask::~TTask() {
    cancel();
}

TTask &TTask::operator=(TTask &&other) noexcept {
    if (this != &other) {
        cancel();
        state = std::move(other.state);
    }
    return *this;
}

void TTask::cancel() {
    if (!state)
        return;
    state->cancelled = true;
    const std::lock_guard guard(state->lock);
    state->receiver = nullptr;
}

bool TTask::active() const {
    return state && !state->cancelled;
}

// A default-made or moved-from task has no state and gives a future that is ready at once, so
// waiting on it cannot hang.
std::shared_future<void> TTask::ended() const {
    if (!state) {
        std::promise<void> none;
        none.set_value();
        return none.get_future().share();
    }
    return state->ended;
}

} // namespace platform
