#include "play/focusorder.h"

#include <QtTest>

namespace {

// A deal in which the table cards of `gone` have been played: every other card whose two covers
// are gone lies face up and free, the rest face down.
TGameState tableWithout(const QList<int> &gone) {
    TGameState game;
    game.cardscreated = true;
    // A card's covers lie in the row below, which has the higher slot numbers.
    for (int slot = tableCardCount; slot >= 1; --slot) {
        TCardRec &card = game.cardrec[slot];
        const auto covers = coversOf(slot);
        const bool uncovered = !covers || (game.cardrec[covers->first].state == stateWaste &&
                                           game.cardrec[covers->second].state == stateWaste);
        card.state = gone.contains(slot) ? stateWaste : uncovered ? stateFree : stateCovered;
        card.faceup = card.state != stateCovered;
    }
    game.stockcount = stockSize;
    return game;
}

} // namespace

// The places the keyboard's focus visits, in the order the Left and Right keys take them.
class TestFocusOrder : public QObject {
    Q_OBJECT

  private slots:
    void theFocusTakesTheFreeCardsFromLeftToRightThenTheStock_data();
    void theFocusTakesTheFreeCardsFromLeftToRightThenTheStock();
    void theStockIsTheOnlyPlaceBeforeTheFirstDeal();
};

void TestFocusOrder::theFocusTakesTheFreeCardsFromLeftToRightThenTheStock_data() {
    QTest::addColumn<QList<int>>("gone");
    QTest::addColumn<QList<int>>("order");
    // On the screen row 4 is 19 ... 28, row 3 is 10 13 16 11 14 17 12 15 18, each half a card
    // right of the row below it, row 2 is 4 7 5 8 6 9 and the peak tops are 1 2 3.
    QTest::newRow("a new deal: the bottom row")
        << QList<int>{} << QList<int>{19, 20, 21, 22, 23, 24, 25, 26, 27, 28, stockSlot};
    QTest::newRow("a card of row 3 at the left end")
        << QList<int>{19, 20} << QList<int>{10, 21, 22, 23, 24, 25, 26, 27, 28, stockSlot};
    QTest::newRow("a card of row 3 between two of row 4")
        << QList<int>{20, 21} << QList<int>{19, 13, 22, 23, 24, 25, 26, 27, 28, stockSlot};
    QTest::newRow("a card of row 3 at the right end")
        << QList<int>{27, 28} << QList<int>{19, 20, 21, 22, 23, 24, 25, 26, 18, stockSlot};
    QTest::newRow("three of row 3 between the bottom row's ends")
        << QList<int>{22, 23, 24, 25} << QList<int>{19, 20, 21, 11, 14, 17, 26, 27, 28, stockSlot};
    QTest::newRow("two of row 2 left of the bottom row")
        << QList<int>{19, 20, 21, 22, 10, 13, 16}
        << QList<int>{4, 7, 23, 24, 25, 26, 27, 28, stockSlot};
    QTest::newRow("a peak top left and a card of row 3 right of the bottom row")
        << QList<int>{19, 20, 21, 22, 10, 13, 16, 4, 7, 27, 28}
        << QList<int>{1, 23, 24, 25, 26, 18, stockSlot};
    QTest::newRow("two of row 2 between cards of row 4")
        << QList<int>{22, 23, 24, 25, 11, 14, 17}
        << QList<int>{19, 20, 21, 5, 8, 26, 27, 28, stockSlot};
    QTest::newRow("a peak top and a card of row 3 between cards of row 4")
        << QList<int>{19, 20, 21, 22, 10, 13, 16, 4, 7, 25, 26}
        << QList<int>{1, 23, 24, 12, 27, 28, stockSlot};
    QTest::newRow("the middle peak top between both ends of row 4")
        << QList<int>{22, 23, 24, 25, 26, 11, 14, 17, 12, 5, 8}
        << QList<int>{19, 20, 21, 2, 27, 28, stockSlot};
    QTest::newRow("the table cleared but for the right-hand peak top")
        << QList<int>{4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                      18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 1,  2}
        << QList<int>{3, stockSlot};
}

void TestFocusOrder::theFocusTakesTheFreeCardsFromLeftToRightThenTheStock() {
    QFETCH(QList<int>, gone);
    QFETCH(QList<int>, order);
    const TGameState game = tableWithout(gone);
    QCOMPARE(focusPlaces(game), order);
    // Right walks the order from its first place, Left back from its last.
    int at = noPlace;
    QList<int> rightwards, leftwards;
    for (int step = 0; step < order.size(); ++step)
        rightwards << (at = movedFocus(game, at, FocusStep::Right));
    at = noPlace;
    for (int step = 0; step < order.size(); ++step)
        leftwards.prepend(at = movedFocus(game, at, FocusStep::Left));
    QCOMPARE(rightwards, order);
    QCOMPARE(leftwards, order);
}

void TestFocusOrder::theStockIsTheOnlyPlaceBeforeTheFirstDeal() {
    QCOMPARE(focusPlaces(TGameState{}), QList<int>{stockSlot});
}

QTEST_APPLESS_MAIN(TestFocusOrder)
#include "tst_focusorder.moc"
