#include "app/program.h"
#include "platform/core/placement.h"
#include "support/seams.h"
#include "support/settings.h"

#include <QTest>
#include <QWindow>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QRect stored(20, 20, 900, 600);
// The frame openbox draws: one pixel at the sides, a title bar of 20 and a bottom edge of 5.
const QMargins openboxFrame(1, 20, 1, 5);
const QRect clientInOpenboxFrame(21, 40, 898, 575);

// Stores `stored` as the window's place and starts a run whose window manager reports the frame
// the test holds in `frame` at each moment.
class FramedRun {
  public:
    FramedRun() {
        writeStoreFile(seams, "[Format]\nFrstHlp=2\n[Form]\nLeft=20\nTop=20\nWidth=900\n"
                              "Height=600\n");
        platform::windowFrame = [this](const QWidget &) { return frame; };
        program = std::make_unique<TProgram>();
        program->Form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Form1));
    }

    // An event of the window, as the window manager's reports and repaints bring many.
    void windowEvent() {
        QEvent event(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&program->Form1, &event);
    }

    SeamFixture seams;
    QMargins frame;
    std::unique_ptr<TProgram> program;
};

} // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT
  private slots:
    void theClientAreaIsPlacedOnlyByAFrameThatCanBeRight_data();
    void theClientAreaIsPlacedOnlyByAFrameThatCanBeRight();
    void aWindowLargerThanTheAvailableAreaIsShrunkToIt_data();
    void aWindowLargerThanTheAvailableAreaIsShrunkToIt();
    void aFrameReportedLateStillPutsTheStoredRectangleBack_data();
    void aFrameReportedLateStillPutsTheStoredRectangleBack();
    void onceThePlaceHoldsThePlayerMayMoveTheWindow();
    void theStoredRectangleIsShrunkToTheAvailableAreaAtStart();
};

void WindowPlaceTest::theClientAreaIsPlacedOnlyByAFrameThatCanBeRight_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<QRect>("outer");
    QTest::newRow("not yet framed") << QMargins() << stored << false << stored;
    QTest::newRow("framed") << openboxFrame << clientInOpenboxFrame << true << stored;
    // Read while the frame window was still 1 x 1 pixels.
    QTest::newRow("negative") << QMargins(1, 20, -899, -599) << stored << false << stored;
    QTest::newRow("one side negative") << QMargins(-1, 20, 1, 5) << stored << false << stored;
    QTest::newRow("as wide as the window")
        << QMargins(450, 20, 450, 5) << stored << false << stored;
    QTest::newRow("as high as the window") << QMargins(1, 300, 1, 300) << stored << false << stored;
    QTest::newRow("a thick frame")
        << QMargins(8, 30, 8, 8) << QRect(28, 50, 884, 562) << true << stored;
}

// The outer rectangle is read back through the same frame: a frame that can be right gives
// back the stored rectangle, any other leaves the client area for it.
void WindowPlaceTest::theClientAreaIsPlacedOnlyByAFrameThatCanBeRight() {
    QFETCH(QMargins, frame);
    QFETCH(QRect, client);
    QFETCH(bool, settled);
    QFETCH(QRect, outer);
    const ClientPlacement placement = placeOuterRect(stored, frame);
    QCOMPARE(placement.client, client);
    QCOMPARE(placement.settled, settled);
    QCOMPARE(outerRectOf(placement.client, frame), outer);
}

void WindowPlaceTest::aWindowLargerThanTheAvailableAreaIsShrunkToIt_data() {
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    const QRect xga(0, 0, 1024, 768);
    QTest::newRow("fits") << stored << xga << stored;
    QTest::newRow("fits though partly off the area")
        << QRect(-700, 600, 730, 440) << xga << QRect(-700, 600, 730, 440);
    QTest::newRow("exactly the area") << xga << xga << xga;
    // 1024 x 768 at a scale factor of 2, after the stored width was fitted to the screen.
    QTest::newRow("too high at scale 2")
        << QRect(0, 20, 512, 440) << QRect(0, 0, 512, 384) << QRect(0, 0, 512, 384);
    QTest::newRow("too wide") << QRect(300, 20, 1100, 440) << xga << QRect(0, 20, 1024, 440);
    QTest::newRow("below a panel along the top")
        << QRect(5, 0, 730, 760) << QRect(0, 30, 1024, 738) << QRect(5, 30, 730, 738);
    QTest::newRow("beside a dock on the left")
        << QRect(5, 20, 1000, 440) << QRect(48, 0, 976, 768) << QRect(48, 20, 976, 440);
}

void WindowPlaceTest::aWindowLargerThanTheAvailableAreaIsShrunkToIt() {
    QFETCH(QRect, outer);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(shrinkToArea(outer, area), fitted);
}

void WindowPlaceTest::aFrameReportedLateStillPutsTheStoredRectangleBack_data() {
    QTest::addColumn<QList<QMargins>>("reports");
    QTest::newRow("framed at once") << QList<QMargins>{openboxFrame};
    QTest::newRow("framed after a while") << QList<QMargins>{{}, {}, openboxFrame};
    QTest::newRow("first read while the frame is 1 x 1")
        << QList<QMargins>{{1, 20, -899, -599}, openboxFrame};
    QTest::newRow("first read larger than the window")
        << QList<QMargins>{{}, {1, 20, 1, 900}, openboxFrame};
}

// Whenever the frame comes, and whatever came before it, the window ends exactly at the stored
// rectangle; a frame that cannot be right never moves or sizes it.
void WindowPlaceTest::aFrameReportedLateStillPutsTheStoredRectangleBack() {
    QFETCH(QList<QMargins>, reports);
    FramedRun run;
    TForm1 &form = run.program->Form1;
    QCOMPARE(form.geometry(), stored);
    for (const QMargins &report : reports) {
        run.frame = report;
        run.windowEvent();
        if (report != openboxFrame)
            QCOMPARE(form.geometry(), stored);
    }
    QCOMPARE(form.geometry(), clientInOpenboxFrame);
    QCOMPARE(form.outerRect(), stored);
    form.close();
    QCOMPARE(storedSection(run.seams.storeFile(), u"Form"_s),
             (QMap<QString, QString>{{u"Left"_s, u"20"_s},
                                     {u"Top"_s, u"20"_s},
                                     {u"Width"_s, u"900"_s},
                                     {u"Height"_s, u"600"_s}}));
}

void WindowPlaceTest::onceThePlaceHoldsThePlayerMayMoveTheWindow() {
    FramedRun run;
    TForm1 &form = run.program->Form1;
    run.frame = openboxFrame;
    run.windowEvent();
    run.windowEvent();
    const QRect moved = clientInOpenboxFrame.translated(100, 50);
    form.setGeometry(moved);
    run.windowEvent();
    QCOMPARE(form.geometry(), moved);
    QCOMPARE(form.outerRect(), stored.translated(100, 50));
}

void WindowPlaceTest::theStoredRectangleIsShrunkToTheAvailableAreaAtStart() {
    SeamFixture seams;
    seams.screen = {512, 384};
    writeStoreFile(seams, "[Format]\nFrstHlp=2\n");
    TProgram program;
    program.Form1.show();
    QCOMPARE(program.Form1.outerRect(), QRect(0, 0, 512, 384));
}

QTEST_MAIN(WindowPlaceTest)
#include "tst_windowplace.moc"
