#pragma once

#include "platform/core/task.h"
#include "play/dealbest.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

// Where the running deal's searches and hints run: the program's workers, unless a test steps
// them by hand.
inline std::function<platform::TExecutor &()> searchExecutor = platform::workers;

// The best line of the running deal and whether its peaks can be cleared, searched off the
// interface thread from the moment the deal is dealt, so that neither the deal's end nor a hint
// waits for a full search. The interface thread never searches and never waits for a search:
// every answer comes back to it as a queued call.
//
// Each deal has a search of its own. When a deal ends before its search has finished, that
// search goes on while the next deal is played, and its result arrives later through
// `endedDealSolved`; the new deal's search waits for it, so that the two never compete for the
// processor.
class DealSolver : public QObject {
    Q_OBJECT
  public:
    explicit DealSolver(QObject *parent = nullptr,
                        platform::TExecutor &executor = searchExecutor());
    ~DealSolver() override;

    // A new deal from its first position. The last deal's search stops, unless its end is
    // waiting for it (see finishDeal). The new search starts when the event loop next runs.
    void start(const solver::Position &first);
    // The running deal's best line is known.
    bool solved() const;
    // The running deal ends: what it allowed from its first position, if the search has
    // finished. If it has not, none is returned here, the search goes on, and its result comes
    // through `endedDealSolved` unless another deal ends before it is found.
    std::optional<DealBest> finishDeal();
    // Asks for the first move of a best line from a position of the running deal, of one that
    // clears the three peaks where such a line earns as much; the answer comes through
    // `hintFound`. On the line a finished search found it is that line's next move, told at
    // once, so hints lead along the line the deal's end reports. Before the deal's search has
    // finished, it is the deal's line if that comes first, or else what a search of the
    // position's own finds in a short while; away from the line, what that short search finds
    // with all the deal's search knows. A new question replaces one still unanswered.
    void askHint(const solver::Position &position);

  signals:
    // What the deal that ended last allowed, found after its end.
    void endedDealSolved(const DealBest &best);
    // The answer to askHint for `asked`; the position may have moved on since.
    void hintFound(const solver::Position &asked, solver::Move move);

  private:
    struct Known;
    struct Search;
    struct Hint;

    void launch(Search &search);
    void schedule();
    void delivered(unsigned id, const DealBest &best);
    void searchHint(const solver::Position &position, std::shared_ptr<Known> knowing);
    void answerHint(solver::Move move);

    platform::TExecutor &executor;
    std::unique_ptr<Search> running; // the deal in play
    std::unique_ptr<Search> ended;   // a deal that ended before its search finished
    std::unique_ptr<Hint> hint;      // asked and not answered yet
    unsigned lastId = 0;
};
