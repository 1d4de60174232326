/*
 * Tests how the players' counts are read from their JSON file, merged with what another game wrote
 * and saved again, at once or on a writer's thread. Most tests set up a TemporaryStore first,
 * which points platform::storeRoot at a folder of their own; they put bytes at statisticsPath(),
 * go through loadStatistics and saveStatistics, and then look at the file and at the damaged
 * copies beside it. The program has two roles: started with the game variable set, it plays a game
 * that ends deals on orders from its standard input, which is how two processes are made to write
 * one file.
 */
#include "platform/core/filewriter.h"
#include "platform/core/store.h"
#include "platform/core/storefile.h"
#include "records/statistics.h"
#include "records/statisticsjson.h"
#include "records/statisticsmerge.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// As the game wrote it before it counted moves taken back.
const QByteArray twoPlayers = R"({
    "players": {
        "Ann": {"dealsPlayed": 12, "dealsCleared": 3, "peaksCleared": 20, "bestDealScore": 41,
                "longestChain": 11, "bestReached": 2, "hintsTaken": 5},
        "Bob": {"dealsPlayed": 7, "dealsCleared": 1, "peaksCleared": 9, "bestDealScore": 30,
                "longestChain": 8, "bestReached": 1, "hintsTaken": 0}
    }
}
)";

// The same numbers as in twoPlayers, in the order of the fields: deals played, deals cleared,
// peaks cleared, best deal score, longest chain, best reached, hints taken. The eighth,
// undosTaken, is left out here as it is in that text, and reads as 0. Change the text and these
// together.
const TPlayerStats ann{12, 3, 20, 41, 11, 2, 5};
const TPlayerStats bob{7, 1, 9, 30, 8, 1, 0};

// A store of its own for each test, never the user's.
class TemporaryStore {
  public:
    // The lambda holds this object's address, so the store must stay alive for as long as paths
    // are asked for. The destructor's body puts the old root back before the members go, so
    // storeRoot does not point at a folder already removed.
    TemporaryStore() : saved(platform::storeRoot) {
        platform::storeRoot = [this] { return root.path(); };
    }
    ~TemporaryStore() { platform::storeRoot = saved; }

