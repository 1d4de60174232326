#include "play/moverule.h"
#include "support/table.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Ranks: 1 two ... 12 king, 13 ace; a card number of suit s and rank r is 13(s - 1) + r - 1,
// except the two, which is 13s.
int numberOf(int suit, int rank) {
    return rank == 1 ? 13 * suit : 13 * (suit - 1) + rank - 1;
}

} // namespace

// The move rules against the game model alone: what a click changes in the state and what the
// model reports to its view, in the view's order.
class TestMoveRules : public QObject {
    Q_OBJECT

  private slots:
    void aCardFitsOnTheWasteByRankAloneOnAClosedRing_data();
    void aCardFitsOnTheWasteByRankAloneOnAClosedRing();
    void aFreeCardIsPlayedOnlyWhenItsRankFits_data();
    void aFreeCardIsPlayedOnlyWhenItsRankFits();
    void noTableCardCanBePlayedBeforeTheFirstDraw();
    void aDrawTurnsTheTopStockCardOntoTheWasteInTheViewsOrder();
    void aPlayMovesRaisesUncoversAndHidesTheCardBelowInTheViewsOrder();
    void onlyTheTopWasteCardStaysShownAndOnTop();
    void clicksOnTheWasteOrOnACoveredCardChangeNothing_data();
    void clicksOnTheWasteOrOnACoveredCardChangeNothing();
    void aCardTurnsFaceUpWhenItsSecondCoverIsPlayed_data();
    void aCardTurnsFaceUpWhenItsSecondCoverIsPlayed();
    void aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn_data();
    void aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn();
    void beforeTheFirstDealTheTableOrTheStockImageStartsIt_data();
    void beforeTheFirstDealTheTableOrTheStockImageStartsIt();
    void theTestSwitchLetsAnyFreeCardGoWhileOn();
};

void TestMoveRules::aCardFitsOnTheWasteByRankAloneOnAClosedRing_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("waste");
    QTest::addColumn<bool>("fits");
    QTest::newRow("two of hearts on ace of spades") << numberOf(1, 1) << numberOf(4, 13) << true;
    QTest::newRow("ace of clubs on two of clubs") << numberOf(3, 13) << numberOf(3, 1) << true;
    QTest::newRow("three on two") << numberOf(2, 2) << numberOf(1, 1) << true;
    QTest::newRow("ace on king") << numberOf(1, 13) << numberOf(2, 12) << true;
    QTest::newRow("king on ace") << numberOf(4, 12) << numberOf(4, 13) << true;
    QTest::newRow("queen on king") << numberOf(3, 11) << numberOf(1, 12) << true;
    QTest::newRow("ten on jack") << numberOf(2, 9) << numberOf(2, 10) << true;
    QTest::newRow("same rank, other suit") << numberOf(1, 7) << numberOf(4, 7) << false;
    QTest::newRow("same rank, same suit kind") << numberOf(1, 5) << numberOf(2, 5) << false;
    QTest::newRow("two ranks apart") << numberOf(1, 5) << numberOf(1, 7) << false;
    QTest::newRow("king on two") << numberOf(1, 12) << numberOf(2, 1) << false;
    QTest::newRow("queen on ace") << numberOf(1, 11) << numberOf(2, 13) << false;
}

void TestMoveRules::aCardFitsOnTheWasteByRankAloneOnAClosedRing() {
    QFETCH(int, card);
    QFETCH(int, waste);
    QFETCH(bool, fits);
    QCOMPARE(fitsOnWaste(rankOfNumber(card), rankOfNumber(waste), false), fits);
}

void TestMoveRules::aFreeCardIsPlayedOnlyWhenItsRankFits_data() {
    QTest::addColumn<int>("wasteRank");
    QTest::addColumn<int>("cardRank");
    QTest::addColumn<bool>("played");
    QTest::newRow("two on ace") << 13 << 1 << true;
    QTest::newRow("ace on king") << 12 << 13 << true;
    QTest::newRow("seven on eight") << 7 << 6 << true;
    QTest::newRow("same rank refused") << 9 << 9 << false;
    QTest::newRow("two ranks apart refused") << 4 << 6 << false;
}

