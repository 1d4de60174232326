#include "play/dealsolver.h"

#include <QCoreApplication>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// The longest the calling thread searches itself, so that the window never stalls noticeably.
constexpr auto foregroundBudget = 100ms;

} // namespace

DealSolver::DealSolver(QObject *parent)
    : QObject(parent), solver(std::make_unique<solver::Solver>()) {}

DealSolver::~DealSolver() {
    stopWorker();
}

void DealSolver::start(const solver::Position &position) {
    stopWorker();
    ++generation;
    result.reset();
    first = position;
    startWorker();
}

void DealSolver::startWorker() {
    if (!first || result)
        return;
    cancel = false;
    worker = std::thread([this, position = *first, ticket = generation] {
        const solver::BestLine line = solver->bestLine(position, {0, {}, &cancel});
        if (!line.proven)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, line, ticket] {
                if (ticket != generation || result)
                    return;
                result = line;
                emit solved();
            },
            Qt::QueuedConnection);
    });
}

void DealSolver::stopWorker() {
    cancel = true;
    if (worker.joinable())
        worker.join();
}

solver::BestLine DealSolver::askHere(const solver::Position &position) {
    stopWorker();
    solver::BestLine line = solver->bestLine(position, {0, foregroundBudget, nullptr});
    startWorker();
    return line;
}

std::optional<solver::BestLine> DealSolver::bestOfDeal() {
    if (result)
        return result;
    if (!first)
        return std::nullopt;
    return askHere(*first);
}

std::optional<solver::Move> DealSolver::nextMove(const solver::Position &position) {
    const solver::BestLine line = askHere(position);
    if (line.line.empty())
        return std::nullopt;
    return line.line.front();
}

void DealSolver::waitForSearch() {
    if (worker.joinable())
        worker.join();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
