/*
 * Checks how points rise and fall and how the score and clock panels show it in the three score
 * modes. Draws, plays and timer ticks change the points in the game state, while the mode decides
 * what the view gets to see, so the tests compare both sides. The clock is driven by calling the
 * timer handler by hand, one call per second, so no test waits for real time. The pause tests
 * follow the clock and the card faces through stopping, resuming and a deal begun in between.
 */
#include "play/scoretext.h"
#include "support/movecases.h"
#include "support/pausecases.h"
#include "support/table.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The score, the chain, the peak bonuses, the clock and the pause against the game model alone.
class TestScoreRules : public QObject {
    Q_OBJECT

  private slots:
    void theScoreReadsAsMoneyPointsOrNothingByMode_data();
    void theScoreReadsAsMoneyPointsOrNothingByMode();
    void threeDrawsFromZeroShowMinusFifteenByMode_data();
    void threeDrawsFromZeroShowMinusFifteenByMode();
    void cardsPlayedInARowScoreOneMoreEachUntilTheNextDraw();
    void peakTopsEarnTenTwentyThirtyAndTheThirdDealsAgain_data();
    void peakTopsEarnTenTwentyThirtyAndTheThirdDealsAgain();
    void theClockCountsShowsAndCostsAPointEveryTenSecondsByMode_data();
    void theClockCountsShowsAndCostsAPointEveryTenSecondsByMode();
    void theTenSecondCountRunsOnAcrossDeals();
    void pauseShowsEveryBackAndStopsTheClockUntilResumed();
    void resumingShowsTheClockOrEmptiesItInStandardMode_data();
    void resumingShowsTheClockOrEmptiesItInStandardMode();
    void whilePausedAClickOnlyResumes_data();
    void whilePausedAClickOnlyResumes();
    void aDealStartedWhilePausedKeepsThePauseButRunsTheClock();
};

void TestScoreRules::theScoreReadsAsMoneyPointsOrNothingByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("written");
    QTest::newRow("casino") << 0 << 125 << u"$ 125"_s << true;
    QTest::newRow("casino below zero") << 0 << -40 << u"$ -40"_s << true;
    QTest::newRow("casino zero") << 0 << 0 << u"$ 0"_s << true;
    QTest::newRow("standard below zero") << 1 << -15 << u"-15"_s << true;
    QTest::newRow("standard") << 1 << 2147483647 << u"2147483647"_s << true;
    // No text at all is different from an empty one: the caller learns that the panel must be left
    // alone.
    QTest::newRow("no score") << 2 << 17 << QString() << false;
}

void TestScoreRules::theScoreReadsAsMoneyPointsOrNothingByMode() {
    QFETCH(int, mode);
    QFETCH(int, points);
    QFETCH(QString, text);
    QFETCH(bool, written);
    const std::optional<QString> shown = scoreText(mode, points);
    QCOMPARE(shown.has_value(), written);
    // There is no text to compare in the mode without a score. In the others the check above has
    // already made sure that there is one.
    if (written)
        QCOMPARE(*shown, text);
}

void TestScoreRules::threeDrawsFromZeroShowMinusFifteenByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("written");
    QTest::newRow("casino") << 0 << u"$ -15"_s << true;
    QTest::newRow("standard") << 1 << u"-15"_s << true;
    QTest::newRow("no score, panel never written") << 2 << QString() << false;
}

void TestScoreRules::threeDrawsFromZeroShowMinusFifteenByMode() {
    QFETCH(int, mode);
    QFETCH(QString, panel);
    QFETCH(bool, written);
    ModelTable table;
    table.settings.Score = mode;
    table.newGame();
    for (int draw = 0; draw < 3; ++draw)
        table.clickStock();
    QCOMPARE(table.game.points, -15);
    QCOMPARE(table.view.scoreText, panel);
    // An empty panel could also come from writing an empty text, so the log is searched for any
    // score entry. The points themselves reach -15 in each mode.
    QCOMPARE(table.view.log.filter(u"score"_s).isEmpty(), !written);
}