void TestMoveRules::aFreeCardIsPlayedOnlyWhenItsRankFits() {
    QFETCH(int, wasteRank);
    QFETCH(int, cardRank);
    QFETCH(bool, played);
    ModelTable table(findDeal([&](const DealNumbers &deal) {
        return rankOfControl(deal, 52) == wasteRank && rankOfControl(deal, 23) == cardRank;
    }));
    table.newGame();
    table.clickStock();
    table.clickCard(23);
    QCOMPARE(table.game.cardrec[23].state, played ? stateWaste : stateFree);
    QCOMPARE(table.game.topcard, played ? 23 : 52);
    QCOMPARE(table.view.cards[23].slot, played ? wasteSlot : 23);
    QCOMPARE(table.view.cards[52].shown, !played);
    QCOMPARE(table.view.topAt(wasteSlot), played ? 23 : 52);
    QCOMPARE(table.game.points, played ? -4 : -5);
    QCOMPARE(table.view.scoreText, played ? u"$ -4"_s : u"$ -5"_s);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoveRules::noTableCardCanBePlayedBeforeTheFirstDraw() {
    ModelTable table;
    table.model.setalwaysright(true);
    table.newGame();
    for (int n = firstBottomSlot; n <= tableCardCount; ++n)
        table.clickCard(n);
    QCOMPARE(table.game.wastecount, 0);
    QCOMPARE(table.game.points, 0);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoveRules::aDrawTurnsTheTopStockCardOntoTheWasteInTheViewsOrder() {
    ModelTable table;
    table.newGame();
    table.view.log.clear();
    table.clickCard(40); // any stock card: the top one is turned
    QCOMPARE(table.view.log, (QStringList{u"turned 52 1"_s, u"raised 52"_s, u"corners 52 1"_s,
                                          u"cursor 52 0"_s, u"placed 52 32"_s, u"score '$ -5'"_s}));
    QCOMPARE(table.game.stockcount, 23);
    QCOMPARE(table.game.wastecount, 1);
    QCOMPARE(table.game.waste[1], 52);
    QVERIFY(table.view.cards[52].face);
    QCOMPARE(table.topStockControl(), 51);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoveRules::aPlayMovesRaisesUncoversAndHidesTheCardBelowInTheViewsOrder() {
    ModelTable table;
    table.model.setalwaysright(true);
    table.newGame();
    table.clickStock();
    table.clickCard(19);
    table.view.log.clear();
    table.clickCard(20);
    QCOMPARE(table.view.log,
             (QStringList{u"placed 20 32"_s, u"top corners 20"_s, u"raised 20"_s, u"turned 10 1"_s,
                          u"cursor 10 7001"_s, u"shown 19 0"_s, u"score '$ -2'"_s}));
}

void TestMoveRules::onlyTheTopWasteCardStaysShownAndOnTop() {
    ModelTable table;
    table.model.setalwaysright(true);
    table.newGame();
    table.clickStock();
    table.clickStock();
    table.clickCard(19);
    table.clickStock();
    for (const int n : {52, 51, 19})
        QVERIFY(!table.view.cards[n].shown);
    QVERIFY(table.view.cards[50].shown);
    QCOMPARE(table.view.topAt(wasteSlot), 50);
    QCOMPARE(table.view.stacking.last(), 50);
}

void TestMoveRules::clicksOnTheWasteOrOnACoveredCardChangeNothing_data() {
    QTest::addColumn<int>("control");
    QTest::newRow("top waste card") << 51;
    QTest::newRow("hidden waste card") << 52;
    QTest::newRow("covered card") << 10;
    QTest::newRow("peak top") << 2;
}

void TestMoveRules::clicksOnTheWasteOrOnACoveredCardChangeNothing() {
    QFETCH(int, control);
    ModelTable table;
    table.model.setalwaysright(true);
    table.newGame();
    table.clickStock();
    table.clickStock();
    const int points = table.game.points;
    table.view.log.clear();
    table.clickCard(control);
    QCOMPARE(table.game.points, points);
    QCOMPARE(table.game.wastecount, 2);
    QCOMPARE(table.game.topcard, 51);
    QCOMPARE(table.game.chain, 1);
    // The click's end step hides the card under the top one again and rewrites the score.
    QCOMPARE(table.view.log, (QStringList{u"shown 52 0"_s, u"score '$ -10'"_s}));
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoveRules::aCardTurnsFaceUpWhenItsSecondCoverIsPlayed_data() {
    QTest::addColumn<QList<int>>("plays");
    QTest::addColumn<int>("watched");
    QTest::newRow("10 after 19 and 20") << QList<int>{19, 20} << 10;
    QTest::newRow("10 after 20 and 19") << QList<int>{20, 19} << 10;
    QTest::newRow("13 after 20 and 21") << QList<int>{20, 21} << 13;
    QTest::newRow("13 after 21 and 20") << QList<int>{21, 20} << 13;
    QTest::newRow("1 after 4 and 7") << QList<int>{19, 20, 21, 22, 10, 13, 16, 4, 7} << 1;
    QTest::newRow("18 after 28 and 27") << QList<int>{28, 27} << 18;
}

void TestMoveRules::aCardTurnsFaceUpWhenItsSecondCoverIsPlayed() {
    QFETCH(QList<int>, plays);
    QFETCH(int, watched);
    ModelTable table;
    table.model.setalwaysright(true);
    table.newGame();
    table.clickStock();
    for (const int play : plays) {
        QCOMPARE(table.game.cardrec[watched].state, stateCovered);
        QVERIFY(!table.view.cards[watched].face);
        table.clickCard(play);
        QCOMPARE(table.game.cardrec[play].state, stateWaste);
    }
    QCOMPARE(table.game.cardrec[watched].state, stateFree);
    QVERIFY(table.game.cardrec[watched].faceup);
    QVERIFY(table.view.cards[watched].face);
    QCOMPARE(table.view.cards[watched].cursor, handCursor);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoveRules::aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn_data() {
    QTest::addColumn<bool>("newCards");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestMoveRules::aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn() {
    QFETCH(bool, newCards);
    ModelTable table;
    table.newGame();
    table.settings.NewCards = newCards;
    table.clickTable();
    QCOMPARE(table.game.stockcount, newCards ? 23 : 24);
    QCOMPARE(table.game.points, newCards ? -5 : 0);
    QCOMPARE(table.game.topcard == 52, newCards);
    QVERIFY(!table.game.fielddraw);
    table.clickTable();
    QCOMPARE(table.game.stockcount, newCards ? 22 : 24);
    QCOMPARE(table.view.cards[52].shown, !newCards);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoveRules::beforeTheFirstDealTheTableOrTheStockImageStartsIt_data() {
    QTest::addColumn<bool>("onTable");
    QTest::addColumn<bool>("newCards");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("table, NewCards on") << true << true << true;
    QTest::newRow("table, NewCards off") << true << false << false;
    QTest::newRow("stock image") << false << false << true;
}

void TestMoveRules::beforeTheFirstDealTheTableOrTheStockImageStartsIt() {
    QFETCH(bool, onTable);
    QFETCH(bool, newCards);
    QFETCH(bool, dealt);
    ModelTable table;
    table.settings.NewCards = newCards;
    if (onTable)
        table.clickTable();
    else
        table.model.Image2Click();
    QCOMPARE(table.game.gameon, dealt);
    QCOMPARE(table.game.cardscreated, dealt);
    QCOMPARE(table.game.stockcount, dealt ? 24 : 0);
    QCOMPARE(table.game.points, 0);
    QCOMPARE(table.view.gameOn, dealt);
}

void TestMoveRules::theTestSwitchLetsAnyFreeCardGoWhileOn() {
    ModelTable table(findDeal([](const DealNumbers &deal) {
        return !ranksAdjacent(rankOfControl(deal, 52), rankOfControl(deal, 19));
    }));
    table.newGame();
    table.clickStock();
    table.clickCard(19);
    QCOMPARE(table.game.cardrec[19].state, stateFree);
    table.model.setalwaysright(true);
    QVERIFY(table.game.alwaysright);
    table.clickCard(19);
    QCOMPARE(table.game.cardrec[19].state, stateWaste);
    QCOMPARE(table.game.points, -4);
    table.model.setalwaysright(false);
    QVERIFY(!table.game.alwaysright);
}

QTEST_GUILESS_MAIN(TestMoveRules)
#include "tst_moverules.moc"