    // Puts bytes at the statistics path without going through saveStatistics, so no merge or copy
    // takes place: it stands for a damaged file, or for another game's write. The folder has to be
    // made first, since QFile does not create it. Tests that need something else at the path call
    // this with no content for the folder's sake and then remove the file.
    void write(const QByteArray &content) const {
        QDir().mkpath(root.path() + u"/Halvorix"_s);
        QFile file(statisticsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QString path() const { return root.path(); }

  private:
    QTemporaryDir root;
    decltype(platform::storeRoot) saved;
};

// A file that cannot be opened gives "none" and not an empty text, so that a comparison tells a
// missing file from an empty one.
QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("none");
}

// The names of the copies of damaged files kept beside the statistics, in order.
QStringList damagedCopies() {
    const QFileInfo file(statisticsPath());
    QStringList names =
        QDir(file.absolutePath()).entryList({file.fileName() + u".damaged*"_s}, QDir::Files);
    // Shorter names come first, so that numbers sort by value: ".damaged", ".damaged.1",
    // ".damaged.2", and ".damaged.10" after ".damaged.9", where plain text order would put it
    // before ".damaged.2".
    std::ranges::sort(names, [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return names;
}

// Ann's record, whole, and then a second record damaged inside a list of many objects: a cut
// back to a closing bracket finds nothing whole for a long way.
QByteArray annThenDamagedBob(int objects) {
    QByteArray text = R"({"players": {"Ann": {"dealsPlayed": 12, "dealsCleared": 3,
        "peaksCleared": 20, "bestDealScore": 41, "longestChain": 11, "bestReached": 2,
        "hintsTaken": 5}, "Bob": {"dealsPlayed": 7, "notes": [)";
    // Three bytes for each object, so 400000 of them make 1200000 bytes, more than the 1 << 20
    // (1048576) that one test asks for. The list is left open, so neither it nor Bob's record nor
    // the players object is ever closed.
    for (int n = 0; n < objects; ++n)
        text += "{},";
    return text;
}

// A game of its own in a child process (the test program itself): it ends a deal each time it is
// told to, counted for its player and for a player both games share and written as a deal's end
// writes it, and says whether the write succeeded.
constexpr auto gameVariable = "BRENMOOR_STATISTICS_GAME";

// The statistics are loaded once and from then on only counted up, so this game's copy never shows
// the other's deals; that both survive in the file is the work of the merge in saveStatistics.
// Each line read is one deal, whatever it says, and the loop ends when the parent closes the
// channel and readLine gives a null string.
int playAsAGame(const QString &player) {
    TStatistics statistics = loadStatistics();
    QTextStream orders(stdin);
    QTextStream answers(stdout);
    for (int deal = 1; !orders.readLine().isNull(); ++deal) {
        for (const QString &name : {player, u"Both"_s}) {
            TPlayerStats &stats = statistics[name];
            ++stats.dealsPlayed;
            stats.peaksCleared += 3;
            stats.longestChain = std::max<qint64>(stats.longestChain, deal);
        }
        // Qt::endl also flushes. Without that the answer could stay in the buffer while the parent
        // waits for it before giving the next order, and both would stand still.
        answers << (saveStatistics(statistics) ? "written" : "failed") << Qt::endl;
    }
    return 0;
}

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
    void aDamagedCopyNeverReplacesAnOlderOne();
    void aFileKeptAsideTwiceIsKeptOnce();
    void aFileTooLargeToReadIsKeptAsideWhole();
    void aDamagedFileOnAnotherFileSystemIsCopiedWhole();
    void whatIsWrittenIsReadBackWhole();
    void aWriteAddsWhatThisGameCountedToWhatTheFileHolds_data();
    void aWriteAddsWhatThisGameCountedToWhatTheFileHolds();
    void aWriteKeepsWhatAnotherGameWroteMeanwhile();
    void twoGamesEndingDealsAtOnceLoseNoCount();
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
    // Names are free text: markup, Cyrillic letters, quotes and a "%1" must come back letter for
    // letter as keys, neither escaped twice nor taken for a place marker.
    TStatistics statistics{{u"Ann"_s, ann},
                           {u"<b>Зоя</b> \"q\" %1"_s, bob},
                           {QString(), TPlayerStats{1, 0, 0, 0, 0, 0, 0}}};
    QVERIFY(saveStatistics(statistics));
    QCOMPARE(loadStatistics(), statistics);
}

// keptAside follows whether the text parses as JSON, not whether all of it was used. A text that
// parses but has odd shapes or values is simply replaced; one that breaks off or holds garbage is
// kept. A file with no content is not kept either, as there is nothing to lose.
void StatisticsTest::aDamagedFileIsReadAsFarAsItGoes_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TStatistics>("expected");
    QTest::addColumn<bool>("keptAside"); // the text, which the next save would replace
    const TStatistics both{{u"Ann"_s, ann}, {u"Bob"_s, bob}};
    const TStatistics onlyAnn{{u"Ann"_s, ann}};
    // Ann's longest chain is 11, so this finds Bob's. A cut here leaves his record without its
    // closing bracket, and a record that is not whole is dropped altogether, not read in part.
    const qsizetype inBob = twoPlayers.indexOf("\"longestChain\": 8");
    QTest::newRow("whole") << twoPlayers << both << false;
    QTest::newRow("no file content") << QByteArray() << TStatistics{} << false;
    QTest::newRow("not JSON at all") << QByteArray("Ann=12\nBob=7\n") << TStatistics{} << true;
    QTest::newRow("cut inside the second player") << twoPlayers.left(inBob) << onlyAnn << true;
    // The cut takes off the outermost bracket and the line break before it. The players object is
    // still closed, so both records are whole, but the text no longer parses and has to be kept.
    QTest::newRow("cut after the last player")
        << twoPlayers.left(twoPlayers.lastIndexOf('}') - 1) << both << true;
    // The length is given because the first byte is zero: without it QByteArray would take the
    // garbage for an empty string and the row would test a mere cut.
    QTest::newRow("garbage after a player")
        << twoPlayers.left(inBob) + QByteArray("\x00\xff\xfe{{[[", 7) << onlyAnn << true;
    QTest::newRow("players not an object")
        << QByteArray(R"({"players": [1, 2]})") << TStatistics{} << false;
    QTest::newRow("a top level array") << QByteArray("[{}, {}]") << TStatistics{} << false;
    QTest::newRow("a player that is no object")
        << QByteArray(R"({"players": {"Ann": 5, "Bob": {"dealsPlayed": 7}}})")
        << TStatistics{{u"Bob"_s, TPlayerStats{7, 0, 0, 0, 0, 0, 0}}} << false;
    // A negative number, a string, a fraction and a number far out of range each read as 0,
    // without spoiling the good count beside them.
    QTest::newRow("odd counts read as none")
        << QByteArray(R"({"players": {"Ann": {"dealsPlayed": -4, "dealsCleared": "3",
                         "peaksCleared": 2.5, "bestDealScore": 1e300, "hintsTaken": 6}}})")
        << TStatistics{{u"Ann"_s, TPlayerStats{0, 0, 0, 0, 0, 0, 6}}} << false;
    QTest::newRow("moves taken back beside the hints")
        << QByteArray(R"({"players": {"Ann": {"dealsPlayed": 3, "hintsTaken": 2, "undosTaken": 9},
                         "Bob": {"dealsPlayed": 1, "undosTaken": -9}}})")
        << TStatistics{{u"Ann"_s, TPlayerStats{3, 0, 0, 0, 0, 0, 2, 9}},
                       {u"Bob"_s, TPlayerStats{1, 0, 0, 0, 0, 0, 0, 0}}}
        << false;
    // The best score is the one field here that may be negative: -120 is kept, while a longest
    // chain of -3 reads as 0.
    QTest::newRow("a best score below nought")
        << QByteArray(R"({"players": {"Ann": {"dealsPlayed": 1, "bestDealScore": -120,
                         "longestChain": -3}}})")
        << TStatistics{{u"Ann"_s, TPlayerStats{1, 0, 0, -120, 0, 0, 0}}} << false;
    QTest::newRow("nothing but brackets") << QByteArray(200000, '}') << TStatistics{} << true;
    // Trimming takes off the last line break, so the surplus brackets follow the whole text
    // directly. Both players are found although the text as a whole does not parse.
    QTest::newRow("brackets after the last player")
        << twoPlayers.trimmed() + QByteArray(5000, '}') << both << true;
    QTest::newRow("a whole player before a long damaged one")
        << annThenDamagedBob(200) << onlyAnn << true;
    // Reading stops at the first damage: Bob's record is whole but comes after Cy's doubled comma,
    // so he is not in the result. He is still in the copy kept aside.
    QTest::newRow("a damaged player between whole ones")
        << QByteArray(R"({"players": {"Ann": {"dealsPlayed": 12, "dealsCleared": 3,
                         "peaksCleared": 20, "bestDealScore": 41, "longestChain": 11,
                         "bestReached": 2, "hintsTaken": 5}, "Cy": {"dealsPlayed": 4,,},
                         "Bob": {"dealsPlayed": 7}}})")
        << onlyAnn << true;
    // Brackets inside a quoted name, and a quote escaped in it, must not count as the structure of
    // the text; otherwise the end of the first record would be looked for in the wrong place.
    QTest::newRow("a name with a quote and a bracket in it")
        << QByteArray(R"({"players": {"A\"}{": {"dealsPlayed": 2}, "Bob": {"dealsPlayed)")
        << TStatistics{{u"A\"}{"_s, TPlayerStats{2, 0, 0, 0, 0, 0, 0}}} << true;
    // Whatever comes before "players" has to be stepped over with its own nesting, including a
    // bracket inside a string.
    QTest::newRow("players after another member")
        << QByteArray(R"({"version": [1, {"x": "}"}], "players": {"Ann": {"dealsPlayed": 1}, )")
        << TStatistics{{u"Ann"_s, TPlayerStats{1, 0, 0, 0, 0, 0, 0}}} << true;
}

