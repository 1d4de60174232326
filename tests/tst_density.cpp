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

// What the whole program, started and shown, hands out on this process's screen: one line per
// picture, "what width height devicePixelRatio" in device pixels.
int reportPictures() {
    SeamFixture seams;
    writeStoreFile(seams, "[Format]\nFrstHlp=2\n");
    TProgram program;
    program.Form1.show();
    QTextStream out(stdout);
    const auto report = [&out](const char *what, QSize size, qreal ratio) {
        out << what << ' ' << size.width() << ' ' << size.height() << ' ' << ratio << '\n';
    };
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
    report("icon", *std::ranges::max_element(icons, {}, &QSize::width), 0);
    // The icon the start hands every window, read on a second core.
    platform::TStartupWork work(u":/icons/brenmoor.png"_s);
    work.applicationMade();
    const QList<QSize> windowIcons = work.windowIcon().availableSizes();
    report("window-icon", *std::ranges::max_element(windowIcons, {}, &QSize::width), 0);
    return 0;
}

struct Reported {
    QSize size;
    qreal ratio = 0;
};

QHash<QString, Reported> picturesAtScaleOnce(const QString &scale) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_SCALE_FACTOR"_s, scale);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(reportArgument)});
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
        reports.insert(scale, picturesAtScaleOnce(scale));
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
};

void TestDensity::everyPictureComesDrawnForTheScreensRatio_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("density");
    QTest::newRow("1") << "1" << 1;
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

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], reportArgument) == 0)
        return reportPictures();
    TestDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_density.moc"
