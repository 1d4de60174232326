/*
 * Checks how scoring appears on the form: three draws from the stock must give -15 points in all
 * three modes, shown in each mode's own way, and the first deal must switch on the pause and score
 * commands. Both tests deal with newGame on a PlayTable and then read the form's controls.
 */
#include "support/play.h"

#include "platform/widgets/statusbar.h"

#include <QAction>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestScoring : public QObject {
    Q_OBJECT

  private slots:
    void threeDrawsFromZeroShowMinusFifteenByMode_data();
    void threeDrawsFromZeroShowMinusFifteenByMode();
    void theFirstDealEnablesPauseAndShowsTheScoreReset();
};

void TestScoring::threeDrawsFromZeroShowMinusFifteenByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("panel");
    QTest::newRow("casino") << 0 << u"$ -15"_s;
    QTest::newRow("standard") << 1 << u"-15"_s;
    // Mode 2 still counts the points; it just leaves the panel empty.
    QTest::newRow("no score, panel never written") << 2 << QString();
}

void TestScoring::threeDrawsFromZeroShowMinusFifteenByMode() {
    QFETCH(int, mode);
    QFETCH(QString, panel);
    PlayTable table;
    table.settings.Score = mode;
    table.newGame();
    // A draw costs 5 and the score may fall below zero: 0, -5, -10, -15.
    for (int draw = 0; draw < 3; ++draw)
        table.clickStock();
    QCOMPARE(table.game.points, -15);
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2), panel);
}

void TestScoring::theFirstDealEnablesPauseAndShowsTheScoreReset() {
    PlayTable table;
    for (QAction *item :
         {child<QAction>(table.form, "menupause"), child<QAction>(table.form, "poppause")})
        QVERIFY(!item->isEnabled());
    // Before a deal, pause is disabled but the score items are hidden.
    for (QAction *item :
         {child<QAction>(table.form, "menupscore"), child<QAction>(table.form, "menunilscore")})
        QVERIFY(!item->isVisible());
    table.newGame();
    QVERIFY(table.game.gameon);
    for (QAction *item :
         {child<QAction>(table.form, "menupause"), child<QAction>(table.form, "poppause")})
        QVERIFY(item->isEnabled());
    for (QAction *item :
         {child<QAction>(table.form, "menupscore"), child<QAction>(table.form, "menunilscore")})
        QVERIFY(item->isVisible());
}

QTEST_MAIN(TestScoring)
#include "tst_scoring.moc"