// What was read is what the next save writes; a damaged text is kept whole beside it first.
void StatisticsTest::aDamagedFileIsReadAsFarAsItGoes() {
    QFETCH(QByteArray, content);
    QFETCH(TStatistics, expected);
    QFETCH(bool, keptAside);
    TemporaryStore store;
    store.write(content);
    const TStatistics read = loadStatistics();
    QCOMPARE(read, expected);
    // Reading alone leaves the folder as it was. The copy is made by the save below, which is what
    // would destroy the damaged text.
    QCOMPARE(damagedCopies(), QStringList{});
    QVERIFY(saveStatistics(read));
    QCOMPARE(statisticsFromJson(contentOf(statisticsPath())), expected);
    QCOMPARE(damagedCopies(),
             keptAside ? QStringList{u"Brenmoor-statistics.json.damaged"_s} : QStringList{});
    if (keptAside)
        QCOMPARE(contentOf(statisticsPath() + u".damaged"_s), content);
}

void StatisticsTest::aDamagedFileIsReplacedWholeByTheNextSave() {
    TemporaryStore store;
    store.write(twoPlayers.left(twoPlayers.indexOf("\"longestChain\": 8")));
    TStatistics statistics = loadStatistics();
    ++statistics[u"Ann"_s].dealsPlayed;
    QVERIFY(saveStatistics(statistics));
    QCOMPARE(statisticsFromJson(contentOf(statisticsPath())), statistics);
    // The listing is compared whole, so a stray work file left in plain sight by the save would
    // fail the test too.
    QCOMPARE(QDir(QFileInfo(statisticsPath()).absolutePath()).entryList(QDir::Files),
             (QStringList{u"Brenmoor-statistics.json"_s, u"Brenmoor-statistics.json.damaged"_s}));
}

