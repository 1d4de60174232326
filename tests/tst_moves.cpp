#include "support/play.h"

#include "platform/panel.h"
#include "platform/picture.h"
#include "platform/statusbar.h"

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
    QTest::addColumn<int>("wasteRank");
    QTest::addColumn<int>("cardRank");
    QTest::addColumn<bool>("played");
    QTest::newRow("two on ace") << 13 << 1 << true;
    QTest::newRow("ace on king") << 12 << 13 << true;
    QTest::newRow("seven on eight") << 7 << 6 << true;
    QTest::newRow("same rank refused") << 9 << 9 << false;
    QTest::newRow("two ranks apart refused") << 4 << 6 << false;
}

void TestMoves::aFreeCardIsPlayedOnlyWhenItsRankFits() {
    QFETCH(int, wasteRank);
    QFETCH(int, cardRank);
    QFETCH(bool, played);
    const QTime time = findDeal([&](const DealNumbers &deal) {
        return rankOfControl(deal, 52) == wasteRank && rankOfControl(deal, 23) == cardRank;
    });
    PlayTable table(time);
    table.newGame();
    table.clickStock();
    QCOMPARE(table.game.topcard, 52);
    table.clickCard(23);
    const platform::TImage *card = table.form.cardimage(23);
    QCOMPARE(table.game.cardrec[23].state, played ? stateWaste : stateFree);
    QCOMPARE(table.game.topcard, played ? 23 : 52);
    QCOMPARE(card->pos(), played ? QPoint(500, 250) : QPoint(299, 130));
    QCOMPARE(table.form.cardimage(52)->isVisible(), !played);
    QCOMPARE(table.game.points, played ? -4 : -5);
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2),
             played ? u"$ -4"_s : u"$ -5"_s);
    QCOMPARE(child<platform::TPanel>(table.form, "PanelMain")->childAt(530, 300),
             played ? card : table.form.cardimage(52));
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoves::noTableCardCanBePlayedBeforeTheFirstDraw() {
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    for (int n = 19; n <= tableCardCount; ++n)
        table.clickCard(n);
    QCOMPARE(table.game.wastecount, 0);
    QCOMPARE(table.game.points, 0);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoves::aClickOnTheStockTurnsItsTopCardOntoTheWaste() {
    PlayTable table;
    table.newGame();
    table.clickStock();
    const platform::TImage *turned = table.form.cardimage(52);
    QCOMPARE(table.game.stockcount, 23);
    QCOMPARE(table.game.wastecount, 1);
    QCOMPARE(table.game.waste[1], 52);
    QCOMPARE(turned->pos(), QPoint(500, 250));
    QCOMPARE(turned->cursorNumber(), 0);
    const TCardRec &card = table.game.cardrec[52];
    QVERIFY(
        showsPicture(turned->picture(), *table.program->BankForm.face(card.suit, card.rank + 1)));
    QCOMPARE(table.game.points, -5);
    QCOMPARE(table.topStockControl(), 51);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoves::onlyTheTopWasteCardStaysVisible() {
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    table.clickStock();
    table.clickStock();
    table.clickCard(19);
    table.clickStock();
    for (const int n : {52, 51, 19})
        QVERIFY(!table.form.cardimage(n)->isVisible());
    QVERIFY(table.form.cardimage(50)->isVisible());
    QCOMPARE(child<platform::TPanel>(table.form, "PanelMain")->childAt(530, 300),
             table.form.cardimage(50));
}

void TestMoves::clicksOnTheWasteOrOnACoveredCardChangeNothing_data() {
    QTest::addColumn<int>("control");
    QTest::newRow("top waste card") << 51;
    QTest::newRow("hidden waste card") << 52;
    QTest::newRow("covered card") << 10;
    QTest::newRow("peak top") << 2;
}

void TestMoves::clicksOnTheWasteOrOnACoveredCardChangeNothing() {
    QFETCH(int, control);
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    table.clickStock();
    table.clickStock();
    const int points = table.game.points;
    table.clickCard(control);
    QCOMPARE(table.game.points, points);
    QCOMPARE(table.game.wastecount, 2);
    QCOMPARE(table.game.topcard, 51);
    QCOMPARE(table.game.chain, 1);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoves::aCardTurnsFaceUpWhenItsSecondCoverIsPlayed_data() {
    QTest::addColumn<QList<int>>("plays");
    QTest::addColumn<int>("watched");
    QTest::newRow("10 after 19 and 20") << QList<int>{19, 20} << 10;
    QTest::newRow("10 after 20 and 19") << QList<int>{20, 19} << 10;
    QTest::newRow("13 after 20 and 21") << QList<int>{20, 21} << 13;
    QTest::newRow("13 after 21 and 20") << QList<int>{21, 20} << 13;
    QTest::newRow("1 after 4 and 7") << QList<int>{19, 20, 21, 22, 10, 13, 16, 4, 7} << 1;
    QTest::newRow("18 after 28 and 27") << QList<int>{28, 27} << 18;
}

void TestMoves::aCardTurnsFaceUpWhenItsSecondCoverIsPlayed() {
    QFETCH(QList<int>, plays);
    QFETCH(int, watched);
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    table.clickStock();
    const QImage back = table.form.cardimage(watched)->picture();
    for (int i = 0; i < plays.size(); ++i) {
        QCOMPARE(table.game.cardrec[watched].state, stateCovered);
        table.clickCard(plays[i]);
        QCOMPARE(table.game.cardrec[plays[i]].state, stateWaste);
    }
    const TCardRec &card = table.game.cardrec[watched];
    QCOMPARE(card.state, stateFree);
    QVERIFY(card.faceup);
    const platform::TImage *image = table.form.cardimage(watched);
    QVERIFY(
        showsPicture(image->picture(), *table.program->BankForm.face(card.suit, card.rank + 1)));
    QVERIFY(!showsPicture(image->picture(), back));
    QCOMPARE(image->cursorNumber(), int(handCursor));
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoves::aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn_data() {
    QTest::addColumn<bool>("newCards");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestMoves::aClickOnTheBareTableDrawsOnlyWhileNewCardsIsOn() {
    QFETCH(bool, newCards);
    PlayTable table;
    table.newGame();
    table.settings.NewCards = newCards;
    table.clickTable();
    QCOMPARE(table.game.stockcount, newCards ? 23 : 24);
    QCOMPARE(table.game.points, newCards ? -5 : 0);
    QCOMPARE(table.game.topcard == 52, newCards);
    QVERIFY(!table.game.fielddraw);
    table.clickTable();
    QCOMPARE(table.game.stockcount, newCards ? 22 : 24);
    QCOMPARE(table.form.cardimage(52)->isVisible(), !newCards);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestMoves::beforeTheFirstDealTheTableOrTheStockImageStartsIt_data() {
    QTest::addColumn<bool>("onTable");
    QTest::addColumn<bool>("newCards");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("table, NewCards on") << true << true << true;
    QTest::newRow("table, NewCards off") << true << false << false;
    QTest::newRow("stock image") << false << false << true;
}

void TestMoves::beforeTheFirstDealTheTableOrTheStockImageStartsIt() {
    QFETCH(bool, onTable);
    QFETCH(bool, newCards);
    QFETCH(bool, dealt);
    PlayTable table;
    table.settings.NewCards = newCards;
    if (onTable)
        table.clickTable();
    else
        table.clickStockImage();
    QCOMPARE(table.game.gameon, dealt);
    QCOMPARE(table.game.cardscreated, dealt);
    QCOMPARE(table.game.stockcount, dealt ? 24 : 0);
    QCOMPARE(table.game.points, 0);
}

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
    QTest::keyPress(&table.form, Qt::Key(key), modifiers);
    QCOMPARE(table.game.alwaysright, on);
    QTest::keyRelease(&table.form, Qt::Key_Shift, {});
    QVERIFY(!table.game.alwaysright);
}

void TestMoves::theTestMenuItemSwitchesTheTestModeAndAKeyReleaseEndsIt() {
    const QTime time = findDeal([](const DealNumbers &deal) {
        return !ranksAdjacent(rankOfControl(deal, 52), rankOfControl(deal, 19));
    });
    PlayTable table(time);
    table.newGame();
    table.clickStock();
    child<QAction>(table.form, "N131")->trigger();
    QVERIFY(child<QAction>(table.form, "N131")->isChecked());
    QVERIFY(table.game.alwaysright);
    QTest::keyClick(&table.form, Qt::Key_A);
    QVERIFY(!table.game.alwaysright);
    QVERIFY(child<QAction>(table.form, "N131")->isChecked());
    table.clickCard(19);
    QCOMPARE(table.game.cardrec[19].state, stateFree);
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
