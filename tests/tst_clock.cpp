/*
 * Checks what pausing does to the table and the clock, by driving a PlayTable through helpers and
 * then reading the game state, the card pictures, the TimerGame timer and the first status panel.
 * Two helpers move time: one calls the timer handler outright, the other calls it only while the
 * timer is active, so paused time can be told from played time. Two more compare card pictures
 * with the deck's back or with the card's own face. Each test builds its own table, so no state
 * passes from one test to the next.
 */
#include "support/movecases.h"
#include "support/pausecases.h"
#include "support/play.h"

#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Calls the handler whether or not the timer is active, so it suits a game known to be running.
// Across a pause use runTimer, which lets the timer's own state decide.
void tick(PlayTable &table, int count) {
    for (int i = 0; i < count; ++i)
        table.form.TimerGameTimer();
}

// What the game's timer delivers over `count` seconds: a tick each second while it runs.
void runTimer(PlayTable &table, int count) {
    // The timer is asked again before each tick, so a clock that stops partway through receives
    // none of the remaining ticks.
    for (int i = 0; i < count; ++i)
        if (child<QTimer>(table.form, "TimerGame")->isActive())
            table.form.TimerGameTimer();
}

bool everyCardShowsTheBack(const PlayTable &table) {
    const QImage &back = *table.form.table().backpicture();
    for (int n = 1; n <= cardCount; ++n)
        if (!showsPicture(table.form.table().cardimage(n)->picture(), back))
            return false;
    return true;
}

// Face-down cards are passed over, so this holds for a table with none face up. The record's rank
// starts at 0 while face() is asked for rank + 1.
bool faceUpCardsShowTheirFaces(const PlayTable &table) {
    for (int n = 1; n <= cardCount; ++n) {
        const TCardRec &card = table.game.cardrec[n];
        if (card.faceup && !showsPicture(table.form.table().cardimage(n)->picture(),
                                         *table.program->BankForm.face(card.suit, card.rank + 1)))
            return false;
    }
    return true;
}

} // namespace

class TestClock : public QObject {
    Q_OBJECT

  private slots:
    void pauseHidesEveryFaceAndStopsTheClockUntilResumed();
    void f5TwicePausesAndResumesWithTheClockShownAgain_data();
    void f5TwicePausesAndResumesWithTheClockShownAgain();
    void whilePausedAClickOnlyResumes_data();
    void whilePausedAClickOnlyResumes();
    void aDealStartedWhilePausedShowsFacesButTheFirstClickOnlyResumes();
};

void TestClock::pauseHidesEveryFaceAndStopsTheClockUntilResumed() {
    PlayTable table;
    startInTestMode(table, 2);
    table.clickCard(20);
    tick(table, 3);
    table.togglePause();
    QVERIFY(table.game.paused);
    QVERIFY(!child<QTimer>(table.form, "TimerGame")->isActive());
    QVERIFY(everyCardShowsTheBack(table));
    QVERIFY(table.form.table().cardimage(20)->isVisible());
    // Card 51 is not visible, yet everyCardShowsTheBack covered it too, since that helper compares
    // pictures and not visibility.
    QVERIFY(!table.form.table().cardimage(51)->isVisible());
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), u"Pause"_s);
    QCOMPARE(invariantBreach(table.game), QString());
    // Seconds spent paused count for nothing; after resuming the clock goes on from where it was.
    runTimer(table, 12);
    // The 12 paused seconds add nothing to the 3 ticked before. The 7 after resuming bring the
    // clock to 10, and the one point lost by then, -9 to -10, is the charge for the tenth second.
    QCOMPARE(table.game.gametime, 3);
    QCOMPARE(table.game.points, -9);
    table.togglePause();
    runTimer(table, 7);
    QCOMPARE(table.game.gametime, 10);
    QCOMPARE(table.game.points, -10);
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0),
             u"Time = 10"_s);
}

void TestClock::f5TwicePausesAndResumesWithTheClockShownAgain_data() {
    addResumedClockRows();
}

void TestClock::f5TwicePausesAndResumesWithTheClockShownAgain() {
    QFETCH(int, mode);
    QFETCH(QString, clock);
    PlayTable table;
    table.settings.Score = mode;
    table.newGame();
    table.clickStock();
    tick(table, 4);
    // Qt matches key shortcuts against the active window, so F5 is sent only once the window is
    // known to be active.
    table.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table.form));
    QTest::keyClick(&table.form, Qt::Key_F5);
    QVERIFY(table.game.paused);
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), u"Pause"_s);
    QTest::keyClick(&table.form, Qt::Key_F5);
    QVERIFY(!table.game.paused);
    QVERIFY(child<QTimer>(table.form, "TimerGame")->isActive());
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), clock);
    QVERIFY(faceUpCardsShowTheirFaces(table));
}

void TestClock::whilePausedAClickOnlyResumes_data() {
    addPausedClickRows();
}

void TestClock::whilePausedAClickOnlyResumes() {
    PlayTable table;
    // A QCOMPARE that fails inside the lambda leaves only the lambda. The failure is recorded, but
    // the helper carries on with its remaining steps.
    clickTwiceWhilePaused(
        table, [&](bool resumes) { QCOMPARE(faceUpCardsShowTheirFaces(table), resumes); });
}

void TestClock::aDealStartedWhilePausedShowsFacesButTheFirstClickOnlyResumes() {
    PlayTable table;
    dealWhilePaused(table);
    // A failed check in a helper returns from the helper alone, so the test has to ask for itself
    // whether to stop.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(child<QTimer>(table.form, "TimerGame")->isActive());
    QVERIFY(faceUpCardsShowTheirFaces(table));
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), u"Time = 0"_s);
    checkTheFirstClickOnlyResumes(table);
    if (QTest::currentTestFailed())
        return;
    // The click before this one only resumed, so this is the first to draw, and the stock goes
    // from 24 to 23.
    table.clickStock();
    QCOMPARE(table.game.stockcount, 23);
}

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
