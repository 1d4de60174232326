// What lies at the store's paths, and who else writes there, must never hang the game nor cost a
// result. Each case runs the game in a child process of this program with a deadline, so that a
// hang fails the test instead of holding it.

#include "app/program.h"
#include "support/seams.h"
#include "support/settings.h"
#include "table/failures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Set in a child's environment: what the child runs, and on which store.
constexpr char childRole[] = "BRENMOOR_TEST_CHILD";
constexpr char childRoot[] = "BRENMOOR_TEST_STORE_ROOT";
// In milliseconds. Children get a short wait for the lock, so a save that cannot have it gives up
// quickly.
constexpr char childLockWait[] = "BRENMOOR_TEST_LOCK_WAIT_MS";
constexpr char childPlayer[] = "BRENMOOR_TEST_PLAYER"; // "name:points"

// In milliseconds, a hundred times the lock wait of 300 given to the children, so a child that is
// merely waiting for the lock is not taken for a hung one.
constexpr int childDeadline = 30000;

// What lies at the store's path, or at its lock's path.
enum class Fault {
    none,
    fifo,
    socket,
    folder,
    deviceLink,
    danglingLink,
    // Two links that point at each other, so following them never arrives at a file.
    linkLoop,
    // From here on the store itself is a good file and only its lock is obstructed, so reading
    // works and saving does not.
    folderAtLock,
    fifoAtLock,
    lockHeld,
};

} // namespace

// The macro needs global scope, so the unnamed namespace is closed before it and opened again
// after it.
Q_DECLARE_METATYPE(Fault)

namespace {

// The child's side: the store root, and the seams a run needs, from the parent.
void useParentsStore(SeamFixture &seams) {
    const QString root = qEnvironmentVariable(childRoot);
    // The root is captured by copy because the function outlives this local variable.
    platform::storeRoot = [root] { return root; };
    platform::storeLockWait =
        std::chrono::milliseconds(qEnvironmentVariableIntValue(childLockWait));
    // Nobody sits at the child to answer a dialog, so one that is passed to this hook is closed at
    // once instead of holding the run.
    seams.onModal = [](QDialog &dialog) { dialog.close(); };
}

// One run: start, report the settings read, close, report the boxes shown.
int runSession() {
    // The order matters: the fixture first, then the parent's root in place of the fixture's, and
    // only then the program, which reads its settings from that store.
    SeamFixture seams;
    useParentsStore(seams);
    TProgram program;
    program.Form1.show();
    std::printf("deck %d\n", program.Form1.game.Deck);
    // Flushed before the close, so the parent has the settings line even if closing hangs and the
    // child is killed.
    std::fflush(stdout);
    program.Form1.close();
    for (const platform::MessageRequest &box : seams.messages)
        std::printf("box %s\n", qPrintable(box.text));
    return 0;
}

// One instance that closes with its result whenever the parent says "go", as often as it says
// so, and answers "done" with the number of boxes shown so far.
int runCloser() {
    SeamFixture seams;
    useParentsStore(seams);
    TProgram program;
    program.Form1.show();
    const QStringList player = qEnvironmentVariable(childPlayer).split(u':');
    // Sent once the form is up, so the parent's first "go" does not have to wait for a slow start.
    std::printf("ready\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line) && line == "go";) {
        // Starts from the current state and changes only the name and the points; "First:1000"
        // becomes the gamer First with 1000 points.
        TGameState state = program.Form1.game;
        state.gamer = player.value(0);
        state.points = player.value(1).toInt();
        program.Form1.model().restore(state);
        // The close handler is called directly, so the form stays in use and the same instance can
        // save again at the next "go".
        program.Form1.FormClose();
        // The count adds up over the rounds, so "done 0" means that no save has failed so far.
        std::printf("done %lld\n", static_cast<long long>(seams.messages.size()));
        std::fflush(stdout);
    }
    return 0;
}

QProcess *startChild(QObject *parent, const QString &role, const QString &root,
                     const QString &player = {}) {
    auto *child = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childRole), role);
    environment.insert(QString::fromLatin1(childRoot), root);
    environment.insert(QString::fromLatin1(childLockWait), u"300"_s);
    environment.insert(QString::fromLatin1(childPlayer), player);
    child->setProcessEnvironment(environment);
    // Errors pass straight through to the test's own output, while standard output stays readable
    // for the parent as the reply channel.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this same program, and the role in its environment makes main() branch. Nothing
    // waits for the start here; a child that fails to start is noticed by whoever waits for it.
    child->start(QCoreApplication::applicationFilePath(), {});
    return child;
}

// The next line a child writes, or nothing when none comes before the deadline.
std::optional<QByteArray> lineFrom(QProcess &child, QDeadlineTimer deadline) {
    // Buffered lines are looked for first, so one already received is returned even if the child
    // has ended or the time is up.
    while (!child.canReadLine()) {
        if (deadline.hasExpired() || child.state() == QProcess::NotRunning)
            return std::nullopt;
        // At least 1 ms is passed, because a remaining time of -1, which stands for a timer
        // without end, would make this call wait without limit.
        child.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
    }
    return child.readLine().trimmed();
}

