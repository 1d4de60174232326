/*
 * Plays single moves through real clicks and key presses and checks both the game record and what
 * the player sees. Much of the setup, data rows and play steps comes from shared helpers working
 * on a PlayTable; the tests here add positions, visibility, stacking, cursors, pictures and the
 * status bar. The usual path is to pick or start a deal, draw from the stock, click a card, then
 * compare. A failed check inside a helper only leaves the helper, so tests that go on afterwards
 * ask currentTestFailed() first.
 */
#include "support/movecases.h"
#include "support/play.h"

#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"

#include <QAction>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestMoves : public QObject {
    Q_OBJECT

  private slots:
    void aFreeCardIsPlayedOnlyWhenItsRankFits_data();
    void aFreeCardIsPlayedOnlyWhenItsRankFits();
    void noTableCardCanBePlayedBeforeTheFirstDraw();
    void aClickOnTheStockTurnsItsTopCardOntoTheWaste();
    void onlyTheTopWasteCardStaysVisible();
    void clicksOnTheWasteOrOnACoveredCardChangeNothing_data();
    void clicksOnTheWasteOrOnACoveredCardChangeNothing();
    void aCardTurnsFaceUpWhenItsSecondCoverIsPlayed_data();
    void aCardTurnsFaceUpWhenItsSecondCoverIsPlayed();
    void aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn_data();
    void aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn();
    void beforeTheFirstDealTheTableOrTheStockImageStartsIt_data();
    void beforeTheFirstDealTheTableOrTheStockImageStartsIt();
    void shiftAltCtrlSSwitchesTheTestModeOnUntilAnyKeyIsReleased_data();
    void shiftAltCtrlSSwitchesTheTestModeOnUntilAnyKeyIsReleased();
    void theTestMenuItemSwitchesTheTestModeAndAKeyReleaseEndsIt();
};

void TestMoves::aFreeCardIsPlayedOnlyWhenItsRankFits_data() {
    addRankFitRows();
}

void TestMoves::aFreeCardIsPlayedOnlyWhenItsRankFits() {
    QFETCH(bool, played);
    PlayTable table(dealForTheRankFitRow());
    playCard23OnTheFirstDraw(table, played);
    if (QTest::currentTestFailed())
        return;
    const platform::TImage *card = table.form.table().cardimage(23);
    // The points tell the two cases apart: the draw costs 5, and a played card gives 1 back, so -4
    // against -5. A played card moves to the waste at (500, 250); a refused one stays on its slot,
    // 3 + 74 * 4 = 299 from the left.
    QCOMPARE(card->pos(), played ? QPoint(500, 250) : QPoint(299, 130));
    QCOMPARE(table.form.table().cardimage(52)->isVisible(), !played);
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2),
             played ? u"$ -4"_s : u"$ -5"_s);
    // The point (530, 300) lies inside the waste place, and childAt returns the topmost visible
    // child there. This tests the stacking, which the position alone does not show.
    QCOMPARE(table.panel->childAt(530, 300), played ? card : table.form.table().cardimage(52));
}

void TestMoves::noTableCardCanBePlayedBeforeTheFirstDraw() {
    PlayTable table;
    clickingEveryBottomCardBeforeTheFirstDrawPlaysNone(table);
}

void TestMoves::aClickOnTheStockTurnsItsTopCardOntoTheWaste() {
    PlayTable table;
    table.newGame();
    table.clickStock();
    checkTheFirstDraw(table.game);
    if (QTest::currentTestFailed())
        return;
    const platform::TImage *turned = table.form.table().cardimage(52);
    QCOMPARE(turned->pos(), QPoint(500, 250));
    // The turned card must not show the hand, which is kept for cards that can be played; a card
    // uncovered on the table gets handCursor instead.
    QCOMPARE(turned->cursorNumber(), 0);
    const TCardRec &card = table.game.cardrec[52];
    // Ranks start at 1 for the two, while face() is asked for rank + 1, so the two is face 2 and
    // the ace, rank 13, is face 14.
    QVERIFY(
        showsPicture(turned->picture(), *table.program->BankForm.face(card.suit, card.rank + 1)));
    QCOMPARE(table.game.points, -5);
    QCOMPARE(table.topStockControl(), 51);
}

void TestMoves::onlyTheTopWasteCardStaysVisible() {
    PlayTable table;
    layFourCardsOnTheWaste(table);
    // Cards 51 and 52 come from the stock and 19 from the table, so the rule is checked for both
    // ways onto the waste.
    for (const int n : {52, 51, 19})
        QVERIFY(!table.form.table().cardimage(n)->isVisible());
    QVERIFY(table.form.table().cardimage(50)->isVisible());
    QCOMPARE(table.panel->childAt(530, 300), table.form.table().cardimage(50));
}

void TestMoves::clicksOnTheWasteOrOnACoveredCardChangeNothing_data() {
    addIdleClickRows();
}

void TestMoves::clicksOnTheWasteOrOnACoveredCardChangeNothing() {
    QFETCH(int, control);
    PlayTable table;
    startInTestMode(table, 2);
    // Taken after the start, because drawing has already changed the points; the click is judged
    // against this value, not against zero.
    const int points = table.game.points;
    table.clickCard(control);
    checkTheClickChangedNothing(table.game, points);
}

