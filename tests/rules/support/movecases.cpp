/*
 * Shared steps, data rows and checks for tests of playing, drawing and dealing. They act only
 * through TableInputs and read the outcome from TGameState, so the same case runs on a bare model
 * or on a window. The add...Rows functions fill the columns that a data-driven test later fetches,
 * and the other helpers bring a table to a known position or compare it with one. A failed
 * QCOMPARE here leaves only the helper, so a caller that continues must ask
 * QTest::currentTestFailed().
 */
#include "support/movecases.h"

#include "support/table.h"

#include <QtTest>

// Card 52 is the first one drawn from the stock, so its rank is what the given card meets on the
// waste after one draw.
QTime findDealByRanks(int control, const std::function<bool(int drawnRank, int cardRank)> &wanted) {
    return findDeal([&](const DealNumbers &deal) {
        return wanted(rankOfControl(deal, 52), rankOfControl(deal, control));
    });
}

// Draws take the stock from 52 downwards: after two draws 51 lies on top of 52.
void startInTestMode(TableInputs &table, int draws) {
    table.switchTestModeOn();
    table.newGame();
    for (int draw = 0; draw < draws; ++draw)
        table.clickStock();
}

// Ranks run from 1 for the two to 13 for the ace. Neighbours fit in both directions and the ends
// join, so 13 and 1 fit while 4 and 6 do not.
void addRankFitRows() {
    QTest::addColumn<int>("wasteRank");
    QTest::addColumn<int>("cardRank");
    QTest::addColumn<bool>("played");
    QTest::newRow("two on ace") << 13 << 1 << true;
    QTest::newRow("ace on king") << 12 << 13 << true;
    QTest::newRow("seven on eight") << 7 << 6 << true;
    QTest::newRow("same rank refused") << 9 << 9 << false;
    QTest::newRow("two ranks apart refused") << 4 << 6 << false;
}

// Reads the current data row, so it works only in a test whose columns came from addRankFitRows.
QTime dealForTheRankFitRow() {
    QFETCH(int, wasteRank);
    QFETCH(int, cardRank);
    return findDealByRanks(
        23, [&](int drawnRank, int rank) { return drawnRank == wasteRank && rank == cardRank; });
}

void playCard23OnTheFirstDraw(TableInputs &table, bool played) {
    const TGameState &game = table.gameState();
    table.newGame();
    table.clickStock();
    QCOMPARE(game.topcard, 52);
    table.clickCard(23);
    QCOMPARE(game.cardrec[23].state, played ? stateWaste : stateFree);
    QCOMPARE(game.topcard, played ? 23 : 52);
    // The draw costs 5 points and the first card played earns 1 back: -5 + 1 = -4.
    QCOMPARE(game.points, played ? -4 : -5);
    QCOMPARE(invariantBreach(game), QString());
}

// Even in test mode a card needs one on the waste to go onto, so before the first draw these
// clicks must leave the points and the waste at 0.
void clickingEveryBottomCardBeforeTheFirstDrawPlaysNone(TableInputs &table) {
    table.switchTestModeOn();
    table.newGame();
    for (int n = firstBottomSlot; n <= tableCardCount; ++n)
        table.clickCard(n);
    QCOMPARE(table.gameState().wastecount, 0);
    QCOMPARE(table.gameState().points, 0);
    QCOMPARE(invariantBreach(table.gameState()), QString());
}

void checkTheFirstDraw(const TGameState &game) {
    QCOMPARE(game.stockcount, 23);
    QCOMPARE(game.wastecount, 1);
    QCOMPARE(game.waste[1], 52);
    QCOMPARE(invariantBreach(game), QString());
}

// Leaves 52, 51, 19 and 50 on the waste, from bottom to top: a played card between drawn ones.
void layFourCardsOnTheWaste(TableInputs &table) {
    startInTestMode(table, 2);
    table.clickCard(19);
    table.clickStock();
}