// Each damaged file that a save replaces is kept under a name of its own, whole, however large.
void StatisticsTest::aDamagedCopyNeverReplacesAnOlderOne() {
    TemporaryStore store;
    QList<QByteArray> damaged;
    for (int n = 0; n < 3; ++n) {
        // Each text is one object, three bytes, longer than the last, so the three differ and a
        // mixed-up or overwritten copy shows in the comparison below.
        damaged << annThenDamagedBob(400000 + n);
        QVERIFY(damaged.last().size() > 1 << 20);
        store.write(damaged.last());
        QVERIFY(saveStatistics(loadStatistics()));
    }
    QCOMPARE(damagedCopies(), (QStringList{u"Brenmoor-statistics.json.damaged"_s,
                                           u"Brenmoor-statistics.json.damaged.1"_s,
                                           u"Brenmoor-statistics.json.damaged.2"_s}));
    for (int n = 0; n < 3; ++n)
        QCOMPARE(contentOf(QFileInfo(statisticsPath()).absolutePath() + u'/' + damagedCopies()[n]),
                 damaged[n]);
    // Three rounds of loading and saving leave Ann's counts as they were: what is loaded is the
    // starting point of the next merge, so a save with nothing counted in between adds nothing.
    QCOMPARE(statisticsFromJson(contentOf(statisticsPath())), (TStatistics{{u"Ann"_s, ann}}));
}

// A write that fails after keeping the damaged file aside leaves it in place: the next one
// finds its copy kept already.
void StatisticsTest::aFileKeptAsideTwiceIsKeptOnce() {
    TemporaryStore store;
    store.write(annThenDamagedBob(10));
    const QString aside = statisticsPath() + u".damaged"_s;
    // The answer is the path where the copy lies. A different text would get a numbered name, as
    // in aDamagedCopyNeverReplacesAnOlderOne; the same file asked for again gets the first name
    // back.
    QCOMPARE(platform::keepAside(statisticsPath(), aside), aside);
    QCOMPARE(platform::keepAside(statisticsPath(), aside), aside);
    QCOMPARE(damagedCopies(), QStringList{u"Brenmoor-statistics.json.damaged"_s});
    QCOMPARE(contentOf(aside), annThenDamagedBob(10));
}

// A file larger than the game ever writes is none of its own: read as nothing, and kept whole
// when a save replaces it. (A sparse file: it costs the disk nothing.)
void StatisticsTest::aFileTooLargeToReadIsKeptAsideWhole() {
    TemporaryStore store;
    store.write(twoPlayers);
    // 65 MiB, 68157440 bytes. Truncating to more than the present size fills the rest with zeros
    // and leaves the start alone, so both players still stand at the front of the file. That none
    // of them is read shows that the size decides, and not the damage behind them.
    constexpr qint64 size = 65 << 20;
    QVERIFY(::truncate(QFile::encodeName(statisticsPath()).constData(), size) == 0);
    QCOMPARE(loadStatistics(), TStatistics{});
    QVERIFY(saveStatistics({{u"Cy"_s, bob}}));
    QCOMPARE(loadStatistics(), (TStatistics{{u"Cy"_s, bob}}));
    QCOMPARE(damagedCopies(), QStringList{u"Brenmoor-statistics.json.damaged"_s});
    QFile aside(statisticsPath() + u".damaged"_s);
    QCOMPARE(aside.size(), size);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    // The size and the start are compared, which spares reading 65 MiB of mostly zeros into
    // memory.
    QCOMPARE(aside.read(twoPlayers.size()), twoPlayers);
}

