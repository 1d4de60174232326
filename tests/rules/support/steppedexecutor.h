#pragma once

#include "platform/core/task.h"

#include <deque>
#include <functional>

// Holds the jobs handed to it until the test runs them, on the test's own thread: what a task
// does, and in which order tasks end, is then the test's to choose, never a clock's.
class SteppedExecutor : public platform::TExecutor {
  public:
    void execute(std::function<void()> job, platform::TPriority priority) override;

    qsizetype waiting() const { return qsizetype(jobs.size()); }
    // Runs the job waiting at `index` (in the order they came); what it hands back waits in
    // the event queue until delivered.
    void run(qsizetype index = 0);
    // Hands the interface thread what the jobs run so far sent it, and lets the calls queued so
    // far run (a search that starts once the event loop runs).
    static void deliver();
    // Runs and delivers until no job is left, those that the deliveries start included.
    void runAll();

    QList<platform::TPriority> priorities; // of every job handed over, in order

  private:
    std::deque<std::function<void()>> jobs;
};

// While it lives, the jobs of one seam (the deal's searches, the picture store's reading ahead)
// are stepped by hand.
class SteppedSeam : public SteppedExecutor {
  public:
    explicit SteppedSeam(std::function<platform::TExecutor &()> &seam);
    ~SteppedSeam() override;
    SteppedSeam(const SteppedSeam &) = delete;
    SteppedSeam &operator=(const SteppedSeam &) = delete;

  private:
    std::function<platform::TExecutor &()> &seam;
    std::function<platform::TExecutor &()> saved;
};
