/*
 * Checks which card may go to the waste and what a click then changes in the state and tells the
 * view. The fit rule is tried first on bare ranks; the other tests click controls on a ModelTable
 * and compare card states, points and the view's log, whose order counts. Several use a test mode
 * in which any free card fits, so they work with whatever cards were dealt. The steps and checks
 * held in shared helpers can fail inside them, so a test looks for a failure before it goes on.
 */
#include "play/moverule.h"
#include "support/movecases.h"
#include "support/table.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Ranks: 1 two ... 12 king, 13 ace; a card number of suit s and rank r is 13(s - 1) + r - 1,
// except the two, which is 13s.
int numberOf(int suit, int rank) {
    // The two needs its own case because it closes its suit's block of 13: suit 4 gives 52 for the
    // two and 51 for the ace. The general formula would put the two of suit 2 at 13, which belongs
    // to suit 1.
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
    // Ranks 1 and 13 are neighbours, so the ring closes between two and ace. It closes there and
    // nowhere else: the last two rows, 12 on 1 and 11 on 13, must fail.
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
    // Suits are gone before the rule is asked, since it receives ranks alone.
    QCOMPARE(fitsOnWaste(rankOfNumber(card), rankOfNumber(waste), false), fits);
}

void TestMoveRules::aFreeCardIsPlayedOnlyWhenItsRankFits_data() {
    addRankFitRows();
}

void TestMoveRules::aFreeCardIsPlayedOnlyWhenItsRankFits() {
    QFETCH(bool, played);
    ModelTable table(dealForTheRankFitRow());
    playCard23OnTheFirstDraw(table, played);
    // A failing check inside a helper returns from the helper and not from the test, so without
    // this the test would go on with a table in the wrong state.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(table.view.cards[23].slot, played ? wasteSlot : 23);
    // Card 52 is the first one drawn. A played 23 covers and hides it and earns one point, -5 + 1;
    // a refused 23 leaves it on top and costs nothing.
    QCOMPARE(table.view.cards[52].shown, !played);
    QCOMPARE(table.view.topAt(wasteSlot), played ? 23 : 52);
    QCOMPARE(table.view.scoreText, played ? u"$ -4"_s : u"$ -5"_s);
}

void TestMoveRules::noTableCardCanBePlayedBeforeTheFirstDraw() {
    ModelTable table;
    clickingEveryBottomCardBeforeTheFirstDrawPlaysNone(table);
}

void TestMoveRules::aDrawTurnsTheTopStockCardOntoTheWasteInTheViewsOrder() {
    ModelTable table;
    table.newGame();
    table.view.log.clear();
    table.clickCard(40); // any stock card: the top one is turned
    // The card is turned and raised before it is placed, and it loses its cursor because a click
    // on the waste does nothing. The waste was empty, so no card underneath has to be hidden.
    QCOMPARE(table.view.log, (QStringList{u"turned 52 1"_s, u"raised 52"_s, u"corners 52 1"_s,
                                          u"cursor 52 0"_s, u"placed 52 32"_s, u"score '$ -5'"_s}));
    checkTheFirstDraw(table.game);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(table.view.cards[52].face);
    QCOMPARE(table.topStockControl(), 51);
}

void TestMoveRules::aPlayMovesRaisesUncoversAndHidesTheCardBelowInTheViewsOrder() {
    ModelTable table;
    // After the one draw, 19 brings the score to -4 and 20, as second in the chain, to -2. Cards
    // 19 and 20 are the two covers of 10, so the second play is the one that turns it.
    startInTestMode(table, 1);
    table.clickCard(19);
    table.view.log.clear();
    table.clickCard(20);
    QCOMPARE(table.view.log,
             (QStringList{u"placed 20 32"_s, u"top corners 20"_s, u"raised 20"_s, u"turned 10 1"_s,
                          u"cursor 10 7001"_s, u"shown 19 0"_s, u"score '$ -2'"_s}));
}