// A damaged file that a link leads to on another file system cannot have a second name beside
// the link: it is copied, whole.
void StatisticsTest::aDamagedFileOnAnotherFileSystemIsCopiedWhole() {
    TemporaryStore store;
    store.write({});
    QTemporaryDir elsewhere(u"/dev/shm/brenmoor-XXXXXX"_s);
    struct stat here {};
    struct stat there {};
    // A hard link cannot cross from one device to another, and that is the case wanted here. With
    // both folders on the same device the test would prove nothing, so it is skipped.
    if (!elsewhere.isValid() || ::stat(QFile::encodeName(store.path()).constData(), &here) != 0 ||
        ::stat(QFile::encodeName(elsewhere.path()).constData(), &there) != 0 ||
        here.st_dev == there.st_dev)
        QSKIP("no second file system at /dev/shm");
    const QString target = elsewhere.filePath(u"statistics.json"_s);
    const QByteArray damaged = annThenDamagedBob(400000);
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // The empty file was written only to have the folder made; a link cannot be created while
    // something lies at its path.
    QVERIFY(QFile::remove(statisticsPath()));
    QVERIFY(QFile::link(target, statisticsPath()));
    QVERIFY(saveStatistics(loadStatistics()));
    QCOMPARE(damagedCopies(), QStringList{u"Brenmoor-statistics.json.damaged"_s});
    QCOMPARE(contentOf(statisticsPath() + u".damaged"_s), damaged);
    // The save goes through the link: the new text lands in the target and the link stays a link,
    // while the damaged copy lies beside the link and not beside the target.
    QVERIFY(QFileInfo(statisticsPath()).isSymLink());
    QCOMPARE(statisticsFromJson(contentOf(target)), (TStatistics{{u"Ann"_s, ann}}));
}

// Thousands of players make a file of megabytes, and a later start reads every one of them.
void StatisticsTest::whatIsWrittenIsReadBackWhole() {
    TemporaryStore store;
    TStatistics statistics;
    // Player 3, for example, gets 3 deals, 1 cleared, 3 peaks, a best of -3 and a chain of 3. The
    // size check below makes sure that the file really exceeds 4 MiB, so that a limit on reading
    // set too low would show as lost players or as a damaged copy.
    for (int n = 0; n < 20000; ++n)
        statistics.insert(u"Player number %1 of the household"_s.arg(n),
                          TPlayerStats{n, n / 2, n, -n, n % 50, 1, 2});
    QVERIFY(saveStatistics(statistics));
    QVERIFY(QFileInfo(statisticsPath()).size() > 4 << 20);
    QCOMPARE(loadStatistics(), statistics);
    QCOMPARE(damagedCopies(), QStringList{});
}

