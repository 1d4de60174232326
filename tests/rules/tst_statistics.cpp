/*
 * Tests that player statistics survive saving and loading, that damaged or odd files give up what
 * can still be read, and that background writes arrive in the right order. The tests of the
 * statistics file each begin with a TemporaryStore, which points platform::storeRoot at a new
 * folder, so that the path, the loads and the saves all work there. The last test drives
 * TFileWriter directly on files in a folder of its own.
 */
#include "platform/filewriter.h"
#include "platform/store.h"
#include "records/statistics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The damage cases find their cut by searching for "longestChain": 8, which must occur in Bob's
// entry alone. Giving Ann a chain that starts with an 8 would move the cut into her entry and
// change what is expected.
const QByteArray twoPlayers = R"({
    "players": {
        "Ann": {"dealsPlayed": 12, "dealsCleared": 3, "peaksCleared": 20, "bestDealScore": 41,
                "longestChain": 11, "bestReached": 2, "hintsTaken": 5},
        "Bob": {"dealsPlayed": 7, "dealsCleared": 1, "peaksCleared": 9, "bestDealScore": 30,
                "longestChain": 8, "bestReached": 1, "hintsTaken": 0}
    }
}
)";

// The values stand in the order of the keys above, so Ann's 41 is her best deal score and 11 her
// longest chain. A new or moved field in TPlayerStats shifts them without an error from the
// compiler.
const TPlayerStats ann{12, 3, 20, 41, 11, 2, 5};
const TPlayerStats bob{7, 1, 9, 30, 8, 1, 0};

// A store of its own for each test, never the user's.
class TemporaryStore {
  public:
    TemporaryStore() : saved(platform::storeRoot) {
        platform::storeRoot = [this] { return root.path(); };
    }
    // The old root is put back before the members go, so the hook never refers to a folder object
    // that is already destroyed.
    ~TemporaryStore() { platform::storeRoot = saved; }

    void write(const QByteArray &content) const {
        // QFile makes no folders, so the one for the store has to exist before the open. The file
        // closes when this method ends, and a load made afterwards sees the full content.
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
    void nothingButARegularFileIsReadOrReplaced_data();
    void nothingButARegularFileIsReadOrReplaced();
    void aWriteLaterReachesTheFileAndItsFailureTheReceiver_data();
    void aWriteLaterReachesTheFileAndItsFailureTheReceiver();
    void theWriterMakesTheLatestWriteOfEachFileInOrder();
};

void StatisticsTest::theFileLiesBesideTheSettingsFile() {
    TemporaryStore store;
    QCOMPARE(QFileInfo(statisticsPath()).absolutePath(),
             QFileInfo(platform::storeRoot() + u"/Halvorix/Brenmoor.conf"_s).absolutePath());
    QCOMPARE(QFileInfo(statisticsPath()).fileName(), u"Brenmoor-statistics.json"_s);
}

void StatisticsTest::countsComeBackAsTheyWereSaved() {
    TemporaryStore store;
    // The names try what a JSON key could lose: markup, letters outside ASCII, quotes that need
    // escaping, a %1 that QString::arg would replace, and an empty name, which must come back as a
    // player too.
    TStatistics statistics{{u"Ann"_s, ann},
                           {u"<b>Зоя</b> \"q\" %1"_s, bob},
                           {QString(), TPlayerStats{1, 0, 0, 0, 0, 0, 0}}};
    QVERIFY(saveStatistics(statistics));
    QCOMPARE(loadStatistics(), statistics);
}

void StatisticsTest::aDamagedFileIsReadAsFarAsItGoes_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TStatistics>("expected");
    QTest::addColumn<bool>("keptAside"); // the text, which the next save would replace
    const TStatistics both{{u"Ann"_s, ann}, {u"Bob"_s, bob}};
    const TStatistics onlyAnn{{u"Ann"_s, ann}};
    const qsizetype inBob = twoPlayers.indexOf("\"longestChain\": 8");
    QTest::newRow("whole") << twoPlayers << both << false;
    // An empty file holds no text worth keeping, so it yields no players and no copy.
    QTest::newRow("no file content") << QByteArray() << TStatistics{} << false;
    QTest::newRow("not JSON at all") << QByteArray("Ann=12\nBob=7\n") << TStatistics{} << true;
    // Bob's first four counts are still in the text, but a player whose entry never ends is left
    // out whole instead of being kept with part of his counts.
    QTest::newRow("cut inside the second player") << twoPlayers.left(inBob) << onlyAnn << true;
    // The cut leaves the brace that closes the players and takes the newline and the outer brace
    // after it. Both players are complete, yet the text is not valid JSON and must be kept aside.
    QTest::newRow("cut after the last player")
        << twoPlayers.left(twoPlayers.lastIndexOf('}') - 1) << both << true;
    // The length of 7 is given because the bytes begin with a zero, at which a plain C string
    // would end.
    QTest::newRow("garbage after a player")
        << twoPlayers.left(inBob) + QByteArray("\x00\xff\xfe{{[[", 7) << onlyAnn << true;
    // This row and the next four are valid JSON of an unexpected shape. What doesn't fit is read
    // as nothing, and no copy is made.
    QTest::newRow("players not an object")
        << QByteArray(R"({"players": [1, 2]})") << TStatistics{} << false;
    QTest::newRow("a top level array") << QByteArray("[{}, {}]") << TStatistics{} << false;
    QTest::newRow("a player that is no object")
        << QByteArray(R"({"players": {"Ann": 5, "Bob": {"dealsPlayed": 7}}})")
        << TStatistics{{u"Bob"_s, TPlayerStats{7, 0, 0, 0, 0, 0, 0}}} << false;
    // A negative number, a string, a fraction and a number far too large each read as 0 on their
    // own, while the 6 beside them still counts.
    QTest::newRow("odd counts read as none")
        << QByteArray(R"({"players": {"Ann": {"dealsPlayed": -4, "dealsCleared": "3",
                         "peaksCleared": 2.5, "bestDealScore": 1e300, "hintsTaken": 6}}})")
        << TStatistics{{u"Ann"_s, TPlayerStats{0, 0, 0, 0, 0, 0, 6}}} << false;
    // The best score is the one count here that may be negative: -120 is kept, while a chain of -3
    // reads as 0.
    QTest::newRow("a best score below nought")
        << QByteArray(R"({"players": {"Ann": {"dealsPlayed": 1, "bestDealScore": -120,
                         "longestChain": -3}}})")
        << TStatistics{{u"Ann"_s, TPlayerStats{1, 0, 0, -120, 0, 0, 0}}} << false;
    QTest::newRow("nothing but brackets") << QByteArray(200000, '}') << TStatistics{} << true;
}

