/*
 * Checks the geometry of the table with literal sizes and positions, and with properties that must
 * hold at many sizes. fitTable turns an area into a scale, an origin, a card size and one
 * rectangle per slot; fittedPixels turns one pixel of the designed card into the block it covers
 * on a fitted card. Expected values in the rows follow from a card of whole pixel width, whose
 * ratio to the designed 71 is the scale for everything else. The two property tests on fitted
 * tables share the areas of addAreas.
 */
#include "table/fittedlayout.h"

#include <QtTest>

// The table laid out to fill the area it is given, at any size.
class TestFittedLayout : public QObject {
    Q_OBJECT
  private slots:
    void theTableTakesTheLargestSizeThatFitsCentred_data();
    void theTableTakesTheLargestSizeThatFitsCentred();
    void everyCardOfAFittedTableLiesInsideItsArea_data();
    void everyCardOfAFittedTableLiesInsideItsArea();
    void cardsTheDesignLinesUpStayLinedUp_data();
    void cardsTheDesignLinesUpStayLinedUp();
    void onlyTheSlotsOfTheTableHaveARectangle();
    void aDesignedPixelCoversItsShareOfAFittedCard_data();
    void aDesignedPixelCoversItsShareOfAFittedCard();
    void theDesignedPixelsCoverAFittedCardEachPixelOnce_data();
    void theDesignedPixelsCoverAFittedCardEachPixelOnce();
};

namespace {

// Each of these areas has room for cards wider than the smallest allowed. The tightest, 300 x 150,
// gives 300 * 71 / 743 = 28.7, so 28 pixels. Areas that force the smallest card do not belong
// here, because the table then hangs over the edge and the containment test would fail.
void addAreas() {
    QTest::addColumn<QSize>("area");
    QTest::newRow("the designed panel") << QSize(743, 357);
    QTest::newRow("the default window") << QSize(722, 360);
    QTest::newRow("maximised on 1600 x 1000") << QSize(1600, 950);
    QTest::newRow("tall and narrow") << QSize(400, 900);
    QTest::newRow("wide and low") << QSize(2000, 357);
    QTest::newRow("a 3200 x 1800 screen") << QSize(3200, 1700);
    QTest::newRow("small") << QSize(300, 150);
}

} // namespace

void TestFittedLayout::theTableTakesTheLargestSizeThatFitsCentred_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QSize>("card");
    QTest::addColumn<QPoint>("firstPeakTop");
    QTest::addColumn<QPoint>("firstOfTheBottomRow");
    QTest::addColumn<QPoint>("lastOfTheBottomRow");
    QTest::addColumn<QPoint>("stock");
    QTest::addColumn<QPoint>("waste");
    QTest::newRow("the designed panel is the designed table")
        << QSize(743, 357) << 1.0 << QPoint(0, 0) << QSize(71, 96) << QPoint(114, 10)
        << QPoint(3, 130) << QPoint(669, 130) << QPoint(250, 250) << QPoint(500, 250);
    QTest::newRow("twice the panel doubles everything")
        << QSize(1486, 714) << 2.0 << QPoint(0, 0) << QSize(142, 192) << QPoint(228, 20)
        << QPoint(6, 260) << QPoint(1338, 260) << QPoint(500, 500) << QPoint(1000, 500);
    // The width decides: 722 * 71 / 743 is 68.99, cut to a card of 68. The table is then 712 x 342
    // after rounding, which leaves 10 and 18 pixels to share, hence the origin (5, 9). The first
    // peak top, designed at (114, 10), scales to (109, 10) and lands at (114, 19).
    QTest::newRow("the default window shrinks it to its width, centred")
        << QSize(722, 360) << 68 / 71.0 << QPoint(5, 9) << QSize(68, 92) << QPoint(114, 19)
        << QPoint(8, 134) << QPoint(646, 134) << QPoint(244, 248) << QPoint(484, 248);
    QTest::newRow("maximised on 1600 x 1000 it grows to the width")
        << QSize(1600, 950) << 152 / 71.0 << QPoint(4, 93) << QSize(152, 206) << QPoint(248, 114)
        << QPoint(10, 371) << QPoint(1436, 371) << QPoint(539, 628) << QPoint(1074, 628);
    // Here 400 * 71 / 743 is 38.2, so the card is 38 wide and the table 398 x 191. The 709 pixels
    // left over in height put the origin at 354, with the odd pixel below the table.
    QTest::newRow("a tall narrow area fits the width")
        << QSize(400, 900) << 38 / 71.0 << QPoint(1, 354) << QSize(38, 51) << QPoint(62, 359)
        << QPoint(3, 424) << QPoint(359, 424) << QPoint(135, 488) << QPoint(269, 488);
    QTest::newRow("a wide low area fits the height, centred across")
        << QSize(2000, 357) << 1.0 << QPoint(628, 0) << QSize(71, 96) << QPoint(742, 10)
        << QPoint(631, 130) << QPoint(1297, 130) << QPoint(878, 250) << QPoint(1128, 250);
    // At a card width of 14 the table measures 147 x 70, more than the area, so the origin turns
    // negative: (50 - 147) / 2 gives -48 and (20 - 70) / 2 gives -25. The overhang is cut on both
    // sides alike.
    QTest::newRow("a tiny area keeps the smallest cards, centred and cut")
        << QSize(50, 20) << smallestCardWidth / 71.0 << QPoint(-48, -25) << QSize(14, 19)
        << QPoint(-26, -23) << QPoint(-47, 1) << QPoint(84, 1) << QPoint(1, 24) << QPoint(51, 24);
    // An empty area must still give a usable table; the same 147 x 70 centred on nothing starts at
    // (-73, -35).
    QTest::newRow("no area at all") << QSize(0, 0) << smallestCardWidth / 71.0 << QPoint(-73, -35)
                                    << QSize(14, 19) << QPoint(-51, -33) << QPoint(-72, -9)
                                    << QPoint(59, -9) << QPoint(-24, 14) << QPoint(26, 14);
}

