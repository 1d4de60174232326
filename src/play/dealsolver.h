#pragma once

#include "play/dealbest.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// The best line of the running deal and whether its peaks can be cleared, searched on a worker
// thread from the moment the deal is dealt, so that neither the deal's end nor a hint waits for
// a full search.
//
// Each deal has a search of its own. When a deal ends before its search has finished, that
// search goes on while the next deal is played, and its result arrives later through
// `endedDealSolved`; the new deal's search waits for it, so that the two never compete for the
// processor. A worker owns its deal's solver while it runs; the calling thread takes the solver
// back only after joining the worker, and results come back to the calling thread as queued
// calls.
class DealSolver : public QObject {
    Q_OBJECT
  public:
    explicit DealSolver(QObject *parent = nullptr);
    ~DealSolver() override;

    // A new deal from its first position. The last deal's search stops, unless its end is
    // waiting for it (see finishDeal). The new search starts when the event loop next runs.
    void start(const solver::Position &first);
    // The running deal's best line is known.
    bool solved() const;
    // The running deal ends: what it allowed from its first position, if the search has
    // finished. If it has not, none is returned here, the search goes on, and its result comes
    // through `endedDealSolved` unless another deal ends before it is found. Never searches here.
    std::optional<DealBest> finishDeal();
    // The first move of a best line from a position of the running deal, of one that clears the
    // three peaks where such a line earns as much. On the line a finished search found, it is
    // that line's next move, so hints lead along the line the deal's end reports; elsewhere at
    // most ~100 ms are spent here, and the worker then goes on.
    std::optional<solver::Move> nextMove(const solver::Position &position);

    // For tests, which must not depend on how long a search takes: holding keeps new searches
    // from starting (so a deal can end before its search has finished), and waiting starts and
    // joins every search that may run and delivers its result.
    void holdSearches(bool hold);
    void waitForSearch();

  signals:
    // What the deal that ended last allowed, found after its end.
    void endedDealSolved(const DealBest &best);

  private:
    struct Search;

    void launch(Search &search);
    void schedule();
    void delivered(unsigned id, const DealBest &best);
    // A search no longer wanted is called off at once and destroyed once its worker has
    // ended, so that a new deal never waits for an old search to stop.
    void drop(std::unique_ptr<Search> search);

    std::unique_ptr<Search> running;              // the deal in play
    std::unique_ptr<Search> ended;                // a deal that ended before its search finished
    std::vector<std::unique_ptr<Search>> dropped; // called off, their workers ending
    unsigned lastId = 0;
    bool held = false;
};