// The rows suit a table after two draws, with 51 on top of the waste and 52 beneath it.
void addIdleClickRows() {
    QTest::addColumn<int>("control");
    QTest::newRow("top waste card") << 51;
    QTest::newRow("hidden waste card") << 52;
    QTest::newRow("covered card") << 10;
    QTest::newRow("peak top") << 2;
}

void checkTheClickChangedNothing(const TGameState &game, int pointsBefore) {
    QCOMPARE(game.points, pointsBefore);
    QCOMPARE(game.wastecount, 2);
    QCOMPARE(game.topcard, 51);
    QCOMPARE(game.chain, 1);
    QCOMPARE(invariantBreach(game), QString());
}

void addSecondCoverRows() {
    QTest::addColumn<QList<int>>("plays");
    QTest::addColumn<int>("watched");
    QTest::newRow("10 after 19 and 20") << QList<int>{19, 20} << 10;
    QTest::newRow("10 after 20 and 19") << QList<int>{20, 19} << 10;
    QTest::newRow("13 after 20 and 21") << QList<int>{20, 21} << 13;
    QTest::newRow("13 after 21 and 20") << QList<int>{21, 20} << 13;
    // Card 1 needs its whole peak cleared from the bottom up: 19 to 22 free 10, 13 and 16, these
    // free 4 and 7, and those two free card 1.
    QTest::newRow("1 after 4 and 7") << QList<int>{19, 20, 21, 22, 10, 13, 16, 4, 7} << 1;
    QTest::newRow("18 after 28 and 27") << QList<int>{28, 27} << 18;
}

void playUntilUncovered(TableInputs &table, const QList<int> &plays, int watched,
                        const std::function<void()> &beforeEachPlay) {
    const TGameState &game = table.gameState();
    for (const int play : plays) {
        // The watched card must still be covered before each play, the last included, so the list
        // has to end with the play that uncovers it.
        QCOMPARE(game.cardrec[watched].state, stateCovered);
        beforeEachPlay();
        if (QTest::currentTestFailed())
            return;
        table.clickCard(play);
        QCOMPARE(game.cardrec[play].state, stateWaste);
    }
    QCOMPARE(game.cardrec[watched].state, stateFree);
    QVERIFY(game.cardrec[watched].faceup);
    QCOMPARE(invariantBreach(game), QString());
}

void addNewCardsRows() {
    QTest::addColumn<bool>("newCards");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void clickTheBareTableTwice(TableInputs &table, bool newCards) {
    const TGameState &game = table.gameState();
    table.newGame();
    // Set after the deal, so the option is tested on the clicks alone: on, each click draws a card
    // (24, 23, 22); off, the stock stays at 24.
    table.gameSettings().NewCards = newCards;
    table.clickTable();
    QCOMPARE(game.stockcount, newCards ? 23 : 24);
    QCOMPARE(game.points, newCards ? -5 : 0);
    QCOMPARE(game.topcard == 52, newCards);
    QVERIFY(!game.fielddraw);
    table.clickTable();
    QCOMPARE(game.stockcount, newCards ? 22 : 24);
    QCOMPARE(invariantBreach(game), QString());
}

void addFirstDealStartRows() {
    QTest::addColumn<bool>("onTable");
    QTest::addColumn<bool>("newCards");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("table, NewCards on") << true << true << true;
    QTest::newRow("table, NewCards off") << true << false << false;
    QTest::newRow("stock image") << false << false << true;
}

// Expects a table with no deal yet, as the click itself has to start one. That click deals without
// drawing, hence 24 cards in the stock and 0 points.
void startTheFirstDeal(TableInputs &table) {
    QFETCH(bool, onTable);
    QFETCH(bool, newCards);
    QFETCH(bool, dealt);
    const TGameState &game = table.gameState();
    table.gameSettings().NewCards = newCards;
    if (onTable)
        table.clickTable();
    else
        table.clickStockImage();
    QCOMPARE(game.gameon, dealt);
    QCOMPARE(game.cardscreated, dealt);
    QCOMPARE(game.stockcount, dealt ? 24 : 0);
    QCOMPARE(game.points, 0);
}
