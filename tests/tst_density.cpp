#include "app/program.h"
#include "platform/startup/startupwork.h"
#include "platform/widgets/cursors.h"
#include "platform/widgets/picture.h"
#include "support/controls.h"
#include "support/settings.h"

#include <QIcon>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A screen's ratio is fixed when the application starts, so each ratio is looked at by a child
// process of this program, started with QT_SCALE_FACTOR and this argument.
constexpr char reportArgument[] = "--report-pictures";
// A child on two screens, the second of twice the density, that moves its windows there.
constexpr char movedArgument[] = "--report-moved";

// What the whole program, started and shown, hands out on this process's screen: one line per
// picture, "what width height devicePixelRatio" in device pixels.
int reportPictures() {
    SeamFixture seams;
    writeStoreFile(seams, "[Format]\nFrstHlp=2\n");
    TProgram program;
    program.Form1.show();
    QTextStream out(stdout);
    // The four fields are parted by single spaces and the parser drops lines with any other number
    // of fields, so a name must not contain a space.
    const auto report = [&out](const char *what, QSize size, qreal ratio) {
        out << what << ' ' << size.width() << ' ' << size.height() << ' ' << ratio << '\n';
    };
    // An empty QSize prints as -1 -1, which keeps the line at four fields; only its ratio is read.
    report("screen", {}, program.Form1.devicePixelRatioF());
    const QImage *face = program.BankForm.face(1, 14);
    report("face", face->size(), face->devicePixelRatio());
    const QImage &stock = child<platform::TImage>(program.Form1, "ImageNew")->picture();
    report("stock", stock.size(), stock.devicePixelRatio());
    const QImage &name =
        program.aboutform.findChild<platform::TImage *>(u"ImageNameE"_s)->picture();
    report("lettering", name.size(), name.devicePixelRatio());
    const QPixmap cursor = platform::cursorByNumber(handCursor).pixmap();
    report("cursor", cursor.size(), cursor.devicePixelRatio());
    const QList<QSize> icons = QIcon(u":/icons/brenmoor.png"_s).availableSizes();
    // An icon can hold several sizes, and the widest stands for its densest drawing. Sizes carry
    // no ratio, so 0 fills the fourth field.
    report("icon", *std::ranges::max_element(icons, {}, &QSize::width), 0);
    // The icon the start hands every window, read on a second core.
    platform::TStartupWork work(u":/icons/brenmoor.png"_s);
    work.applicationMade();
    const QList<QSize> windowIcons = work.windowIcon().availableSizes();
    report("window-icon", *std::ranges::max_element(windowIcons, {}, &QSize::width), 0);
    // Leaving the function destroys the stream, which flushes its lines. The parent discards the
    // report unless the exit code is 0.
    return 0;
}

// What follows a window to a screen of another ratio, told by Qt's internal screen change: the
// main window's store pictures and a picture control that shows a file, in a window of its own.
int reportMoved() {
    SeamFixture seams;
    writeStoreFile(seams, "[Format]\nFrstHlp=2\n");
    TProgram program;
    program.Form1.show();
    platform::TImage own;
    own.setPictureFile(u":/pictures/about/Image1.png"_s);
    own.show();
    if (!QTest::qWaitForWindowExposed(&own))
        return 1;
    own.repaint();
    QTextStream out(stdout);
    const auto report = [&out](const char *what, const QImage &picture) {
        out << what << ' ' << picture.width() << ' ' << picture.height() << ' '
            << picture.devicePixelRatio() << '\n';
    };
    report("own-before", own.picture());
    QScreen *denser = QGuiApplication::screens().last();
    program.Form1.windowHandle()->setScreen(denser);
    own.windowHandle()->setScreen(denser);
    report("stock", child<platform::TImage>(program.Form1, "ImageNew")->picture());
    report("own", own.picture());
    return 0;
}

struct Reported {
    QSize size;
    qreal ratio = 0;
};

QHash<QString, Reported> childReport(const QString &platform, const QString &scale,
                                     const char *argument) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_SCALE_FACTOR"_s, scale);
    env.insert(u"QT_QPA_PLATFORM"_s, platform);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(argument)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    QHash<QString, Reported> reported;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 4)
            reported.insert(QString::fromLatin1(fields[0]),
                            {QSize(fields[1].toInt(), fields[2].toInt()), fields[3].toDouble()});
    }
    return reported;
}

