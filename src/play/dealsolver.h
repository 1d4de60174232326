#pragma once

#include "play/solver.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

// The best line of the running deal, searched on a worker thread from the moment the deal is
// dealt, so that neither the deal's end nor a hint waits for a full search. The worker owns the
// solver while it runs; the calling thread takes it back only after joining the worker, and the
// finished result comes back to the calling thread as a queued call.
class DealSolver : public QObject {
    Q_OBJECT
  public:
    explicit DealSolver(QObject *parent = nullptr);
    ~DealSolver() override;

    // Starts the search of a new deal from its first position; a search of the old one stops.
    void start(const solver::Position &first);
    // The best result from the deal's first position: proven once the search has finished,
    // otherwise the best found so far (at most ~100 ms spent on it here). None before a deal.
    std::optional<solver::BestLine> bestOfDeal();
    // The first move of the best line from a position of any deal. The worker's finished work
    // answers at once; an unfinished search is paused for a bounded search here and then goes on.
    std::optional<solver::Move> nextMove(const solver::Position &position);
    // Waits until the worker has finished its search and its result has arrived. For tests,
    // which must not depend on how long a search takes.
    void waitForSearch();

  signals:
    void solved();

  private:
    void stopWorker();
    void startWorker();
    solver::BestLine askHere(const solver::Position &position);

    std::unique_ptr<solver::Solver> solver;
    std::thread worker;
    std::atomic<bool> cancel{false};
    std::optional<solver::Position> first;
    std::optional<solver::BestLine> result; // the worker's proven line, on the calling thread
    unsigned generation = 0;
};
