#include "support/play.h"

#include "platform/picture.h"
#include "platform/statusbar.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

void tick(PlayTable &table, int count) {
    for (int i = 0; i < count; ++i)
        table.form.TimerGameTimer();
}

// What the game's timer delivers over `count` seconds: a tick each second while it runs.
void runTimer(PlayTable &table, int count) {
    for (int i = 0; i < count; ++i)
        if (child<QTimer>(table.form, "TimerGame")->isActive())
            table.form.TimerGameTimer();
}

bool everyCardShowsTheBack(const PlayTable &table) {
    const QImage &back = *table.form.backpicture();
    for (int n = 1; n <= cardCount; ++n)
        if (!showsPicture(table.form.cardimage(n)->picture(), back))
            return false;
    return true;
}

bool faceUpCardsShowTheirFaces(const PlayTable &table) {
    for (int n = 1; n <= cardCount; ++n) {
        const TCardRec &card = table.game.cardrec[n];
        if (card.faceup && !showsPicture(table.form.cardimage(n)->picture(),
                                         *table.program->BankForm.face(card.suit, card.rank + 1)))
            return false;
    }
    return true;
}

} // namespace

class TestClock : public QObject {
    Q_OBJECT

  private slots:
    void pauseHidesEveryFaceAndStopsTheClockUntilResumed();
    void f5TwicePausesAndResumesWithTheClockShownAgain_data();
    void f5TwicePausesAndResumesWithTheClockShownAgain();
    void whilePausedAClickOnlyResumes_data();
    void whilePausedAClickOnlyResumes();
    void aDealStartedWhilePausedShowsFacesButTheFirstClickOnlyResumes();
};

void TestClock::pauseHidesEveryFaceAndStopsTheClockUntilResumed() {
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    table.clickStock();
    table.clickStock();
    table.clickCard(20);
    tick(table, 3);
    table.togglePause();
    QVERIFY(table.game.paused);
    QVERIFY(!child<QTimer>(table.form, "TimerGame")->isActive());
    QVERIFY(everyCardShowsTheBack(table));
    QVERIFY(table.form.cardimage(20)->isVisible());
    QVERIFY(!table.form.cardimage(51)->isVisible());
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), u"Pause"_s);
    QCOMPARE(invariantBreach(table.game), QString());
    // Seconds spent paused count for nothing; after resuming the clock goes on from where it was.
    runTimer(table, 12);
    QCOMPARE(table.game.gametime, 3);
    QCOMPARE(table.game.points, -9);
    table.togglePause();
    runTimer(table, 7);
    QCOMPARE(table.game.gametime, 10);
    QCOMPARE(table.game.points, -10);
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0),
             u"Time = 10"_s);
}

void TestClock::f5TwicePausesAndResumesWithTheClockShownAgain_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("clock");
    QTest::newRow("casino") << 0 << u"Time = 4"_s;
    QTest::newRow("standard") << 1 << QString();
}

void TestClock::f5TwicePausesAndResumesWithTheClockShownAgain() {
    QFETCH(int, mode);
    QFETCH(QString, clock);
    PlayTable table;
    table.settings.Score = mode;
    table.newGame();
    table.clickStock();
    tick(table, 4);
    table.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table.form));
    QTest::keyClick(&table.form, Qt::Key_F5);
    QVERIFY(table.game.paused);
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), u"Pause"_s);
    QTest::keyClick(&table.form, Qt::Key_F5);
    QVERIFY(!table.game.paused);
    QVERIFY(child<QTimer>(table.form, "TimerGame")->isActive());
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), clock);
    QVERIFY(faceUpCardsShowTheirFaces(table));
}

void TestClock::whilePausedAClickOnlyResumes_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("newCards");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("free card") << u"card"_s << true << true;
    QTest::newRow("stock") << u"stock"_s << true << true;
    QTest::newRow("bare table, NewCards on") << u"table"_s << true << true;
    QTest::newRow("bare table, NewCards off") << u"table"_s << false << false;
}

void TestClock::whilePausedAClickOnlyResumes() {
    QFETCH(QString, target);
    QFETCH(bool, newCards);
    QFETCH(bool, resumes);
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    table.settings.NewCards = newCards;
    table.clickStock();
    table.togglePause();
    const int points = table.game.points;
    const auto click = [&] {
        if (target == u"card"_s)
            table.clickCard(19);
        else if (target == u"stock"_s)
            table.clickStock();
        else
            table.clickTable();
    };
    click();
    QCOMPARE(table.game.paused, !resumes);
    QCOMPARE(table.game.points, points);
    QCOMPARE(table.game.stockcount, 23);
    QCOMPARE(table.game.wastecount, 1);
    QCOMPARE(faceUpCardsShowTheirFaces(table), resumes);
    if (!resumes)
        return;
    click();
    QCOMPARE(table.game.wastecount, 2);
    QCOMPARE(table.game.stockcount, target == u"card"_s ? 23 : 22);
    if (target == u"card"_s)
        QCOMPARE(table.game.cardrec[19].state, stateWaste);
}

void TestClock::aDealStartedWhilePausedShowsFacesButTheFirstClickOnlyResumes() {
    PlayTable table;
    table.settings.ShowDialog = false;
    table.newGame();
    table.togglePause();
    table.newGame();
    QVERIFY(table.game.paused);
    QVERIFY(child<QTimer>(table.form, "TimerGame")->isActive());
    QVERIFY(faceUpCardsShowTheirFaces(table));
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), u"Time = 0"_s);
    table.clickStock();
    QVERIFY(!table.game.paused);
    QCOMPARE(table.game.stockcount, 24);
    table.clickStock();
    QCOMPARE(table.game.stockcount, 23);
}

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
