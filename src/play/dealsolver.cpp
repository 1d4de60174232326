#include "play/dealsolver.h"

#include <chrono>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// How long a hint's own search may take: short enough that the player hardly waits for the
// mark, and the best line found by then is a fair answer.
constexpr auto hintBudget = 100ms;

} // namespace

// What the searches of one deal know. A solver serves one search at a time: the deal's, then
// the hints away from its line. It lives as long as a search still uses it, which may be a while
// after the deal is done with.
struct DealSolver::Known {
    std::mutex inUse;
    solver::Solver solver;
};

// Destroying a search calls its work off.
struct DealSolver::Search {
    Search(unsigned id, const solver::Position &first) : id(id), first(first) {}

    const unsigned id;
    const solver::Position first;
    std::shared_ptr<Known> known = std::make_shared<Known>();
    platform::TTask task;
    bool launched = false;
    std::optional<DealBest> result; // on the interface thread
};

struct DealSolver::Hint {
    solver::Position position;
    platform::TTask task;
};

DealSolver::DealSolver(QObject *parent, platform::TExecutor &executor)
    : QObject(parent), executor(executor) {}

DealSolver::~DealSolver() = default;

void DealSolver::start(const solver::Position &first) {
    hint.reset();
    running = std::make_unique<Search>(++lastId, first);
    // The search starts once the caller is back in its event loop: set to work at once, it
    // would take a processor from the deal still being laid out and painted.
    QMetaObject::invokeMethod(this, &DealSolver::schedule, Qt::QueuedConnection);
}

bool DealSolver::solved() const {
    return running && running->result;
}

std::optional<DealBest> DealSolver::finishDeal() {
    hint.reset();
    if (!running)
        return std::nullopt;
    if (running->result)
        return running->result;
    // An older ended deal's search gives way: only the latest deal's result is still wanted.
    ended = std::move(running);
    schedule();
    return std::nullopt;
}

void DealSolver::launch(Search &search) {
    search.launched = true;
    auto found = std::make_shared<std::optional<DealBest>>();
    search.task = platform::TTask(
        [known = search.known, first = search.first, found](const std::atomic<bool> &cancelled) {
            const std::lock_guard guard(known->inUse);
            *found = solveDeal(known->solver, first, {0, {}, &cancelled});
        },
        this,
        [this, id = search.id, found] {
            if (*found)
                delivered(id, **found);
        },
        platform::TPriority::normal, executor);
}

// One search at a time: an ended deal's first, since its player is waiting for the result.
void DealSolver::schedule() {
    if (ended) {
        if (!ended->launched)
            launch(*ended);
        return;
    }
    if (running && !running->launched)
        launch(*running);
}

void DealSolver::delivered(unsigned id, const DealBest &best) {
    if (ended && ended->id == id) {
        ended.reset();
        schedule();
        emit endedDealSolved(best);
    } else if (running && running->id == id) {
        running->result = best;
        if (hint)
            if (const auto move = nextOnLine(running->first, best.best.line, hint->position))
                answerHint(*move);
    }
}

void DealSolver::askHint(const solver::Position &position) {
    hint.reset();
    if (!running)
        return;
    if (!running->result) {
        searchHint(position, nullptr);
        return;
    }
    if (const auto move = nextOnLine(running->first, running->result->best.line, position)) {
        emit hintFound(position, *move);
        return;
    }
    searchHint(position, running->known);
}

// A search of the hint's own, with the deal's solver once the deal's search is done with it and
// so with all it knows, or else with one of its own beside the deal's search.
void DealSolver::searchHint(const solver::Position &position, std::shared_ptr<Known> knowing) {
    auto found = std::make_shared<solver::BestLine>();
    hint = std::make_unique<Hint>(Hint{position, {}});
    hint->task = platform::TTask(
        [position, knowing = std::move(knowing), found](const std::atomic<bool> &cancelled) {
            const solver::Budget budget{0, hintBudget, &cancelled};
            if (knowing) {
                const std::lock_guard guard(knowing->inUse);
                *found = bestLineClearingFirst(knowing->solver, position, budget);
            } else {
                solver::Solver own;
                *found = bestLineClearingFirst(own, position, budget);
            }
        },
        this,
        [this, found] {
            if (found->line.empty())
                hint.reset();
            else
                answerHint(found->line.front());
        },
        platform::TPriority::normal, executor);
}

void DealSolver::answerHint(solver::Move move) {
    const solver::Position asked = hint->position;
    hint.reset();
    emit hintFound(asked, move);
}
