/*
 * Checks the numbers the card table is built on: how a card number splits into suit and rank,
 * which two slots lie over a covered slot, where slots stand in pixels, and where the table panel
 * sits in the window. The rules are free functions, pinned by literal rows; slotPosition and
 * coversOf then serve as the yardstick for the remaining tests. Tests that need a window build a
 * SeamFixture and after it their own TProgram, so no game state passes from one test to the next.
 */
#include "app/program.h"
#include "platform/widgets/picture.h"
#include "support/seams.h"
#include "table/cards.h"
#include "table/layout.h"

#include <QTest>

class LayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void cardNumbersGiveSuitAndRank_data();
    void cardNumbersGiveSuitAndRank();
    void eachSuitHoldsOneCardOfEveryRank();
    void coverTableNamesTheTwoCardsOfTheRowBelow_data();
    void coverTableNamesTheTwoCardsOfTheRowBelow();
    void bottomRowAndPeakTopsCoverAsTheCoverTableSays();
    void slotsLieWhereTheTableLaysThemOut_data();
    void slotsLieWhereTheTableLaysThemOut();
    void coveredCardsLieHalfUnderEachCover();
    void razmetkaFillsThePlacesAndLeavesUnusedSlotsAtTheOrigin();
    void postanowkaMovesACardToItsSlot();
    void tablePanelIsCentredInTheClientArea_data();
    void tablePanelIsCentredInTheClientArea();
};

// Rank 1 is the two and rank 13 the ace. The rows agree with rank = number % 13 + 1 and suit =
// (number - 1) / 13 + 1: 40 gives 1 + 1 = 2 and 39 / 13 + 1 = 4, the three of spades. Multiples of
// 13 are the edge, where the rank wraps to 1 while the suit must not move on yet.
void LayoutTest::cardNumbersGiveSuitAndRank_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::newRow("1 is the three of hearts") << 1 << 1 << 2;
    QTest::newRow("12 is the ace of hearts") << 12 << 1 << 13;
    QTest::newRow("13 is the two of hearts") << 13 << 1 << 1;
    QTest::newRow("14 is the three of diamonds") << 14 << 2 << 2;
    QTest::newRow("26 is the two of diamonds") << 26 << 2 << 1;
    QTest::newRow("40 is the three of spades") << 40 << 4 << 2;
    QTest::newRow("51 is the ace of spades") << 51 << 4 << 13;
    QTest::newRow("52 is the two of spades") << 52 << 4 << 1;
}

void LayoutTest::cardNumbersGiveSuitAndRank() {
    QFETCH(int, number);
    QTEST(suitOfNumber(number), "suit");
    QTEST(rankOfNumber(number), "rank");
}

// The range checks leave 4 x 13 = 52 possible pairs, so a set of cardCount entries holds each pair
// once. A number repeating another's suit and rank would be swallowed by the set and show as a
// smaller size.
void LayoutTest::eachSuitHoldsOneCardOfEveryRank() {
    QSet<QPair<int, int>> cards;
    for (int number = 1; number <= cardCount; ++number) {
        const int suit = suitOfNumber(number), rank = rankOfNumber(number);
        QVERIFY(suit >= 1 && suit <= 4);
        QVERIFY(rank >= 1 && rank <= 13);
        cards.insert({suit, rank});
    }
    QCOMPARE(cards.size(), cardCount);
}

void LayoutTest::coverTableNamesTheTwoCardsOfTheRowBelow_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    const int table[18][3] = {{1, 4, 7},    {2, 5, 8},    {3, 6, 9},    {4, 10, 13},  {5, 11, 14},
                              {6, 12, 15},  {7, 13, 16},  {8, 14, 17},  {9, 15, 18},  {10, 19, 20},
                              {11, 22, 23}, {12, 25, 26}, {13, 20, 21}, {14, 23, 24}, {15, 26, 27},
                              {16, 21, 22}, {17, 24, 25}, {18, 27, 28}};
    for (const auto &row : table)
        QTest::addRow("slot %d", row[0]) << row[0] << row[1] << row[2];
}

void LayoutTest::coverTableNamesTheTwoCardsOfTheRowBelow() {
    QFETCH(int, slot);
    const auto covers = coversOf(slot);
    QVERIFY(covers.has_value());
    QTEST(covers->first, "left");
    QTEST(covers->second, "right");
}

void LayoutTest::bottomRowAndPeakTopsCoverAsTheCoverTableSays() {
    for (int slot = 19; slot <= 28; ++slot)
        QVERIFY2(!coversOf(slot).has_value(), qPrintable(QString::number(slot)));
    // Every slot of rows 2 to 4 uncovers exactly the slots whose cover pair holds it.
    for (int played = 1; played <= tableCardCount; ++played) {
        // Inverts coversOf: a slot that has the played one in its pair is kept together with the
        // other cover. Slots 1 to 3 stand in no pair, so for them the list stays empty and
        // coveredBy must name nothing.
        QList<QPair<int, int>> expected;
        for (int covered = 1; covered <= 18; ++covered) {
            const auto pair = *coversOf(covered);
            if (pair.first == played)
                expected << qMakePair(covered, pair.second);
            else if (pair.second == played)
                expected << qMakePair(covered, pair.first);
        }
        // coveredBy is held to screen order, left to right, which can differ from slot order.
        // Playing 22 finds 11 (covers 22, 23) before 16 (covers 21, 22), but 16 lies at 188 and 11
        // at 262, so (16, 21) must come first.
        std::sort(expected.begin(), expected.end(), [](auto a, auto b) {
            return slotPosition(a.first)->left < slotPosition(b.first)->left;
        });
        QList<QPair<int, int>> actual;
        for (const auto &entry : coveredBy(played))
            if (entry)
                actual << qMakePair(entry->covered, entry->otherCover);
        QCOMPARE(actual, expected);
    }
}