void TestFittedLayout::theTableTakesTheLargestSizeThatFitsCentred() {
    QFETCH(QSize, area);
    QFETCH(qreal, scale);
    QFETCH(QSize, card);
    const TFittedTable fitted = fitTable(area);
    // The scale is compared as the quotient of card width and 71, so it has to come from the
    // whole-pixel card and not from the area.
    QCOMPARE(fitted.scale, scale);
    QTEST(fitted.origin, "origin");
    QCOMPARE(fitted.card, card);
    const auto at = [&](int slot) {
        const QRect rect = fitted.slotRects[std::size_t(slot)];
        // A rectangle of the wrong size yields a point that no row expects, so the position checks
        // below also verify that each of these slots has the common card size.
        return rect.size() == card ? rect.topLeft() : QPoint(-999, -999);
    };
    QTEST(at(1), "firstPeakTop");
    QTEST(at(firstBottomSlot), "firstOfTheBottomRow");
    QTEST(at(tableCardCount), "lastOfTheBottomRow");
    QTEST(at(stockSlot), "stock");
    QTEST(at(wasteSlot), "waste");
}

void TestFittedLayout::everyCardOfAFittedTableLiesInsideItsArea_data() {
    addAreas();
}

void TestFittedLayout::everyCardOfAFittedTableLiesInsideItsArea() {
    QFETCH(QSize, area);
    const TFittedTable fitted = fitTable(area);
    const QRect inside(QPoint(0, 0), area);
    QVERIFY(inside.contains(QRect(fitted.origin, fitted.panel)));
    // One card's pixel wider, and the table would no longer fit one way or the other.
    const qreal wider = (fitted.card.width() + 1) / qreal(cardWidth);
    // One direction over the limit is enough. For 722 x 360 the next card width is 69, and 743 *
    // 69 / 71 = 722.06 just exceeds the area.
    QVERIFY(tablePanelWidth * wider > area.width() || tablePanelHeight * wider > area.height());
    for (int slot = 0; slot <= wasteSlot; ++slot) {
        const QRect rect = fitted.slotRects[std::size_t(slot)];
        // The loop runs over slot numbers that have no rectangle, such as 29 and 30; those are
        // passed over.
        if (!rect.isEmpty())
            QVERIFY2(inside.contains(rect), qPrintable(QString::number(slot)));
    }
}

void TestFittedLayout::cardsTheDesignLinesUpStayLinedUp_data() {
    addAreas();
}

void TestFittedLayout::cardsTheDesignLinesUpStayLinedUp() {
    QFETCH(QSize, area);
    const TFittedTable fitted = fitTable(area);
    const auto rect = [&](int slot) { return fitted.slotRects[std::size_t(slot)]; };
    // Each peak top lies over the middle card of the peak's third row.
    QCOMPARE(rect(13).left(), rect(1).left());
    QCOMPARE(rect(14).left(), rect(2).left());
    QCOMPARE(rect(15).left(), rect(3).left());
    // The stock lies on the same line as the waste, and the rows keep their tops.
    QCOMPARE(rect(stockSlot).top(), rect(wasteSlot).top());
    // Stops one short of the last table card, because each step compares a slot with the next one.
    for (int slot = firstBottomSlot; slot < tableCardCount; ++slot) {
        QCOMPARE(rect(slot + 1).top(), rect(slot).top());
        // Neighbours of the bottom row keep their designed step, to a pixel.
        QVERIFY(qAbs(rect(slot + 1).left() - rect(slot).left() - 74 * fitted.scale) <= 1);
    }
}