// "stored" is what the file holds, "before" what this game had at its last write and "now" what it
// has. A count becomes stored + (now - before); the best score and the longest chain become the
// larger of the two. bestReached is added like a count, despite its name.
void StatisticsTest::aWriteAddsWhatThisGameCountedToWhatTheFileHolds_data() {
    QTest::addColumn<TStatistics>("stored");
    QTest::addColumn<TStatistics>("before");
    QTest::addColumn<TStatistics>("now");
    QTest::addColumn<TStatistics>("expected");
    const TPlayerStats none;
    QTest::newRow("nothing counted here") << TStatistics{{u"Ann"_s, ann}} << TStatistics{}
                                          << TStatistics{} << TStatistics{{u"Ann"_s, ann}};
    QTest::newRow("a first write into no file")
        << TStatistics{} << TStatistics{} << TStatistics{{u"Ann"_s, ann}}
        << TStatistics{{u"Ann"_s, ann}};
    // Deals played: 12 + (11 - 10) = 13. Peaks: 20 + (18 - 15) = 23. bestReached: 2 + (3 - 2) = 3.
    // Hints: 5 + (7 - 5) = 7.
    QTest::newRow("both games' deals count") << TStatistics{{u"Ann"_s, {12, 3, 20, 41, 11, 2, 5}}}
                                             << TStatistics{{u"Ann"_s, {10, 2, 15, 41, 11, 2, 5}}}
                                             << TStatistics{{u"Ann"_s, {11, 3, 18, 41, 11, 3, 7}}}
                                             << TStatistics{{u"Ann"_s, {13, 4, 23, 41, 11, 3, 7}}};
    QTest::newRow("both games' moves taken back count")
        << TStatistics{{u"Ann"_s, {12, 3, 20, 41, 11, 2, 5, 30}}}
        << TStatistics{{u"Ann"_s, {10, 2, 15, 41, 11, 2, 5, 20}}}
        << TStatistics{{u"Ann"_s, {10, 2, 15, 41, 11, 2, 5, 24}}}
        << TStatistics{{u"Ann"_s, {12, 3, 20, 41, 11, 2, 5, 34}}};
    QTest::newRow("the higher best of the two games")
        << TStatistics{{u"Ann"_s, {12, 3, 20, 50, 9, 2, 5}}}
        << TStatistics{{u"Ann"_s, {10, 2, 15, 41, 8, 2, 5}}}
        << TStatistics{{u"Ann"_s, {11, 2, 15, 45, 14, 2, 5}}}
        << TStatistics{{u"Ann"_s, {13, 3, 20, 50, 14, 2, 5}}};
    QTest::newRow("a deal below the best keeps the file's best")
        << TStatistics{{u"Ann"_s, {2, 0, 0, -30, 1, 0, 0}}}
        << TStatistics{{u"Ann"_s, {1, 0, 0, -60, 1, 0, 0}}}
        << TStatistics{{u"Ann"_s, {2, 0, 0, -40, 1, 0, 0}}}
        << TStatistics{{u"Ann"_s, {3, 0, 0, -30, 1, 0, 0}}};
    // The file's best of 0 belongs to a player with no deal played, so it is no score at all.
    // Taking the larger of 0 and -25 would give Ann a best she never had.
    QTest::newRow("a first deal sets a best below nought")
        << TStatistics{{u"Ann"_s, {0, 0, 0, 0, 0, 0, 3}}} << TStatistics{}
        << TStatistics{{u"Ann"_s, {1, 0, 0, -25, 0, 0, 0}}}
        << TStatistics{{u"Ann"_s, {1, 0, 0, -25, 0, 0, 3}}};
    QTest::newRow("a first deal of this game below the file's best")
        << TStatistics{{u"Ann"_s, {4, 0, 0, 10, 2, 0, 0}}} << TStatistics{}
        << TStatistics{{u"Ann"_s, {1, 0, 0, -25, 1, 0, 0}}}
        << TStatistics{{u"Ann"_s, {5, 0, 0, 10, 2, 0, 0}}};
    // In "before" but not in "now" means removed by this game, so the file's record goes as well.
    QTest::newRow("a player removed here goes")
        << TStatistics{{u"Ann"_s, ann}, {u"Bob"_s, bob}}
        << TStatistics{{u"Ann"_s, ann}, {u"Bob"_s, bob}} << TStatistics{{u"Bob"_s, bob}}
        << TStatistics{{u"Bob"_s, bob}};
    // In "before" but not in the file means removed by another game. Ann has counted nothing
    // since, so she is not written back; Bob's new deal still counts, 7 + (8 - 7) = 8.
    QTest::newRow("a player removed elsewhere stays away")
        << TStatistics{{u"Bob"_s, bob}} << TStatistics{{u"Ann"_s, ann}, {u"Bob"_s, bob}}
        << TStatistics{{u"Ann"_s, ann}, {u"Bob"_s, {8, 1, 9, 30, 8, 1, 0}}}
        << TStatistics{{u"Bob"_s, {8, 1, 9, 30, 8, 1, 0}}};
    // Only what was counted since the last write comes back: 13 - 12 = 1 deal and 21 - 20 = 1
    // peak. The best score and the longest chain have no difference to take and come back as they
    // are.
    QTest::newRow("a player removed elsewhere who plays here comes back")
        << TStatistics{} << TStatistics{{u"Ann"_s, ann}}
        << TStatistics{{u"Ann"_s, {13, 3, 21, 41, 11, 2, 5}}}
        << TStatistics{{u"Ann"_s, {1, 0, 1, 41, 11, 0, 0}}};
    // The sum would be mostStatCount + 5; it is held at the largest value instead of passing it.
    QTest::newRow("counts stop at the file's largest")
        << TStatistics{{u"Ann"_s, {mostStatCount, 0, 0, 0, 0, 0, 0}}}
        << TStatistics{{u"Ann"_s, none}} << TStatistics{{u"Ann"_s, {5, 0, 0, 0, 0, 0, 0}}}
        << TStatistics{{u"Ann"_s, {mostStatCount, 0, 0, 0, 0, 0, 0}}};
}