void LayoutTest::slotsLieWhereTheTableLaysThemOut_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("start place") << 0 << 10 << 10;
    // Each array alternates slot number and left edge, in screen order, which is why the loops
    // below step by two.
    const int row1[] = {1, 114, 2, 336, 3, 558};
    const int row2[] = {4, 77, 7, 151, 5, 299, 8, 373, 6, 521, 9, 595};
    const int row3[] = {10,  40, 13,  114, 16,  188, 11,  262, 14,
                        336, 17, 410, 12,  484, 15,  558, 18,  632};
    for (int i = 0; i < 6; i += 2)
        QTest::addRow("slot %d", row1[i]) << row1[i] << row1[i + 1] << 10;
    for (int i = 0; i < 12; i += 2)
        QTest::addRow("slot %d", row2[i]) << row2[i] << row2[i + 1] << 50;
    for (int i = 0; i < 18; i += 2)
        QTest::addRow("slot %d", row3[i]) << row3[i] << row3[i + 1] << 90;
    for (int slot = 19; slot <= 28; ++slot)
        QTest::addRow("slot %d", slot) << slot << 3 + 74 * (slot - 19) << 130;
    QTest::newRow("stock") << 31 << 250 << 250;
    QTest::newRow("waste") << 32 << 500 << 250;
}

void LayoutTest::slotsLieWhereTheTableLaysThemOut() {
    QFETCH(int, slot);
    const auto position = slotPosition(slot);
    QVERIFY(position.has_value());
    QTEST(position->left, "left");
    QTEST(position->top, "top");
}

void LayoutTest::coveredCardsLieHalfUnderEachCover() {
    for (int slot = 1; slot <= 18; ++slot) {
        // Half a column is 37 pixels and a row 40, so each cover hides a corner of 71 - 37 = 34 by
        // 96 - 40 = 56. Slot 1 at (114, 10) has its covers at 77 and 151, both 37 away. Moving a
        // single row or column breaks this size.
        const QRect card(slotPosition(slot)->left, slotPosition(slot)->top, cardWidth, cardHeight);
        const auto [left, right] = *coversOf(slot);
        for (const int cover : {left, right}) {
            const QRect over(slotPosition(cover)->left, slotPosition(cover)->top, cardWidth,
                             cardHeight);
            QCOMPARE(card.intersected(over).size(), QSize(34, 56));
        }
    }
}

void LayoutTest::razmetkaFillsThePlacesAndLeavesUnusedSlotsAtTheOrigin() {
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    form.model().razmetka();
    // The place array is indexed up to cardCount, beyond the slots in use. A slot without a
    // position must read (0, 0), not a leftover value.
    for (int slot = 0; slot <= cardCount; ++slot) {
        const auto expected = slotPosition(slot);
        const TPlace place = form.game.place[slot];
        QCOMPARE(place.left, expected ? expected->left : 0);
        QCOMPARE(place.top, expected ? expected->top : 0);
    }
}

void LayoutTest::postanowkaMovesACardToItsSlot() {
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    form.model().razmetka();
    // A fresh window has no card controls, so createcard must run before cardimage(5) can be asked
    // for its position.
    form.table().createcard();
    form.table().postanowka(5, 32);
    QCOMPARE(form.table().cardimage(5)->pos(), QPoint(500, 250));
    form.table().postanowka(5, 0);
    QCOMPARE(form.table().cardimage(5)->pos(), QPoint(10, 10));
}

void LayoutTest::tablePanelIsCentredInTheClientArea_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("statusBar");
    QTest::addColumn<QPoint>("position");
    // Centring works on a panel of 743 x 357: (800 - 743) / 2 = 28 and (500 - 357 - 17) / 2 = 63,
    // the status bar being taken off the height first. A narrower client gives a negative left,
    // (600 - 743) / 2 = -71, rounded toward zero. The top does not follow that pattern: a client
    // lower than the panel gets 0, so the upper rows stay in view.
    QTest::newRow("800 x 500 with a status bar") << QSize(800, 500) << 17 << QPoint(28, 63);
    QTest::newRow("narrower than the panel cuts both sides")
        << QSize(600, 500) << 17 << QPoint(-71, 63);
    QTest::newRow("lower than the panel sits at the top") << QSize(800, 300) << 17 << QPoint(28, 0);
    QTest::newRow("exactly the panel's height") << QSize(743, 357) << 0 << QPoint(0, 0);
    QTest::newRow("no status bar") << QSize(1000, 600) << 0 << QPoint(128, 121);
}

void LayoutTest::tablePanelIsCentredInTheClientArea() {
    QFETCH(QSize, client);
    QFETCH(int, statusBar);
    QTEST(tablePanelPosition(client, statusBar), "position");
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
