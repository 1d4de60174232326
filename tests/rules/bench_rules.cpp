#include "records/statisticsjson.h"
#include "support/table.h"

#include <QElapsedTimer>
#include <QtTest>

// The rules alone, with a view that records what it is told but draws nothing: what a click
// costs the model, apart from any drawing.
class BenchRules : public QObject {
    Q_OBJECT

  private slots:
    void aWholeNewDealThroughTheModel();
    void aClickThatPlaysACardThroughTheModel();
    void aDamagedStatisticsFileOfAMebibyte();
};

void BenchRules::aWholeNewDealThroughTheModel() {
    ModelTable table;
    table.view.logging = false;
    table.settings.ShowDialog = false;
    table.newGame();
    QBENCHMARK {
        table.newGame();
    }
}

// As in bench_play: every free card but the peak tops is played from 40 deals, each click timed
// on its own between untimed deals, and the mean is the result.
void BenchRules::aClickThatPlaysACardThroughTheModel() {
    ModelTable table;
    table.view.logging = false;
    table.settings.ShowDialog = false;
    table.model.setalwaysright(true);
    qint64 nanoseconds = 0;
    int clicks = 0;
    for (int deal = 0; deal < 40; ++deal) {
        table.time = QTime(0, 0).addSecs(deal);
        table.newGame();
        table.clickStock();
        for (const int first : {19, 10, 4}) {
            const int last = first == 19 ? 28 : first == 10 ? 18 : 9;
            for (int n = first; n <= last; ++n) {
                QElapsedTimer timer;
                timer.start();
                table.clickCard(n);
                nanoseconds += timer.nsecsElapsed();
                ++clicks;
            }
        }
        QCOMPARE(table.game.wastecount, 26);
    }
    QTest::setBenchmarkResult(qreal(nanoseconds) / clicks, QTest::WalltimeNanoseconds);
}

// A whole record, then one that never ends, in a mebibyte of brackets: what the damage costs
// the start.
void BenchRules::aDamagedStatisticsFileOfAMebibyte() {
    QByteArray text = R"({"players": {"Ann": {"dealsPlayed": 12}, "Bob": {"notes": [)";
    while (text.size() < (1 << 20) - 3)
        text += "{},";
    QBENCHMARK {
        QCOMPARE(statisticsFromJson(text).size(), 1);
    }
}

QTEST_GUILESS_MAIN(BenchRules)
#include "bench_rules.moc"
