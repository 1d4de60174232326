#include "play/dealsolver.h"

#include <QCoreApplication>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// The longest the calling thread searches itself, so that the window never stalls noticeably.
constexpr auto foregroundBudget = 100ms;

} // namespace

struct DealSolver::Search {
    Search(unsigned id, const solver::Position &first) : id(id), first(first) {}
    ~Search() { stop(); }

    // Cancels a running worker and waits for it; the work done stays with the solver.
    void stop() {
        cancel = true;
        if (worker.joinable())
            worker.join();
        cancel = false;
    }
    bool waiting() const { return !worker.joinable() && !result; }
    // No worker runs for it any more: destroying it waits for nothing.
    bool idle() const { return !worker.joinable() || workerDone; }

    const unsigned id;
    const solver::Position first;
    solver::Solver solver;
    std::atomic<bool> cancel{false};
    std::atomic<bool> workerDone{false}; // the worker has nothing left to do but be joined
    std::thread worker;
    std::optional<DealBest> result; // on the calling thread
};

DealSolver::DealSolver(QObject *parent) : QObject(parent) {}

DealSolver::~DealSolver() = default;

void DealSolver::start(const solver::Position &first) {
    drop(std::exchange(running, std::make_unique<Search>(++lastId, first)));
    // The worker starts once the caller is back in its event loop: a new thread, set to work at
    // once, would take a processor from the deal still being laid out and painted.
    QMetaObject::invokeMethod(this, &DealSolver::schedule, Qt::QueuedConnection);
}

bool DealSolver::solved() const {
    return running && running->result;
}

std::optional<DealBest> DealSolver::finishDeal() {
    if (!running)
        return std::nullopt;
    if (running->result)
        return running->result;
    // An older ended deal's search gives way: only the latest deal's result is still wanted.
    drop(std::exchange(ended, std::move(running)));
    schedule();
    return std::nullopt;
}

void DealSolver::drop(std::unique_ptr<Search> search) {
    if (search) {
        search->cancel = true;
        dropped.push_back(std::move(search));
    }
    std::erase_if(dropped, [](const std::unique_ptr<Search> &old) { return old->idle(); });
}

void DealSolver::launch(Search &search) {
    search.workerDone = false;
    search.worker = std::thread([this, &search] {
        if (const auto best = solveDeal(search.solver, search.first, {0, {}, &search.cancel}))
            QMetaObject::invokeMethod(
                this, [this, id = search.id, best = *best] { delivered(id, best); },
                Qt::QueuedConnection);
        search.workerDone = true;
    });
}

// One search at a time: an ended deal's first, since its player is waiting for the result.
void DealSolver::schedule() {
    if (held)
        return;
    if (ended) {
        if (ended->waiting())
            launch(*ended);
        return;
    }
    if (running && running->waiting())
        launch(*running);
}

void DealSolver::delivered(unsigned id, const DealBest &best) {
    if (ended && ended->id == id) {
        ended.reset();
        schedule();
        emit endedDealSolved(best);
    } else if (running && running->id == id) {
        running->stop();
        running->result = best;
    }
}

std::optional<solver::Move> DealSolver::nextMove(const solver::Position &position) {
    if (!running)
        return std::nullopt;
    if (running->result)
        if (const auto move = nextOnLine(running->first, running->result->best.line, position))
            return move;
    running->stop();
    const solver::BestLine line =
        bestLineClearingFirst(running->solver, position, {0, foregroundBudget, nullptr});
    schedule();
    if (line.line.empty())
        return std::nullopt;
    return line.line.front();
}

void DealSolver::holdSearches(bool hold) {
    held = hold;
    schedule();
}

void DealSolver::waitForSearch() {
    schedule();
    // The ended deal's search goes first; delivering its result starts the running deal's.
    for (;;) {
        Search *search = ended && ended->worker.joinable()       ? ended.get()
                         : running && running->worker.joinable() ? running.get()
                                                                 : nullptr;
        if (!search)
            return;
        search->worker.join();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}
