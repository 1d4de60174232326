#include "platform/store.h"
#include "records/statistics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray twoPlayers = R"({
    "players": {
        "Ann": {"dealsPlayed": 12, "dealsCleared": 3, "peaksCleared": 20, "bestDealScore": 41,
                "longestChain": 11, "bestReached": 2, "hintsTaken": 5},
        "Bob": {"dealsPlayed": 7, "dealsCleared": 1, "peaksCleared": 9, "bestDealScore": 30,
                "longestChain": 8, "bestReached": 1, "hintsTaken": 0}
    }
}
)";

const TPlayerStats ann{12, 3, 20, 41, 11, 2, 5};
const TPlayerStats bob{7, 1, 9, 30, 8, 1, 0};

// A store of its own for each test, never the user's.
class TemporaryStore {
  public:
    TemporaryStore() : saved(platform::storeRoot) {
        platform::storeRoot = [this] { return root.path(); };
    }
    ~TemporaryStore() { platform::storeRoot = saved; }

    void write(const QByteArray &content) const {
        QDir().mkpath(root.path() + u"/Halvorix"_s);
        QFile file(statisticsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

  private:
    QTemporaryDir root;
    decltype(platform::storeRoot) saved;
};

} // namespace

Q_DECLARE_METATYPE(TStatistics)

class StatisticsTest : public QObject {
    Q_OBJECT
  private slots:
    void theFileLiesBesideTheSettingsFile();
    void countsComeBackAsTheyWereSaved();
    void aDamagedFileIsReadAsFarAsItGoes_data();
    void aDamagedFileIsReadAsFarAsItGoes();
    void aDamagedFileIsReplacedWholeByTheNextSave();
};

void StatisticsTest::theFileLiesBesideTheSettingsFile() {
    TemporaryStore store;
    QCOMPARE(QFileInfo(statisticsPath()).absolutePath(),
             QFileInfo(platform::storeRoot() + u"/Halvorix/Brenmoor.conf"_s).absolutePath());
    QCOMPARE(QFileInfo(statisticsPath()).fileName(), u"Brenmoor-statistics.json"_s);
}

void StatisticsTest::countsComeBackAsTheyWereSaved() {
    TemporaryStore store;
    TStatistics statistics{{u"Ann"_s, ann},
                           {u"<b>Зоя</b> \"q\" %1"_s, bob},
                           {QString(), TPlayerStats{1, 0, 0, 0, 0, 0, 0}}};
    QVERIFY(saveStatistics(statistics));
    QCOMPARE(loadStatistics(), statistics);
}

void StatisticsTest::aDamagedFileIsReadAsFarAsItGoes_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TStatistics>("expected");
    const TStatistics both{{u"Ann"_s, ann}, {u"Bob"_s, bob}};
    const TStatistics onlyAnn{{u"Ann"_s, ann}};
    const qsizetype inBob = twoPlayers.indexOf("\"longestChain\": 8");
    QTest::newRow("whole") << twoPlayers << both;
    QTest::newRow("no file content") << QByteArray() << TStatistics{};
    QTest::newRow("not JSON at all") << QByteArray("Ann=12\nBob=7\n") << TStatistics{};
    QTest::newRow("cut inside the second player") << twoPlayers.left(inBob) << onlyAnn;
    QTest::newRow("cut after the last player")
        << twoPlayers.left(twoPlayers.lastIndexOf('}') - 1) << both;
    QTest::newRow("garbage after a player")
        << twoPlayers.left(inBob) + QByteArray("\x00\xff\xfe{{[[", 7) << onlyAnn;
    QTest::newRow("players not an object") << QByteArray(R"({"players": [1, 2]})") << TStatistics{};
    QTest::newRow("a top level array") << QByteArray("[{}, {}]") << TStatistics{};
    QTest::newRow("a player that is no object")
        << QByteArray(R"({"players": {"Ann": 5, "Bob": {"dealsPlayed": 7}}})")
        << TStatistics{{u"Bob"_s, TPlayerStats{7, 0, 0, 0, 0, 0, 0}}};
    QTest::newRow("odd counts read as none")
        << QByteArray(R"({"players": {"Ann": {"dealsPlayed": -4, "dealsCleared": "3",
                         "peaksCleared": 2.5, "bestDealScore": 1e300, "hintsTaken": 6}}})")
        << TStatistics{{u"Ann"_s, TPlayerStats{0, 0, 0, 0, 0, 0, 6}}};
    QTest::newRow("nothing but brackets") << QByteArray(200000, '}') << TStatistics{};
}

void StatisticsTest::aDamagedFileIsReadAsFarAsItGoes() {
    QFETCH(QByteArray, content);
    QFETCH(TStatistics, expected);
    TemporaryStore store;
    store.write(content);
    QCOMPARE(loadStatistics(), expected);
}

void StatisticsTest::aDamagedFileIsReplacedWholeByTheNextSave() {
    TemporaryStore store;
    store.write(twoPlayers.left(twoPlayers.indexOf("\"longestChain\": 8")));
    TStatistics statistics = loadStatistics();
    ++statistics[u"Ann"_s].dealsPlayed;
    QVERIFY(saveStatistics(statistics));
    QFile file(statisticsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(statisticsFromJson(file.readAll()), statistics);
    QCOMPARE(QDir(QFileInfo(statisticsPath()).absolutePath()).entryList(QDir::Files),
             QStringList{u"Brenmoor-statistics.json"_s});
}

QTEST_GUILESS_MAIN(StatisticsTest)
#include "tst_statistics.moc"
