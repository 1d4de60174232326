/*
 * Checks three window placement functions as plain arithmetic on rectangles, without showing a
 * window. Two of them centre a dialog over its owner and differ in rounding, in margin and in
 * which edge is tested first; the third only moves a given position back onto the screen. The rows
 * hold inputs with the exact point expected, so a changed rounding or order of tests shows up as a
 * shift of a few pixels.
 */
#include "platform/widgets/screen.h"

#include <QTest>

class PlacementTest : public QObject {
    Q_OBJECT
  private slots:
    void aDialogIsCentredOverItsOwnerAndKeptOnScreen_data();
    void aDialogIsCentredOverItsOwnerAndKeptOnScreen();
    void aWindowIsKeptInsideTheScreenLeftAndTopEdgesFirst_data();
    void aWindowIsKeptInsideTheScreenLeftAndTopEdgesFirst();
    void theWinnersDialogIsCentredByHalvesAndPulledFourInsideAnEdge_data();
    void theWinnersDialogIsCentredByHalvesAndPulledFourInsideAnEdge();
};

void PlacementTest::aDialogIsCentredOverItsOwnerAndKeptOnScreen_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("expected");
    // The whole difference is halved: 100 + (500 - 466) / 2 = 117 across and 100 + (300 - 270) / 2
    // = 115 down.
    QTest::newRow("centred") << QRect(100, 100, 500, 300) << QSize(466, 270) << QSize(800, 600)
                             << QPoint(117, 115);
    QTest::newRow("odd differences truncate")
        << QRect(100, 100, 501, 301) << QSize(466, 270) << QSize(800, 600) << QPoint(117, 115);
    // (-71) / 2 is -35, not -36: the half is cut toward zero.
    QTest::newRow("owner narrower than the dialog")
        << QRect(300, 300, 200, 100) << QSize(271, 171) << QSize(1024, 768) << QPoint(265, 265);
    QTest::newRow("owner off the top-left corner")
        << QRect(-400, -300, 730, 440) << QSize(234, 83) << QSize(1024, 768) << QPoint(10, 10);
    // Centring gives x = 900 + 248 = 1148, which is off the screen, so the right margin decides:
    // 1024 - 234 - 10 = 780. Downwards it is 768 - 83 - 10 = 675.
    QTest::newRow("owner off the bottom-right corner")
        << QRect(900, 700, 730, 440) << QSize(234, 83) << QSize(1024, 768) << QPoint(780, 675);
}

void PlacementTest::aDialogIsCentredOverItsOwnerAndKeptOnScreen() {
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QSize, screen);
    QFETCH(QPoint, expected);
    QCOMPARE(platform::centerwindow(owner, size, screen, 10), expected);
}

void PlacementTest::aWindowIsKeptInsideTheScreenLeftAndTopEdgesFirst_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    const QSize small(200, 100);
    QTest::newRow("inside stays") << QPoint(300, 200) << small << QPoint(300, 200);
    QTest::newRow("left of the margin") << QPoint(-20, 200) << small << QPoint(10, 200);
    QTest::newRow("exactly at the margin") << QPoint(10, 10) << small << QPoint(10, 10);
    // The limit on an 800 x 600 screen is 800 - 200 - 10 = 590, and a window exactly there is left
    // alone.
    QTest::newRow("past the right edge") << QPoint(700, 200) << small << QPoint(590, 200);
    QTest::newRow("touching the right margin") << QPoint(590, 490) << small << QPoint(590, 490);
    QTest::newRow("above the margin") << QPoint(300, 5) << small << QPoint(300, 10);
    QTest::newRow("past the bottom edge") << QPoint(300, 550) << small << QPoint(300, 490);
    // A window wider than the screen passes the left test and is then pulled left of it.
    QTest::newRow("wider than the screen, at the margin")
        << QPoint(10, 10) << QSize(900, 700) << QPoint(-110, -110);
    // Starts left of the margin, so the left test applies and the right edge is not looked at
    // afterwards. The row above passes the left test and ends at 800 - 900 - 10 = -110.
    QTest::newRow("wider than the screen, left of the margin")
        << QPoint(-50, -50) << QSize(900, 700) << QPoint(10, 10);
}

void PlacementTest::aWindowIsKeptInsideTheScreenLeftAndTopEdgesFirst() {
    QFETCH(QPoint, at);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(platform::keeponscreen(at, size, QSize(800, 600), 10), expected);
}

void PlacementTest::theWinnersDialogIsCentredByHalvesAndPulledFourInsideAnEdge_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    const QSize dialog(321, 251);
    QTest::newRow("centred") << QRect(100, 100, 500, 300) << dialog << QPoint(190, 125);
    // 500 / 2 - 321 / 2 is 90, where (500 - 321) / 2 would be 89.
    QTest::newRow("halves truncated each") << QRect(0, 0, 500, 300) << dialog << QPoint(90, 25);
    QTest::newRow("touching the right and bottom edges")
        << QRect(613, 392, 500, 500) << dialog << QPoint(703, 517);
    // Centred, the left edge would be 900 + 250 - 160 = 990 and the right one 1311. The dialog
    // goes to 1024 - 321 - 4 = 699, and in the same way down to 768 - 251 - 4 = 513.
    QTest::newRow("past the right and bottom edges")
        << QRect(900, 600, 500, 300) << dialog << QPoint(699, 513);
    QTest::newRow("owner off the top-left corner")
        << QRect(-400, -300, 500, 300) << dialog << QPoint(4, 4);
    // The 4 pixels are kept only after crossing an edge. Here -90 + 250 - 160 is exactly 0, which
    // merely touches it, so nothing moves.
    QTest::newRow("at the top-left corner stays")
        << QRect(-90, -25, 500, 300) << dialog << QPoint(0, 0);
    // A dialog larger than the screen is pulled by the right edge before the left is looked at.
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 1024, 768) << QSize(1100, 800) << QPoint(-80, -36);
}

void PlacementTest::theWinnersDialogIsCentredByHalvesAndPulledFourInsideAnEdge() {
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(platform::centerform(owner, size, QSize(1024, 768)), expected);
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