// lstat() does not follow links, so a link is reported as a link. Nothing at the path gives 0,
// which lets absence be compared like a type.
mode_t typeAt(const QString &path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Opening a FIFO for reading normally blocks until some process opens it for writing, which makes
// it a good trap for a careless load.
bool makeFifo(const QString &path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool makeSocket(const QString &path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // A path that just fills the field is refused too, since the terminating zero must fit. The
    // structure starts zeroed, so a shorter path is already terminated.
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(native.begin(), native.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    // Closing the descriptor does not remove the socket from the file system: the entry made by
    // bind() stays at the path, with nobody listening.
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// A character device of the test's own, never one of the system's: a twin of /dev/zero.
bool makeDevice(const QString &path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
}

// Deck is 5 here, unlike the 2 read when the store is unusable, so the reported number tells
// whether the file was read.
const QByteArray goodStore("[Format]\nDeck=5\nFrstHlp=2\n");

} // namespace

class StoreSafetyTest : public QObject {
    Q_OBJECT
  private slots:
    void whatLiesAtTheStorePathsNeverHangsAndIsLeftAsItIs_data();
    void whatLiesAtTheStorePathsNeverHangsAndIsLeftAsItIs();
    void twoInstancesClosingTogetherKeepBothResults();
};

void StoreSafetyTest::whatLiesAtTheStorePathsNeverHangsAndIsLeftAsItIs_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("deck"); // as read at the start
    QTest::addColumn<bool>("box"); // the save failure shown at the close
    // Trouble at the store's path spoils both reading and saving: deck 2 and a box. Trouble at the
    // lock spoils only the saving: deck 5 and a box, since reading goes ahead without the lock.
    QTest::newRow("a regular file") << Fault::none << 5 << false;
    QTest::newRow("a FIFO") << Fault::fifo << 2 << true;
    QTest::newRow("a socket") << Fault::socket << 2 << true;
    QTest::newRow("a folder") << Fault::folder << 2 << true;
    QTest::newRow("a link to a device") << Fault::deviceLink << 2 << true;
    QTest::newRow("a link to nothing") << Fault::danglingLink << 2 << true;
    QTest::newRow("a loop of links") << Fault::linkLoop << 2 << true;
    QTest::newRow("a folder at the lock") << Fault::folderAtLock << 5 << true;
    QTest::newRow("a FIFO at the lock") << Fault::fifoAtLock << 5 << true;
    QTest::newRow("a lock another instance keeps") << Fault::lockHeld << 5 << true;
}

void StoreSafetyTest::whatLiesAtTheStorePathsNeverHangsAndIsLeftAsItIs() {
    QFETCH(Fault, fault);
    QFETCH(int, deck);
    QFETCH(bool, box);
    SeamFixture seams;
    const QString store = seams.storeFile();
    const QString lock = store + u".lock"_s;
    const QString aside = seams.storeRoot() + u"/aside"_s;
    QVERIFY(QDir().mkpath(QFileInfo(store).path()));
    QVERIFY(QDir().mkpath(aside));
    // Declared outside the switch so that the lock stays held until the test returns, well past
    // the child's run.
    std::optional<QLockFile> held;
    switch (fault) {
    case Fault::none:
    case Fault::lockHeld:
    case Fault::folderAtLock:
    case Fault::fifoAtLock:
        writeStoreFile(seams, goodStore);
        break;
    case Fault::fifo:
        QVERIFY(makeFifo(store));
        break;
    case Fault::socket:
        QVERIFY(makeSocket(store));
        break;
    case Fault::folder:
        QVERIFY(QDir().mkpath(store));
        break;
    case Fault::deviceLink:
        if (::geteuid() != 0)
            QSKIP("only root makes a device node");
        QVERIFY(makeDevice(aside + u"/zero"_s));
        QVERIFY(QFile::link(aside + u"/zero"_s, store));
        break;
    case Fault::danglingLink:
        QVERIFY(QFile::link(aside + u"/gone.conf"_s, store));
        break;
    case Fault::linkLoop:
        QVERIFY(QFile::link(aside + u"/loop.conf"_s, store));
        // The store points at loop.conf and loop.conf points back at the store.
        QVERIFY(QFile::link(store, aside + u"/loop.conf"_s));
        break;
    }
    if (fault == Fault::folderAtLock)
        QVERIFY(QDir().mkpath(lock));
    if (fault == Fault::fifoAtLock)
        QVERIFY(makeFifo(lock));
    if (fault == Fault::lockHeld) {
        held.emplace(lock);
        QVERIFY(held->tryLock(0));
    }
    // Taken after the set-up and before the child starts. Where no lock exists yet the type is 0,
    // so a lock file left behind by the child would fail the comparison at the end.
    const mode_t storeType = typeAt(store);
    const mode_t lockType = typeAt(lock);

    QProcess *child = startChild(this, u"session"_s, seams.storeRoot());
    const bool ended = child->waitForFinished(childDeadline);
    // A hung child is killed before the check that fails the test, because QVERIFY2 returns at
    // once and would leave it running.
    if (!ended) {
        child->kill();
        child->waitForFinished();
    }
    QVERIFY2(ended, "the game hung");
    QCOMPARE(child->exitCode(), 0);
    // Trimming drops the last newline, so the split yields no empty line at the end: "deck 2"
    // comes first and the boxes follow.
    const QList<QByteArray> lines = child->readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.value(0), "deck " + QByteArray::number(deck));
    const QList<QByteArray> boxes = lines.mid(1);
    QCOMPARE(boxes,
             box ? QList<QByteArray>{"box " + failures::saveText.toUtf8()} : QList<QByteArray>{});
    // Whatever lay there still lies there, as it was.
    QCOMPARE(typeAt(store), storeType);
    QCOMPARE(typeAt(lock), lockType);
    // The link's type alone would not show that its target had been replaced, so the node is
    // checked for still being the same device.
    if (fault == Fault::deviceLink) {
        struct stat device {};
        QCOMPARE(::lstat(QFile::encodeName(aside + u"/zero"_s).constData(), &device), 0);
        QVERIFY(S_ISCHR(device.st_mode));
        QCOMPARE(device.st_rdev, makedev(1, 5));
    }
    // A save that followed the link would have created the missing target.
    if (fault == Fault::danglingLink)
        QVERIFY(!QFileInfo::exists(aside + u"/gone.conf"_s));
    // Only the lock faults have both a box and a regular file, and their failed save must leave
    // each byte in place.
    if (box && storeType == S_IFREG)
        QCOMPARE(readStoreFile(seams), goodStore);
}

void StoreSafetyTest::twoInstancesClosingTogetherKeepBothResults() {
    SeamFixture seams;
    // The best stored score is 500, so 1000 and 900 must take the first two places, in that order,
    // whichever instance saves first.
    const QByteArray table("[Format]\nFrstHlp=2\n[Winners]\nName1=Ann\nScore1=500\nName2=Bob\n"
                           "Score2=400\nName3=Cid\nScore3=300\nName4=Dan\nScore4=200\nName5=Eve\n"
                           "Score5=100\n");
    writeStoreFile(seams, table);
    QProcess *first = startChild(this, u"closer"_s, seams.storeRoot(), u"First:1000"_s);
    QProcess *second = startChild(this, u"closer"_s, seams.storeRoot(), u"Second:900"_s);
    // A failing comparison returns from the test early; the guard stops both children in that case
    // too.
    const auto stop = qScopeGuard([&] {
        for (QProcess *child : {first, second}) {
            child->kill();
            child->waitForFinished();
        }
    });
    const QDeadlineTimer started(childDeadline);
    QCOMPARE(lineFrom(*first, started), QByteArray("ready"));
    QCOMPARE(lineFrom(*second, started), QByteArray("ready"));

    constexpr int rounds = 30;
    QStringList lost;
    for (int round = 0; round < rounds; ++round) {
        // Both children are idle at this point, having answered "ready" or "done", so resetting
        // the table does not race with a save.
        writeStoreFile(seams, table);
        // Both are told at once, in turns which one first.
        QProcess *early = round % 2 ? second : first;
        QProcess *late = round % 2 ? first : second;
        early->write("go\n");
        late->write("go\n");
        // Both commands are queued before either is waited for, which keeps the two closes as near
        // to each other as possible.
        early->waitForBytesWritten();
        late->waitForBytesWritten();
        const QDeadlineTimer deadline(childDeadline);
        // Both answers are needed before the file is read, or the later save could still be under
        // way.
        QCOMPARE(lineFrom(*first, deadline), QByteArray("done 0"));
        QCOMPARE(lineFrom(*second, deadline), QByteArray("done 0"));
        const QMap<QString, QString> winners = storedSection(seams.storeFile(), u"Winners"_s);
        const QStringList names{winners.value(u"Name1"_s), winners.value(u"Name2"_s)};
        // If the second instance saved over the first one's result, the names would be Second and
        // Ann. Such rounds are collected rather than failed at once, so the report shows how often
        // it happened.
        if (names != QStringList{u"First"_s, u"Second"_s})
            lost << u"round %1: %2"_s.arg(round).arg(names.join(u", "));
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u"; ")));
}

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    // A child finds its role here and never reaches the tests, so it does not start children of
    // its own. The application object is made before the branch because both roles show a form.
    const QByteArray role = qgetenv(childRole);
    if (role == "session")
        return runSession();
    if (role == "closer")
        return runCloser();
    StoreSafetyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storesafety.moc"