void TestScoreRules::cardsPlayedInARowScoreOneMoreEachUntilTheNextDraw() {
    ModelTable table;
    // Set before the deal and still in force after it, so the cards can be played whatever their
    // ranks.
    table.model.setalwaysright(true);
    table.newGame();
    table.clickStock();
    QList<int> gains;
    for (const int n : {19, 20, 21}) {
        const int before = table.game.points;
        table.clickCard(n);
        gains << table.game.points - before;
    }
    QCOMPARE(gains, (QList<int>{1, 2, 3}));
    table.clickStock();
    // -5 + 1 + 2 + 3 = 1, and the second draw takes 5. It also breaks the chain, so card 22 earns
    // 1 again and not 4.
    QCOMPARE(table.game.points, -4);
    table.clickCard(22);
    QCOMPARE(table.game.points, -3);
    QCOMPARE(table.view.scoreText, u"$ -3"_s);
}

void TestScoreRules::peakTopsEarnTenTwentyThirtyAndTheThirdDealsAgain_data() {
    QTest::addColumn<QList<int>>("tops");
    QTest::newRow("left to right") << QList<int>{1, 2, 3};
    QTest::newRow("right to left") << QList<int>{3, 2, 1};
    QTest::newRow("middle first") << QList<int>{2, 3, 1};
}

void TestScoreRules::peakTopsEarnTenTwentyThirtyAndTheThirdDealsAgain() {
    QFETCH(QList<int>, tops);
    ModelTable table;
    table.model.setalwaysright(true);
    table.newGame();
    table.time = table.time.addSecs(1);
    table.clickStock();
    // Going down from 28 to 4 plays the covering cards before the ones they cover, so each card is
    // free when its turn comes. Left to right from 4 the first click would meet a covered card.
    for (int n = tableCardCount; n > peakCount; --n)
        table.clickCard(n);
    // 25 cards in one chain earn 1 + 2 + ... + 25 = 325, less 5 for the draw: 320.
    QCOMPARE(table.game.points, -5 + 25 * 26 / 2);
    QList<int> gains;
    for (const int top : tops) {
        const int before = table.game.points;
        table.clickCard(top);
        gains << table.game.points - before;
    }
    // Each top earns its place in the chain, 26 to 28, plus a bonus that grows with the number of
    // tops done and not with which peak it is. The third gain is read after the new deal and is
    // still whole, so the 23 stock cards left cost nothing.
    QCOMPARE(gains, (QList<int>{26 + 10, 27 + 20, 28 + 30}));
    QVERIFY(table.questions.asked.isEmpty());
    QCOMPARE(table.game.stockcount, 24);
    QCOMPARE(table.game.wastecount, 0);
    QCOMPARE(table.game.topsdone, 0);
    QCOMPARE(table.game.chain, 1);
    // 320 + 36 + 47 + 58.
    QCOMPARE(table.view.scoreText, u"$ 461"_s);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestScoreRules::theClockCountsShowsAndCostsAPointEveryTenSecondsByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("score");
    // A point goes at each full ten seconds: 25 and 29 ticks cost 2, the thirtieth costs the
    // third.
    QTest::newRow("casino, second 25") << 0 << 25 << u"Time = 25"_s << -2 << u"$ -2"_s;
    QTest::newRow("casino, second 29") << 0 << 29 << u"Time = 29"_s << -2 << u"$ -2"_s;
    QTest::newRow("casino, second 30") << 0 << 30 << u"Time = 30"_s << -3 << u"$ -3"_s;
    QTest::newRow("standard stands still") << 1 << 25 << QString() << 0 << u"0"_s;
    // The points still fall here although no score is shown; in standard mode the ticks neither
    // count nor cost.
    QTest::newRow("no score, unseen cost") << 2 << 25 << u"Time = 25"_s << -2 << QString();
}

void TestScoreRules::theClockCountsShowsAndCostsAPointEveryTenSecondsByMode() {
    QFETCH(int, mode);
    QFETCH(int, ticks);
    QFETCH(QString, clock);
    QFETCH(int, points);
    QFETCH(QString, score);
    ModelTable table;
    table.settings.Score = mode;
    table.newGame();
    QVERIFY(table.view.clockOn);
    for (int i = 0; i < ticks; ++i)
        table.model.TimerGameTimer();
    QCOMPARE(table.view.timeText, clock);
    QCOMPARE(table.game.gametime, mode == scoreStandard ? 0 : ticks);
    QCOMPARE(table.game.points, points);
    QCOMPARE(table.view.scoreText, score);
}