void TestMoves::aCardTurnsFaceUpWhenItsSecondCoverIsPlayed_data() {
    addSecondCoverRows();
}

void TestMoves::aCardTurnsFaceUpWhenItsSecondCoverIsPlayed() {
    QFETCH(QList<int>, plays);
    QFETCH(int, watched);
    PlayTable table;
    startInTestMode(table, 1);
    // The picture is copied while the card is still covered. Comparing with it at the end proves
    // that the control really changed, besides now showing its face.
    const QImage back = table.form.table().cardimage(watched)->picture();
    playUntilUncovered(table, plays, watched, [] {});
    if (QTest::currentTestFailed())
        return;
    const TCardRec &card = table.game.cardrec[watched];
    const platform::TImage *image = table.form.table().cardimage(watched);
    QVERIFY(
        showsPicture(image->picture(), *table.program->BankForm.face(card.suit, card.rank + 1)));
    QVERIFY(!showsPicture(image->picture(), back));
    QCOMPARE(image->cursorNumber(), int(handCursor));
}

void TestMoves::aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn_data() {
    addNewCardsRows();
}

void TestMoves::aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn() {
    QFETCH(bool, newCards);
    PlayTable table;
    clickTheBareTableTwice(table, newCards);
    if (QTest::currentTestFailed())
        return;
    // Only the top waste card stays visible, so card 52 is hidden once a second draw lies over it.
    // With NewCards off the two clicks draw nothing and it still shows.
    QCOMPARE(table.form.table().cardimage(52)->isVisible(), !newCards);
}

void TestMoves::beforeTheFirstDealTheTableOrTheStockImageStartsIt_data() {
    addFirstDealStartRows();
}

void TestMoves::beforeTheFirstDealTheTableOrTheStockImageStartsIt() {
    PlayTable table;
    startTheFirstDeal(table);
}

// The modifiers must match exactly: one missing or an extra Meta leaves the mode off, as does
// another letter.
void TestMoves::shiftAltCtrlSSwitchesTheTestModeOnUntilAnyKeyIsReleased_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("on");
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    QTest::newRow("shift alt ctrl S") << all << int(Qt::Key_S) << true;
    QTest::newRow("alt ctrl S") << (Qt::AltModifier | Qt::ControlModifier) << int(Qt::Key_S)
                                << false;
    QTest::newRow("with meta too") << (all | Qt::MetaModifier) << int(Qt::Key_S) << false;
    QTest::newRow("shift alt ctrl D") << all << int(Qt::Key_D) << false;
}

void TestMoves::shiftAltCtrlSSwitchesTheTestModeOnUntilAnyKeyIsReleased() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, key);
    QFETCH(bool, on);
    PlayTable table;
    QTest::keyPress(&table.form, Qt::Key(key), modifiers);
    QCOMPARE(table.game.alwaysright, on);
    // A repeated press must leave the state as it is. If the keys toggled the mode, holding them
    // down would make it flicker.
    QTest::keyPress(&table.form, Qt::Key(key), modifiers);
    QCOMPARE(table.game.alwaysright, on);
    // Releasing Shift, not S, shows that the release of another key ends the mode too. For the
    // rows that never switched it on, it simply stays off.
    QTest::keyRelease(&table.form, Qt::Key_Shift, {});
    QVERIFY(!table.game.alwaysright);
}

// The deal is chosen so that card 19 does not fit the first drawn card; it can then go to the
// waste only while the test mode is on, which makes the click a probe for the mode.
void TestMoves::theTestMenuItemSwitchesTheTestModeAndAKeyReleaseEndsIt() {
    PlayTable table(findDealByRanks(
        19, [](int drawnRank, int rank) { return !ranksAdjacent(drawnRank, rank); }));
    table.newGame();
    table.clickStock();
    child<QAction>(table.form, "N131")->trigger();
    QVERIFY(child<QAction>(table.form, "N131")->isChecked());
    QVERIFY(table.game.alwaysright);
    QTest::keyClick(&table.form, Qt::Key_A);
    QVERIFY(!table.game.alwaysright);
    // The key release clears the game's flag but leaves the menu's check mark, so the two disagree
    // from here on. The refused click on card 19 shows that the flag decides, not the mark.
    QVERIFY(child<QAction>(table.form, "N131")->isChecked());
    table.clickCard(19);
    QCOMPARE(table.game.cardrec[19].state, stateFree);
    // The mark is still set, so the first trigger clears it and only the second switches the mode
    // on again. Card 19 then goes to the waste, and the points move from -5 to -4.
    child<QAction>(table.form, "N131")->trigger();
    child<QAction>(table.form, "N131")->trigger();
    table.clickCard(19);
    QCOMPARE(table.game.cardrec[19].state, stateWaste);
    QCOMPARE(table.game.points, -4);
    child<QAction>(table.form, "N131")->trigger();
    QVERIFY(!table.game.alwaysright);
}

QTEST_MAIN(TestMoves)
#include "tst_moves.moc"
