/*
 * Checks that a task's work runs on an executor while its completion callback waits for the
 * receiver's thread, and that calling the task off stops that callback. The first test steps a
 * SteppedExecutor by hand, so it can cancel or destroy the task before the work or between work
 * and delivery; the second uses the default executor and its worker threads. Both hold back
 * SteppedExecutor::deliver() until they have checked that no result has come yet.
 */
#include "platform/core/task.h"
#include "support/steppedexecutor.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using platform::TPriority;
using platform::TTask;

class TaskTest : public QObject {
    Q_OBJECT
  private slots:
    void aTasksResultComesQueuedUnlessItWasCalledOff_data();
    void aTasksResultComesQueuedUnlessItWasCalledOff();
    void theWorkersRunLowWorkAtTheLowestPriorityAndAnswerOnTheReceiversThread_data();
    void theWorkersRunLowWorkAtTheLowestPriorityAndAnswerOnTheReceiversThread();
};

void TaskTest::aTasksResultComesQueuedUnlessItWasCalledOff_data() {
    QTest::addColumn<QString>("calledOff"); // when the task is cancelled or destroyed
    QTest::addColumn<bool>("workToldOff");  // the work saw its flag set
    QTest::newRow("never") << QString() << false;
    QTest::newRow("cancelled before the work runs") << u"before"_s << true;
    QTest::newRow("cancelled before the result is delivered") << u"after"_s << false;
    // The work still runs after its task is gone, so the flag it reads must outlive the task. As
    // toldOff starts false, the expected true also proves that the work ran.
    QTest::newRow("destroyed before the work runs") << u"destroyed"_s << true;
}

void TaskTest::aTasksResultComesQueuedUnlessItWasCalledOff() {
    QFETCH(QString, calledOff);
    QFETCH(bool, workToldOff);
    SteppedExecutor executor;
    QObject receiver;
    bool toldOff = false;
    int delivered = 0;
    auto task =
        std::make_unique<TTask>([&](const std::atomic<bool> &cancelled) { toldOff = cancelled; },
                                &receiver, [&] { ++delivered; }, TPriority::normal, executor);
    QVERIFY(task->active());
    if (calledOff == u"before")
        task->cancel();
    else if (calledOff == u"destroyed")
        task.reset();
    executor.run();
    QCOMPARE(toldOff, workToldOff);
    QCOMPARE(delivered, 0);
    if (task) {
        QCOMPARE(task->ended().wait_for(std::chrono::seconds(0)), std::future_status::ready);
        if (calledOff == u"after")
            task->cancel();
    }
    SteppedExecutor::deliver();
    QCOMPARE(delivered, calledOff.isEmpty() ? 1 : 0);
    // A task that was not called off stays active after its result has come: active() tells of
    // cancelling, not of completion.
    QCOMPARE(task && task->active(), calledOff.isEmpty());
}

void TaskTest::theWorkersRunLowWorkAtTheLowestPriorityAndAnswerOnTheReceiversThread_data() {
    QTest::addColumn<TPriority>("priority");
    QTest::addColumn<int>("niceness");
    QTest::newRow("normal") << TPriority::normal << getpriority(PRIO_PROCESS, 0);
    QTest::newRow("low") << TPriority::low << 19;
    // Repeats the first row after low work, to catch a worker thread that kept niceness 19.
    QTest::newRow("normal once low work has run")
        << TPriority::normal << getpriority(PRIO_PROCESS, 0);
}

void TaskTest::theWorkersRunLowWorkAtTheLowestPriorityAndAnswerOnTheReceiversThread() {
    QFETCH(TPriority, priority);
    QFETCH(int, niceness);
    QObject receiver;
    // Niceness runs from -20 to 19, so -100 marks a slot that no work has written.
    std::atomic<int> seen[2]{-100, -100};
    QThread *workedOn[2] = {};
    QList<QThread *> answeredOn;
    std::vector<TTask> tasks;
    for (int n = 0; n < 2; ++n)
        tasks.emplace_back(
            [&, n](const std::atomic<bool> &) {
                seen[n] = getpriority(PRIO_PROCESS, 0);
                workedOn[n] = QThread::currentThread();
            },
            &receiver, [&] { answeredOn << QThread::currentThread(); }, priority);
    // workedOn is not atomic; it may be read only once both works have ended.
    for (const TTask &task : tasks)
        task.ended().wait();
    for (int n = 0; n < 2; ++n) {
        QCOMPARE(seen[n].load(), niceness);
        QVERIFY(workedOn[n] != QThread::currentThread());
    }
    QVERIFY(answeredOn.isEmpty());
    SteppedExecutor::deliver();
    QCOMPARE(answeredOn, QList<QThread *>(2, QThread::currentThread()));
}

QTEST_GUILESS_MAIN(TaskTest)
#include "tst_task.moc"