void StatisticsTest::aDamagedFileIsReadAsFarAsItGoes() {
    QFETCH(QByteArray, content);
    QFETCH(TStatistics, expected);
    QFETCH(bool, keptAside);
    TemporaryStore store;
    store.write(content);
    QCOMPARE(loadStatistics(), expected);
    // No save has happened yet, so the load itself must have made the copy, and it must match the
    // damaged content byte for byte.
    QFile aside(statisticsPath() + u".damaged"_s);
    QCOMPARE(aside.exists(), keptAside);
    if (keptAside) {
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
    }
}

void StatisticsTest::aDamagedFileIsReplacedWholeByTheNextSave() {
    TemporaryStore store;
    store.write(twoPlayers.left(twoPlayers.indexOf("\"longestChain\": 8")));
    TStatistics statistics = loadStatistics();
    // Ann goes from 12 deals to 13, so the file can only match if the new text has taken the place
    // of the damaged one.
    ++statistics[u"Ann"_s].dealsPlayed;
    QVERIFY(saveStatistics(statistics));
    QFile file(statisticsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(statisticsFromJson(file.readAll()), statistics);
    // Besides the new file and the copy no other visible file may be left in the folder. QDir
    // sorts by name, which puts the shorter name first.
    QCOMPARE(QDir(QFileInfo(statisticsPath()).absolutePath()).entryList(QDir::Files),
             (QStringList{u"Brenmoor-statistics.json"_s, u"Brenmoor-statistics.json.damaged"_s}));
}

void StatisticsTest::nothingButARegularFileIsReadOrReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << u"fifo"_s;
    QTest::newRow("a folder") << u"folder"_s;
    QTest::newRow("a dangling link") << u"dangling"_s;
}

