/*
 * Checks glidePoint, which places a card between two points by the milliseconds gone by: first at
 * fixed times against exact points, then over a whole glide, one millisecond at a time.
 */
#include "table/glide.h"

#include <QtTest>

// A card's way to the waste when cards glide.
class TestGlide : public QObject {
    Q_OBJECT
  private slots:
    void aGlidingCardIsOnItsWay_data();
    void aGlidingCardIsOnItsWay();
    void aGlidingCardNeverTurnsBack();
};

void TestGlide::aGlidingCardIsOnItsWay_data() {
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<QPoint>("at");
    // From the bottom row's first card to the waste: 497 across, 120 down.
    QTest::newRow("it sets off where it lay") << 0 << QPoint(3, 130);
    QTest::newRow("a clock that went back leaves it there") << -20 << QPoint(3, 130);
    // Seven eighths of the way: 497 * 7/8 is 434.875, rounded to 435, and 3 + 435 = 438; 120 * 7/8
    // = 105 and 130 + 105 = 235.
    QTest::newRow("halfway in time it is most of the way") << 75 << QPoint(438, 235);
    QTest::newRow("it lands when the time is up") << glideMilliseconds << QPoint(500, 250);
    QTest::newRow("and stays there") << 10 * glideMilliseconds << QPoint(500, 250);
}

void TestGlide::aGlidingCardIsOnItsWay() {
    QFETCH(int, elapsed);
    QTEST(glidePoint({3, 130}, {500, 250}, elapsed), "at");
}

void TestGlide::aGlidingCardNeverTurnsBack() {
    const QPoint from(669, 130), to(500, 250);
    QPoint last = from;
    for (int elapsed = 1; elapsed <= glideMilliseconds; ++elapsed) {
        const QPoint now = glidePoint(from, to, elapsed);
        // Equal is allowed: with whole pixels the card may stand still for a millisecond.
        QVERIFY(now.x() <= last.x() && now.y() >= last.y());
        last = now;
    }
    QCOMPARE(last, to);
}

QTEST_APPLESS_MAIN(TestGlide)
#include "tst_glide.moc"
