#include "play/scoretext.h"
#include "support/play.h"

#include "platform/statusbar.h"

#include <QAction>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestScoring : public QObject {
    Q_OBJECT

  private slots:
    void theScoreReadsAsMoneyPointsOrNothingByMode_data();
    void theScoreReadsAsMoneyPointsOrNothingByMode();
    void threeDrawsFromZeroShowMinusFifteenByMode_data();
    void threeDrawsFromZeroShowMinusFifteenByMode();
    void cardsPlayedInARowScoreOneMoreEachUntilTheNextDraw();
    void peakTopsEarnTenTwentyThirtyAndTheThirdDealsAgain_data();
    void peakTopsEarnTenTwentyThirtyAndTheThirdDealsAgain();
    void theFirstDealEnablesPauseAndShowsTheScoreReset();
};

void TestScoring::theScoreReadsAsMoneyPointsOrNothingByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("written");
    QTest::newRow("casino") << 0 << 125 << u"$ 125"_s << true;
    QTest::newRow("casino below zero") << 0 << -40 << u"$ -40"_s << true;
    QTest::newRow("casino zero") << 0 << 0 << u"$ 0"_s << true;
    QTest::newRow("standard below zero") << 1 << -15 << u"-15"_s << true;
    QTest::newRow("standard") << 1 << 2147483647 << u"2147483647"_s << true;
    QTest::newRow("no score") << 2 << 17 << QString() << false;
}

void TestScoring::theScoreReadsAsMoneyPointsOrNothingByMode() {
    QFETCH(int, mode);
    QFETCH(int, points);
    QFETCH(QString, text);
    QFETCH(bool, written);
    const std::optional<QString> shown = scoreText(mode, points);
    QCOMPARE(shown.has_value(), written);
    if (written)
        QCOMPARE(*shown, text);
}

void TestScoring::threeDrawsFromZeroShowMinusFifteenByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("panel");
    QTest::newRow("casino") << 0 << u"$ -15"_s;
    QTest::newRow("standard") << 1 << u"-15"_s;
    QTest::newRow("no score, panel never written") << 2 << QString();
}

void TestScoring::threeDrawsFromZeroShowMinusFifteenByMode() {
    QFETCH(int, mode);
    QFETCH(QString, panel);
    PlayTable table;
    table.game.Score = mode;
    table.newGame();
    for (int draw = 0; draw < 3; ++draw)
        table.clickStock();
    QCOMPARE(table.game.points, -15);
    QCOMPARE(table.form.StatusGameBar->panelText(2), panel);
}

void TestScoring::cardsPlayedInARowScoreOneMoreEachUntilTheNextDraw() {
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    table.clickStock();
    QList<int> gains;
    for (const int n : {19, 20, 21}) {
        const int before = table.game.points;
        table.clickCard(n);
        gains << table.game.points - before;
    }
    QCOMPARE(gains, (QList<int>{1, 2, 3}));
    QCOMPARE(table.game.points, -5 + 6);
    table.clickStock();
    QCOMPARE(table.game.points, -4);
    table.clickCard(22);
    QCOMPARE(table.game.points, -3);
    QCOMPARE(table.form.StatusGameBar->panelText(2), u"$ -3"_s);
}

void TestScoring::peakTopsEarnTenTwentyThirtyAndTheThirdDealsAgain_data() {
    QTest::addColumn<QList<int>>("tops");
    QTest::newRow("left to right") << QList<int>{1, 2, 3};
    QTest::newRow("right to left") << QList<int>{3, 2, 1};
    QTest::newRow("middle first") << QList<int>{2, 3, 1};
}

void TestScoring::peakTopsEarnTenTwentyThirtyAndTheThirdDealsAgain() {
    QFETCH(QList<int>, tops);
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    table.seams.time = table.seams.time.addSecs(1);
    table.clickStock();
    for (const int first : {19, 10, 4}) {
        const int last = first == 19 ? 28 : first == 10 ? 18 : 9;
        for (int n = first; n <= last; ++n)
            table.clickCard(n);
    }
    QCOMPARE(table.game.points, -5 + 25 * 26 / 2);
    QList<int> gains;
    for (const int top : tops) {
        const int before = table.game.points;
        table.clickCard(top);
        gains << table.game.points - before;
    }
    QCOMPARE(gains, (QList<int>{26 + 10, 27 + 20, 28 + 30}));
    QVERIFY(table.seams.messages.isEmpty());
    QCOMPARE(table.game.stockcount, 24);
    QCOMPARE(table.game.wastecount, 0);
    QCOMPARE(table.game.topsdone, 0);
    QCOMPARE(table.game.chain, 1);
    QCOMPARE(table.form.StatusGameBar->panelText(2), u"$ 461"_s);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestScoring::theFirstDealEnablesPauseAndShowsTheScoreReset() {
    PlayTable table;
    for (QAction *item : {table.form.menupause, table.form.poppause})
        QVERIFY(!item->isEnabled());
    for (QAction *item : {table.form.menupscore, table.form.menunilscore})
        QVERIFY(!item->isVisible());
    table.newGame();
    QVERIFY(table.game.gameon);
    for (QAction *item : {table.form.menupause, table.form.poppause})
        QVERIFY(item->isEnabled());
    for (QAction *item : {table.form.menupscore, table.form.menunilscore})
        QVERIFY(item->isVisible());
}

QTEST_MAIN(TestScoring)
#include "tst_scoring.moc"
