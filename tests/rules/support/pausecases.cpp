/*
 * Builds the pause tests' data rows and plays their scripts on a TableInputs, checking counts and
 * points after the clicks. clickTwiceWhilePaused fetches the three columns of addPausedClickRows
 * by name and type, so both must change together. checkTheFirstClickOnlyResumes starts from the
 * untouched paused deal that dealWhilePaused leaves.
 */
#include "support/pausecases.h"

#include <QtTest>

using namespace Qt::StringLiterals;

void addResumedClockRows() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("clock");
    QTest::newRow("casino") << 0 << u"Time = 4"_s;
    QTest::newRow("standard") << 1 << QString();
}

void addPausedClickRows() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("newCards");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("free card") << u"card"_s << true << true;
    QTest::newRow("stock") << u"stock"_s << true << true;
    QTest::newRow("bare table, NewCards on") << u"table"_s << true << true;
    QTest::newRow("bare table, NewCards off") << u"table"_s << false << false;
}

void clickTwiceWhilePaused(TableInputs &table,
                           const std::function<void(bool resumes)> &afterFirstClick) {
    QFETCH(QString, target);
    QFETCH(bool, newCards);
    QFETCH(bool, resumes);
    const TGameState &game = table.gameState();
    table.switchTestModeOn();
    table.newGame();
    table.gameSettings().NewCards = newCards;
    // This draw takes the stock from 24 to 23 and the waste to 1, so that free card 19 has a waste
    // card to go onto.
    table.clickStock();
    table.togglePause();
    const int points = game.points;
    const auto click = [&] {
        if (target == u"card"_s)
            table.clickCard(19);
        else if (target == u"stock"_s)
            table.clickStock();
        else
            table.clickTable();
    };
    click();
    QCOMPARE(game.paused, !resumes);
    QCOMPARE(game.points, points);
    QCOMPARE(game.stockcount, 23);
    QCOMPARE(game.wastecount, 1);
    afterFirstClick(resumes);
    if (QTest::currentTestFailed() || !resumes)
        return;
    click();
    QCOMPARE(game.wastecount, 2);
    // Card 19 comes from the table and leaves the stock at 23; the other targets draw and leave
    // 22.
    QCOMPARE(game.stockcount, target == u"card"_s ? 23 : 22);
    if (target == u"card"_s)
        QCOMPARE(game.cardrec[19].state, stateWaste);
}

void dealWhilePaused(TableInputs &table) {
    table.gameSettings().ShowDialog = false;
    table.newGame();
    table.togglePause();
    table.newGame();
    QVERIFY(table.gameState().paused);
}

void checkTheFirstClickOnlyResumes(TableInputs &table) {
    table.clickStock();
    QVERIFY(!table.gameState().paused);
    // The stock is still full here; a click that also drew would leave 23.
    QCOMPARE(table.gameState().stockcount, 24);
}