void StatisticsTest::aWriteAddsWhatThisGameCountedToWhatTheFileHolds() {
    QFETCH(TStatistics, stored);
    QFETCH(TStatistics, before);
    QFETCH(TStatistics, now);
    QFETCH(TStatistics, expected);
    QCOMPARE(mergeStatistics(stored, before, now), expected);
}

// The file is read again at each write, under its lock, and this game's counts since its
// last write go on top of what another game wrote meanwhile.
void StatisticsTest::aWriteKeepsWhatAnotherGameWroteMeanwhile() {
    TemporaryStore store;
    store.write(twoPlayers);
    TStatistics statistics = loadStatistics();
    ++statistics[u"Ann"_s].dealsPlayed;
    QVERIFY(saveStatistics(statistics));
    // From here to store.write the test plays the other game. Ann went from 12 to 13 with the
    // first save, and the other game brings her to 23 and adds Zoe.
    TStatistics other = statisticsFromJson(contentOf(statisticsPath()));
    other[u"Ann"_s].dealsPlayed += 10;
    other[u"Zoe"_s] = bob;
    store.write(statisticsToJson(other));
    ++statistics[u"Ann"_s].dealsPlayed;
    // This game holds 14 for Ann and had 13 at its last write, so 1 is added to the file's 23,
    // giving 24. Counting from the load instead would give 25, and writing its own number would
    // give 14.
    QVERIFY(saveStatistics(statistics));
    TStatistics expected = other;
    ++expected[u"Ann"_s].dealsPlayed;
    QCOMPARE(statisticsFromJson(contentOf(statisticsPath())), expected);
}