// Whatever lies at the path is no statistics: the start reads none, without waiting on it, and
// the save fails and leaves it as it is.
void StatisticsTest::nothingButARegularFileIsReadOrReplaced() {
    QFETCH(QString, kind);
    TemporaryStore store;
    // This gets the folder made; the empty file is removed again to free its path for the FIFO,
    // folder or link.
    store.write({});
    const QByteArray path = QFile::encodeName(statisticsPath());
    QVERIFY(::unlink(path.constData()) == 0);
    if (kind == u"fifo")
        QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(statisticsPath()));
    else
        QVERIFY(::symlink("nowhere", path.constData()) == 0);
    struct stat before {};
    // lstat looks at the link itself, where stat would follow the dangling link and fail.
    QVERIFY(::lstat(path.constData(), &before) == 0);

    QCOMPARE(loadStatistics(), TStatistics{});
    QVERIFY(!saveStatistics({{u"Ann"_s, ann}}));
    struct stat after {};
    QVERIFY(::lstat(path.constData(), &after) == 0);
    // An unchanged inode and mode, which includes the file type, show that nothing was renamed
    // over the path or created in its place.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
}

void StatisticsTest::aWriteLaterReachesTheFileAndItsFailureTheReceiver_data() {
    QTest::addColumn<bool>("writable");
    QTest::newRow("a regular file") << true;
    QTest::newRow("a folder at the path") << false;
}

// The write goes on while the caller does not wait: a read or a write made after it waits for
// it, and a failure reaches the receiver through its own event loop, never on the writer's
// thread.
void StatisticsTest::aWriteLaterReachesTheFileAndItsFailureTheReceiver() {
    QFETCH(bool, writable);
    TemporaryStore store;
    store.write({});
    if (!writable) {
        QVERIFY(QFile::remove(statisticsPath()));
        QVERIFY(QDir().mkdir(statisticsPath()));
    }
    QObject receiver;
    QList<QThread *> toldOn;
    const TStatistics statistics{{u"Ann"_s, ann}};
    saveStatisticsLater(statistics, &receiver, [&] { toldOn << QThread::currentThread(); });
    QCOMPARE(loadStatistics(), writable ? statistics : TStatistics{});
    // No events have been handled since the save was asked for, so even a failure that is already
    // known must not have been reported yet.
    QVERIFY(toldOn.isEmpty());
    // Runs the calls queued for the receiver without an event loop. Only a failure queues one, so
    // the list then holds this thread once for the folder and stays empty for the regular file.
    QCoreApplication::sendPostedEvents(&receiver, QEvent::MetaCall);
    QCOMPARE(toldOn, writable ? QList<QThread *>{} : QList{QThread::currentThread()});

    // Bob's write may still be waiting when the direct save of Ann begins. It has to be finished
    // first, or it would land later and put Bob back over Ann.
    saveStatisticsLater({{u"Bob"_s, bob}}, &receiver, [] {});
    QCOMPARE(saveStatistics(statistics), writable);
    QCOMPARE(loadStatistics(), writable ? statistics : TStatistics{});
}

// Of the writes still waiting for one file only the latest is made, and never at the cost of
// another file's.
void StatisticsTest::theWriterMakesTheLatestWriteOfEachFileInOrder() {
    QTemporaryDir folder;
    const QString first = folder.filePath(u"first"_s);
    const QString second = folder.filePath(u"second"_s);
    // A file that can't be opened reads as "none", which keeps it apart from an empty one.
    auto content = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("none");
    };
    {
        platform::TFileWriter writer;
        // The first file gets 1 to 40 and the second 10, 20, 30 and 40 in between. Both must end
        // at 40, so a newer write may push out only an older one for the same path.
        for (int n = 1; n <= 40; ++n) {
            writer.write(first, QByteArray::number(n));
            if (n % 10 == 0)
                writer.write(second, QByteArray::number(n));
        }
        QVERIFY(writer.settle());
        QCOMPARE(content(first), "40");
        QCOMPARE(content(second), "40");

        // A folder can't be written as a file, so settle() must report failure, but only for this
        // round: the next write succeeds and settle() returns true again.
        writer.write(folder.path(), "no file");
        QVERIFY(!writer.settle());
        writer.write(second, "after a failure");
        QVERIFY(writer.settle());
        QCOMPARE(content(second), "after a failure");
        // The writes still waiting when the writer goes are made first.
        writer.write(first, "last");
    }
    // No settle() came before this, so only the writer's destruction can have brought the last
    // write to the file.
    QCOMPARE(content(first), "last");
}

QTEST_GUILESS_MAIN(StatisticsTest)
#include "tst_statistics.moc"