void TestMoveRules::onlyTheTopWasteCardStaysShownAndOnTop() {
    ModelTable table;
    layFourCardsOnTheWaste(table);
    for (const int n : {52, 51, 19})
        QVERIFY(!table.view.cards[n].shown);
    QVERIFY(table.view.cards[50].shown);
    QCOMPARE(table.view.topAt(wasteSlot), 50);
    // The last entry is the topmost control of the whole table, not just of the waste.
    QCOMPARE(table.view.stacking.last(), 50);
}

void TestMoveRules::clicksOnTheWasteOrOnACoveredCardChangeNothing_data() {
    addIdleClickRows();
}

void TestMoveRules::clicksOnTheWasteOrOnACoveredCardChangeNothing() {
    QFETCH(int, control);
    ModelTable table;
    // Two draws put 51 on 52, which gives the click's end step a card to hide. Being in test mode
    // also shows that a covered card stays put even when any rank would fit.
    startInTestMode(table, 2);
    const int points = table.game.points;
    table.view.log.clear();
    table.clickCard(control);
    checkTheClickChangedNothing(table.game, points);
    if (QTest::currentTestFailed())
        return;
    // The click's end step hides the card under the top one again and rewrites the score.
    QCOMPARE(table.view.log, (QStringList{u"shown 52 0"_s, u"score '$ -10'"_s}));
}

void TestMoveRules::aCardTurnsFaceUpWhenItsSecondCoverIsPlayed_data() {
    addSecondCoverRows();
}

void TestMoveRules::aCardTurnsFaceUpWhenItsSecondCoverIsPlayed() {
    QFETCH(QList<int>, plays);
    QFETCH(int, watched);
    ModelTable table;
    startInTestMode(table, 1);
    // Runs while a cover still lies on the watched card, which must not show its face yet. A
    // failure here leaves just this lambda, hence the check after the call.
    playUntilUncovered(table, plays, watched, [&] { QVERIFY(!table.view.cards[watched].face); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(table.view.cards[watched].face);
    QCOMPARE(table.view.cards[watched].cursor, handCursor);
}

void TestMoveRules::aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn_data() {
    addNewCardsRows();
}

void TestMoveRules::aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn() {
    QFETCH(bool, newCards);
    ModelTable table;
    clickTheBareTableTwice(table, newCards);
    if (QTest::currentTestFailed())
        return;
    // With the setting on, two clicks draw 52 and then 51, which hides 52. With it off nothing is
    // drawn and 52 stays visible in the stock.
    QCOMPARE(table.view.cards[52].shown, !newCards);
}

void TestMoveRules::beforeTheFirstDealTheTableOrTheStockImageStartsIt_data() {
    addFirstDealStartRows();
}

void TestMoveRules::beforeTheFirstDealTheTableOrTheStockImageStartsIt() {
    ModelTable table;
    startTheFirstDeal(table);
    if (QTest::currentTestFailed())
        return;
    QFETCH(bool, dealt);
    QCOMPARE(table.view.gameOn, dealt);
}

void TestMoveRules::theTestSwitchLetsAnyFreeCardGoWhileOn() {
    // The deal is searched for one in which card 19 does not fit the first drawn card. With a
    // fitting card the first click would already play it and the switch would prove nothing.
    ModelTable table(findDealByRanks(
        19, [](int drawnRank, int rank) { return !ranksAdjacent(drawnRank, rank); }));
    table.newGame();
    table.clickStock();
    table.clickCard(19);
    QCOMPARE(table.game.cardrec[19].state, stateFree);
    table.model.setalwaysright(true);
    QVERIFY(table.game.alwaysright);
    table.clickCard(19);
    QCOMPARE(table.game.cardrec[19].state, stateWaste);
    // -5 for the draw and 1 for the play, so the refused click before it cost nothing.
    QCOMPARE(table.game.points, -4);
    table.model.setalwaysright(false);
    QVERIFY(!table.game.alwaysright);
}

QTEST_GUILESS_MAIN(TestMoveRules)
#include "tst_moverules.moc"