void TestFittedLayout::onlyTheSlotsOfTheTableHaveARectangle() {
    const TFittedTable fitted = fitTable({1200, 600});
    // The slot numbers have a gap after the table cards, and a lookup there must give a null
    // rectangle instead of a place at the origin.
    QVERIFY(fitted.slotRects[29].isNull());
    QVERIFY(fitted.slotRects[30].isNull());
    QCOMPARE(fitted.slotRects[0].topLeft(), fitted.mapped({10, 10}));
}

void TestFittedLayout::aDesignedPixelCoversItsShareOfAFittedCard_data() {
    QTest::addColumn<QSize>("card");
    QTest::addColumn<QPoint>("designed");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("designed, the top-left corner")
        << QSize(71, 96) << QPoint(0, 0) << QRect(0, 0, 1, 1);
    QTest::newRow("designed, the bottom-right corner")
        << QSize(71, 96) << QPoint(70, 95) << QRect(70, 95, 1, 1);
    QTest::newRow("twice as large, a block of four")
        << QSize(142, 192) << QPoint(69, 95) << QRect(138, 190, 2, 2);
    // The block's edges are the designed edges scaled and rounded. At 107 / 71 the first column
    // ends at 1.51, rounded to 2, and the second ends at 3.01, rounded to 3. The first is
    // therefore two pixels wide and its neighbour, in the next row, only one.
    QTest::newRow("half as large again, a corner of four")
        << QSize(107, 144) << QPoint(0, 0) << QRect(0, 0, 2, 2);
    QTest::newRow("half as large again, its neighbour of two")
        << QSize(107, 144) << QPoint(1, 0) << QRect(2, 0, 1, 2);
    // The same rounding at the far end: column 70 starts at 105.49, so at 105, and ends at 107;
    // row 95 starts at 142.5, so at 143, and ends at 144.
    QTest::newRow("half as large again, the last row's corner")
        << QSize(107, 144) << QPoint(70, 95) << QRect(105, 143, 2, 1);
    QTest::newRow("smaller, a pixel of its own")
        << QSize(68, 92) << QPoint(69, 95) << QRect(66, 91, 1, 1);
    // Column 1 runs from 0.54 to 1.07, and both edges round to 1. The width is 0 while the height
    // stays 1, so callers must accept an empty block.
    QTest::newRow("much smaller, no pixel left for it")
        << QSize(38, 51) << QPoint(1, 0) << QRect(1, 0, 0, 1);
}

void TestFittedLayout::aDesignedPixelCoversItsShareOfAFittedCard() {
    QFETCH(QSize, card);
    QFETCH(QPoint, designed);
    QTEST(fittedPixels(designed, card), "pixels");
}

void TestFittedLayout::theDesignedPixelsCoverAFittedCardEachPixelOnce_data() {
    QTest::addColumn<QSize>("card");
    // Covers the designed size, an exact doubling, enlargements with uneven blocks, and reductions
    // down to a 14 pixel card, where many designed pixels get no block.
    for (const QSize card : {QSize(71, 96), QSize(142, 192), QSize(107, 144), QSize(153, 207),
                             QSize(68, 92), QSize(14, 19)})
        QTest::addRow("%d x %d", card.width(), card.height()) << card;
}

void TestFittedLayout::theDesignedPixelsCoverAFittedCardEachPixelOnce() {
    QFETCH(QSize, card);
    // One counter per pixel of the fitted card, row after row, each starting at 0.
    QList<int> covered(card.width() * card.height());
    for (int y = 0; y < cardHeight; ++y)
        for (int x = 0; x < cardWidth; ++x) {
            const QRect pixels = fittedPixels({x, y}, card);
            // For an empty block right() is left() - 1, or bottom() is top() - 1, so the loops do
            // nothing.
            for (int py = pixels.top(); py <= pixels.bottom(); ++py)
                for (int px = pixels.left(); px <= pixels.right(); ++px)
                    ++covered[py * card.width() + px];
        }
    // A gap would leave a counter at 0 and an overlap would raise one to 2; either makes the
    // number of ones fall short of the card's pixel count.
    QCOMPARE(covered.count(1), covered.size());
}

// Runs without an application object, which is enough as long as the tests only calculate.
QTEST_APPLESS_MAIN(TestFittedLayout)
#include "tst_fittedlayout.moc"