// Two games at once, ending their deals at the same moments: every deal of each is counted.
void StatisticsTest::twoGamesEndingDealsAtOnceLoseNoCount() {
    TemporaryStore store;
    store.write(twoPlayers);
    constexpr int deals = 300;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The root set by TemporaryStore lives in this process only. The children use the usual one,
    // which has to lead to the same folder through this variable.
    environment.insert(u"XDG_CONFIG_HOME"_s, store.path());
    std::array<QProcess, 2> games;
    for (std::size_t n = 0; n < games.size(); ++n) {
        // main sees this variable in the child and plays under the name it holds instead of
        // running the tests.
        environment.insert(QString::fromLatin1(gameVariable), u"Game%1"_s.arg(n));
        games[n].setProcessEnvironment(environment);
        games[n].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        games[n].start(QCoreApplication::applicationFilePath(), QStringList{});
        QVERIFY(games[n].waitForStarted());
    }
    for (int deal = 0; deal < deals; ++deal) {
        // Told at once, not when each game is waited for.
        for (QProcess &game : games)
            game.write("end the deal\n");
        for (QProcess &game : games)
            QVERIFY(game.waitForBytesWritten());
        for (QProcess &game : games) {
            // A line may arrive in pieces, so one waitForReadyRead is not enough to have it whole.
            // Both answers are taken before the next order, so each round sets one save of the one
            // game against one of the other.
            while (!game.canReadLine())
                QVERIFY(game.waitForReadyRead());
            QCOMPARE(game.readLine(), "written\n");
        }
    }
    for (QProcess &game : games) {
        // The end of its input is a game's only signal to stop; without it waitForFinished would
        // run into its time limit.
        game.closeWriteChannel();
        QVERIFY(game.waitForFinished());
        QCOMPARE(game.exitCode(), 0);
    }
    const TStatistics stored = statisticsFromJson(contentOf(statisticsPath()));
    QCOMPARE(stored.value(u"Game0"_s).dealsPlayed, deals);
    QCOMPARE(stored.value(u"Game1"_s).dealsPlayed, deals);
    // Each game adds 1 deal and 3 peaks a round to the shared player: 600 deals and 1800 peaks.
    // The longest chain is the larger of two that both reached 300, not their sum.
    QCOMPARE(stored.value(u"Both"_s), (TPlayerStats{2 * deals, 0, 6 * deals, 0, deals, 0, 0}));
    QCOMPARE(stored.value(u"Ann"_s), ann);
    QCOMPARE(stored.value(u"Bob"_s), bob);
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
    store.write({});
    const QByteArray path = QFile::encodeName(statisticsPath());
    QVERIFY(::unlink(path.constData()) == 0);
    if (kind == u"fifo")
        QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(statisticsPath()));
    else
        QVERIFY(::symlink("nowhere", path.constData()) == 0);
    // lstat looks at the thing at the path itself; stat would follow the dangling link and fail.
    // The same inode and mode afterwards mean that the save neither replaced it nor changed it.
    // The wait spoken of above is that of a FIFO, where a plain open for reading blocks until
    // someone opens it for writing.
    struct stat before {};
    QVERIFY(::lstat(path.constData(), &before) == 0);

    QCOMPARE(loadStatistics(), TStatistics{});
    QVERIFY(!saveStatistics({{u"Ann"_s, ann}}));
    struct stat after {};
    QVERIFY(::lstat(path.constData(), &after) == 0);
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
    // loadStatistics waits for the write still under way, so it sees the outcome. The failure is
    // known by then, but the receiver has not been told: the call lies in its event queue until
    // the events are sent below.
    QCOMPARE(loadStatistics(), writable ? statistics : TStatistics{});
    QVERIFY(toldOn.isEmpty());
    QCoreApplication::sendPostedEvents(&receiver, QEvent::MetaCall);
    // On failure exactly one call, on this thread; on success none.
    QCOMPARE(toldOn, writable ? QList<QThread *>{} : QList{QThread::currentThread()});

    saveStatisticsLater({{u"Bob"_s, bob}}, &receiver, [] {});
    // Had this write overtaken the one before it, the file would end up with Bob instead of Ann.
    QCOMPARE(saveStatistics(statistics), writable);
    QCOMPARE(loadStatistics(), writable ? statistics : TStatistics{});
}

// Of the writes still waiting for one file only the latest is made, and never at the cost of
// another file's.
void StatisticsTest::theWriterMakesTheLatestWriteOfEachFileInOrder() {
    QTemporaryDir folder;
    const QString first = folder.filePath(u"first"_s);
    const QString second = folder.filePath(u"second"_s);
    {
        platform::TFileWriter writer;
        const auto write = [&writer](const QString &path, const QByteArray &bytes) {
            // The job holds copies of the path and the bytes, because it may run on the writer's
            // thread after this call has returned.
            writer.write(path, [path, bytes] { platform::writeRegularFile(path, bytes); });
        };
        // The second file is written at 10, 20, 30 and 40, in between the writes of the first.
        // Whichever writes are passed over, both files must end with 40.
        for (int n = 1; n <= 40; ++n) {
            write(first, QByteArray::number(n));
            if (n % 10 == 0)
                write(second, QByteArray::number(n));
        }
        QVERIFY(writer.settle());
        QCOMPARE(contentOf(first), "40");
        QCOMPARE(contentOf(second), "40");

        // A folder's path cannot be written as a file, so settle reports a failure. The next
        // settle speaks only of the writes since: one failure does not stick to the writer.
        write(folder.path(), "no file");
        QVERIFY(!writer.settle());
        write(second, "after a failure");
        QVERIFY(writer.settle());
        QCOMPARE(contentOf(second), "after a failure");
        // The writes still waiting when the writer goes are made first.
        write(first, "last");
    }
    // Read after the block has ended, since it is the writer's destructor that finishes the work;
    // no settle was called for this write.
    QCOMPARE(contentOf(first), "last");
}

// Written out instead of using a QTest macro because the program is also its own child process.
// The variable is looked at before any test is run, or each child would run the tests and start
// children itself. The application object is needed in both roles' shared start and by the tests
// for applicationFilePath and for posted events.
int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(gameVariable))
        return playAsAGame(qEnvironmentVariable(gameVariable));
    StatisticsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_statistics.moc"