// Each ratio's child runs once, whatever number of tests read its report.
QHash<QString, Reported> picturesAtScale(const QString &scale) {
    static QHash<QString, QHash<QString, Reported>> reports;
    if (!reports.contains(scale))
        reports.insert(scale, childReport(u"offscreen"_s, scale, reportArgument));
    return reports.value(scale);
}

} // namespace

class TestDensity : public QObject {
    Q_OBJECT

  private slots:
    void everyPictureComesDrawnForTheScreensRatio_data();
    void everyPictureComesDrawnForTheScreensRatio();
    void theWindowIconComesDrawnForTheScreensRatio_data();
    void theWindowIconComesDrawnForTheScreensRatio();
    void picturesFollowTheirWindowToAScreenOfAnotherRatio();
};

void TestDensity::everyPictureComesDrawnForTheScreensRatio_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("density");
    QTest::newRow("1") << "1" << 1;
    // Ratios between two densities go up: 1.25 and 1.5 both expect pictures drawn at 2.
    QTest::newRow("1.25") << "1.25" << 2;
    QTest::newRow("1.5") << "1.5" << 2;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("3") << "3" << 3;
}

void TestDensity::everyPictureComesDrawnForTheScreensRatio() {
    QFETCH(QString, scale);
    QFETCH(int, density);
    const QHash<QString, Reported> at = picturesAtScale(scale);
    QVERIFY2(!at.isEmpty(), "the program did not report its pictures");
    // Shows that the child really ran at the wanted scale. At 1.25 the screen keeps 1.25 while the
    // face must come as 142 by 192 with ratio 2.
    QCOMPARE(at[u"screen"_s].ratio, scale.toDouble());
    const QList<std::pair<QString, QSize>> logical{{u"face"_s, {71, 96}},
                                                   {u"stock"_s, {71, 96}},
                                                   {u"lettering"_s, {149, 22}},
                                                   {u"cursor"_s, {32, 32}}};
    for (const auto &[what, size] : logical) {
        QVERIFY2(at.contains(what), qPrintable(what));
        QCOMPARE(at[what].size, size * density);
        QCOMPARE(at[what].ratio, qreal(density));
    }
    // Only the size is compared, since the report carries no ratio for icons.
    QCOMPARE(at[u"icon"_s].size, QSize(128, 128) * density);
}

void TestDensity::theWindowIconComesDrawnForTheScreensRatio_data() {
    everyPictureComesDrawnForTheScreensRatio_data();
}

void TestDensity::theWindowIconComesDrawnForTheScreensRatio() {
    QFETCH(QString, scale);
    QFETCH(int, density);
    const QHash<QString, Reported> at = picturesAtScale(scale);
    QVERIFY2(at.contains(u"window-icon"_s), "the program did not report its window icon");
    QCOMPARE(at[u"window-icon"_s].size, QSize(128, 128) * density);
}

// Qt tells a widget that its window moved to another screen by an event of its own internals;
// this fails when Qt stops sending it.
void TestDensity::picturesFollowTheirWindowToAScreenOfAnotherRatio() {
    QTemporaryDir dir;
    QFile screens(dir.filePath(u"screens.json"_s));
    QVERIFY(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1},
        {"name": "two", "x": 1024, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 2}
    ]})");
    screens.close();
    const QHash<QString, Reported> at =
        childReport(u"offscreen:configfile="_s + screens.fileName(), u"1"_s, movedArgument);
    QVERIFY2(!at.isEmpty(), "the program did not report its pictures");
    QCOMPARE(at[u"stock"_s].ratio, 2.0);
    QCOMPARE(at[u"stock"_s].size, QSize(142, 192));
    QCOMPARE(at[u"own-before"_s].ratio, 1.0);
    QCOMPARE(at[u"own"_s].ratio, 2.0);
}

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], reportArgument) == 0)
        return reportPictures();
    if (argc > 1 && qstrcmp(argv[1], movedArgument) == 0)
        return reportMoved();
    TestDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_density.moc"