void TestScoreRules::theTenSecondCountRunsOnAcrossDeals() {
    ModelTable table;
    table.settings.ShowDialog = false;
    table.newGame();
    // Seven ticks before the deal and two after it make nine, still free. The tenth costs the
    // point, so a new deal does not restart the count.
    for (int i = 0; i < 7; ++i)
        table.model.TimerGameTimer();
    table.newGame();
    table.model.TimerGameTimer();
    table.model.TimerGameTimer();
    QCOMPARE(table.game.points, 0);
    table.model.TimerGameTimer();
    QCOMPARE(table.game.points, -1);
    QCOMPARE(table.view.timeText, u"Time = 10"_s);
}

void TestScoreRules::pauseShowsEveryBackAndStopsTheClockUntilResumed() {
    ModelTable table;
    // With two draws and card 20 on top, the waste holds both a shown card and hidden ones, and
    // the pause must leave both as they are.
    startInTestMode(table, 2);
    table.clickCard(20);
    table.view.log.clear();
    table.togglePause();
    QVERIFY(table.game.paused);
    QCOMPARE(table.view.log,
             (QStringList{u"clock 0"_s, u"backs 1"_s, u"all corners"_s, u"time 'Pause'"_s}));
    // Even the free cards and the top of the waste turn their backs in the view.
    for (int n = 1; n <= cardCount; ++n)
        QVERIFY(!table.view.cards[n].face);
    QVERIFY(table.view.cards[20].shown);
    QVERIFY(!table.view.cards[51].shown);
    QCOMPARE(invariantBreach(table.game), QString());
    table.view.log.clear();
    table.model.gamepause();
    QVERIFY(!table.game.paused);
    // The clock and its text return before the cards do; the faces are turned afterwards and the
    // corners close the log.
    QCOMPARE(table.view.log.mid(0, 3),
             (QStringList{u"clock 1"_s, u"time 'Time = 0'"_s, u"back 1"_s}));
    QCOMPARE(table.view.log.last(), u"all corners"_s);
    // The model's faceup decides which faces come back, so after resuming the view must agree with
    // it for the whole pack.
    for (int n = 1; n <= cardCount; ++n)
        QCOMPARE(table.view.cards[n].face, table.game.cardrec[n].faceup);
}

void TestScoreRules::resumingShowsTheClockOrEmptiesItInStandardMode_data() {
    addResumedClockRows();
}

void TestScoreRules::resumingShowsTheClockOrEmptiesItInStandardMode() {
    QFETCH(int, mode);
    QFETCH(QString, clock);
    ModelTable table;
    table.settings.Score = mode;
    table.newGame();
    for (int i = 0; i < 4; ++i)
        table.model.TimerGameTimer();
    table.model.gamepause();
    // The word is shown in each mode, also in standard mode, where the panel is otherwise empty
    // and resuming has to clear it again.
    QCOMPARE(table.view.timeText, u"Pause"_s);
    table.model.gamepause();
    QVERIFY(table.view.clockOn);
    QCOMPARE(table.view.timeText, clock);
}

void TestScoreRules::whilePausedAClickOnlyResumes_data() {
    addPausedClickRows();
}

void TestScoreRules::whilePausedAClickOnlyResumes() {
    ModelTable table;
    // The helper passes in whether the click just made should have resumed the game, and the clock
    // must be running in exactly that case.
    clickTwiceWhilePaused(table, [&](bool resumes) { QCOMPARE(table.view.clockOn, resumes); });
}

void TestScoreRules::aDealStartedWhilePausedKeepsThePauseButRunsTheClock() {
    ModelTable table;
    dealWhilePaused(table);
    if (QTest::currentTestFailed())
        return;
    // The game counts as paused, yet the clock runs and the panel shows the time instead of the
    // pause. The first click afterwards is therefore still spent on resuming.
    QVERIFY(table.view.clockOn);
    QVERIFY(table.model.clockRunning());
    QCOMPARE(table.view.timeText, u"Time = 0"_s);
    checkTheFirstClickOnlyResumes(table);
}

QTEST_GUILESS_MAIN(TestScoreRules)
#include "tst_scorerules.moc"
