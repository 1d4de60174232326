#include "support/play.h"

#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"

#include <QElapsedTimer>
#include <QtTest>

class BenchPlay : public QObject {
    Q_OBJECT

  private slots:
    void theFirstDealOfARunWithItsRepaint();
    void aWholeNewDealWithItsRepaint();
    void aClickThatPlaysACardWithItsRepaint();
};

// The deal a player meets first, once the window is up: it has drawn its first frame and done
// the work it does ahead while idle. Each run is a fresh table, so it is timed by hand over 21
// runs, and the median is the result.
void BenchPlay::theFirstDealOfARunWithItsRepaint() {
    QList<qint64> nanoseconds;
    for (int run = 0; run < 21; ++run) {
        SteppedSeam readers{pictureReaders};
        PlayTable table;
        table.settings.ShowDialog = false;
        QVERIFY(QTest::qWaitForWindowExposed(&table.form));
        QCoreApplication::processEvents();
        QVERIFY(table.form.table().cardimage(1));
        readers.runAll();
        // Timed from the player's answer to the name dialog: the time the dialog is up is the
        // player's, not the deal's.
        QElapsedTimer timer;
        table.seams.onModal = [&](QDialog &dialog) {
            dialog.close();
            timer.start();
        };
        table.form.model().newgame(0);
        child<platform::TPanel>(table.form, "PanelMain")->repaint();
        child<platform::TStatusBar>(table.form, "StatusGameBar")->repaint();
        nanoseconds.append(timer.nsecsElapsed());
    }
    std::ranges::sort(nanoseconds);
    QTest::setBenchmarkResult(qreal(nanoseconds[nanoseconds.size() / 2]),
                              QTest::WalltimeNanoseconds);
}

// Each deal after the first also ends the one before: its statistics are saved, and its
// search, if still running, is called off.
void BenchPlay::aWholeNewDealWithItsRepaint() {
    PlayTable table;
    table.settings.ShowDialog = false;
    // Painted for real: a window that is not on the screen ignores a repaint.
    QVERIFY(QTest::qWaitForWindowExposed(&table.form));
    table.newGame();
    QBENCHMARK {
        table.form.model().newgame(0);
        child<platform::TPanel>(table.form, "PanelMain")->repaint();
        child<platform::TStatusBar>(table.form, "StatusGameBar")->repaint();
    }
}

// A click that plays a card changes the deal for good, so the clicks are timed one by one
// between untimed deals: every free card but the peak tops is played from 40 deals (25 clicks
// each, uncovering included), and the mean is the result.
void BenchPlay::aClickThatPlaysACardWithItsRepaint() {
    PlayTable table;
    table.switchTestModeOn();
    table.settings.ShowDialog = false;
    qint64 nanoseconds = 0;
    int clicks = 0;
    for (int deal = 0; deal < 40; ++deal) {
        table.seams.time = QTime(0, 0).addSecs(deal);
        table.newGame();
        table.clickStock();
        for (const int first : {19, 10, 4}) {
            const int last = first == 19 ? 28 : first == 10 ? 18 : 9;
            for (int n = first; n <= last; ++n) {
                QElapsedTimer timer;
                timer.start();
                table.clickCard(n);
                cardControl(table.form, n)->repaint();
                child<platform::TStatusBar>(table.form, "StatusGameBar")->repaint();
                nanoseconds += timer.nsecsElapsed();
                ++clicks;
            }
        }
        QCOMPARE(table.game.wastecount, 26);
    }
    QTest::setBenchmarkResult(qreal(nanoseconds) / clicks, QTest::WalltimeNanoseconds);
}

QTEST_MAIN(BenchPlay)
#include "bench_play.moc"
