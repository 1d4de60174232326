/*
 * Tests the window that serves first as the splash and then as the about box. Each test builds a
 * whole program over controlled seams, brings the window up by showing the main window, by the
 * menu or by F12, and reads its controls through pointers looked up by name. The stages of the
 * animation are mostly driven by calling the timers' handlers, so the tests count ticks instead of
 * waiting for them. Placement is checked against frames that the tests make up, since the window
 * manager's frame may become known only after the window is up.
 */
#include "app/program.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/framepanel.h"
#include "platform/widgets/picture.h"
#include "support/controls.h"
#include "support/seams.h"
#include "support/settings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The about box's controls as a test reaches them.
struct AboutControls {
    // The pointers stay good as long as the form does, which must therefore outlive this object.
    explicit AboutControls(Taboutform &form)
        : form(form), ImageNameR(child<platform::TImage>(u"ImageNameR"_s)),
          ImageNameE(child<platform::TImage>(u"ImageNameE"_s)),
          ImNamR(child<platform::TImage>(u"ImNamR"_s)),
          ImNamE(child<platform::TImage>(u"ImNamE"_s)),
          Image1(child<platform::TImage>(u"Image1"_s)),
          Panel1(child<platform::TFramePanel>(u"Panel1"_s)),
          Bevelabout(child<platform::TBevel>(u"Bevelabout"_s)),
          Panelabout(child<QWidget>(u"Panelabout"_s)),
          PanelSecret(child<QWidget>(u"PanelSecret"_s)), BitBtn1(child<QPushButton>(u"BitBtn1"_s)),
          Edit1(child<QLineEdit>(u"Edit1"_s)), Timerstop(child<QTimer>(u"Timerstop"_s)),
          TimerName(child<QTimer>(u"TimerName"_s)), Timerbutton(child<QTimer>(u"Timerbutton"_s)),
          Timerflyform(child<QTimer>(u"Timerflyform"_s)) {}

    // The controls are there to be found only once the form is built, so each lookup sees to that
    // first. A name that is missing, or that belongs to another type, stops a debug build here
    // rather than at the first use of a null pointer.
    template <typename T> T *child(const QString &name) {
        form.ensureBuilt();
        T *control = form.findChild<T *>(name);
        Q_ASSERT(control);
        return control;
    }

    bool hasBorder() const { return !form.windowFlags().testFlag(Qt::FramelessWindowHint); }
    bool anyTimerRuns() const {
        return Timerstop->isActive() || TimerName->isActive() || Timerbutton->isActive() ||
               Timerflyform->isActive();
    }

    // Calls a stage's tick handler until its timer goes off; the number of ticks it took.
    int driveToEnd(QTimer *timer, const std::function<void()> &tick) {
        int ticks = 0;
        // The limit turns a stage that never stops its timer into a wrong count of 1000 instead of
        // a test that hangs.
        while (timer->isActive() && ticks < 1000) {
            tick();
            ++ticks;
        }
        return ticks;
    }
    int driveNames() {
        return driveToEnd(TimerName, [this] { form.TimerNameTimer(); });
    }
    int driveButton() {
        return driveToEnd(Timerbutton, [this] { form.TimerbuttonTimer(); });
    }
    int driveFlight() {
        return driveToEnd(Timerflyform, [this] { form.TimerflyformTimer(); });
    }

    // Stands first among the members because members are initialised in the order of their
    // declaration, and each pointer below is found through it.
    Taboutform &form;
    platform::TImage *ImageNameR, *ImageNameE, *ImNamR, *ImNamE, *Image1;
    platform::TFramePanel *Panel1;
    platform::TBevel *Bevelabout;
    QWidget *Panelabout, *PanelSecret;
    QPushButton *BitBtn1;
    QLineEdit *Edit1;
    QTimer *Timerstop, *TimerName, *Timerbutton, *Timerflyform;
};

// A run whose main window stands at a known place, not yet shown.
struct AboutRun {
    AboutRun() { program.Form1.setGeometry(ownerRect); }

    // Opens the about box from the menu; `act` sees it while it is up.
    void openAbout(const std::function<void()> &act) {
        // A failed check inside `act` returns from `act` alone, so the dialog is still closed and
        // the run goes on to its end. The handler stays in place until the next opening replaces
        // it.
        seams.onModal = [act](QDialog &dialog) {
            act();
            dialog.close();
        };
        child<QAction>(program.Form1, "N11")->trigger();
    }

    const QRect ownerRect{100, 50, 600, 400};
    // The order matters: the seams are in place before the program is built and are restored only
    // after it is gone, and the controls are looked up in a program that already exists.
    SeamFixture seams;
    TProgram program;
    AboutControls about{program.aboutform};
};

} // namespace

// Qt Test calls a slot once for each row made by the slot of the same name ending in _data, and
// once if there is none.
class AboutTest : public QObject {
    Q_OBJECT

  private slots:
    void visShowsThePicturesLetteredForOneLanguage_data();
    void visShowsThePicturesLetteredForOneLanguage();
    void showingTheMainWindowShowsTheBorderlessSplashCentredOnTheScreenWithoutWaiting();
    void theSplashClosesWhenItsTimerFires();
    void theSplashFollowsTheMainWindowToTheScreenUnmanaged();
    void theAboutBoxOpensModallyCentredOverTheMainWindowAtTheStartOfItsAnimation();
    void eachStageOfTheAnimationEndsAtItsRestingPlace();
    void aSecondOpeningReplaysTheAnimationFromTheStart();
    void closingTheAboutBoxStopsEveryStage();
    void aDoubleClickOnTheSplashLogoDoesNothing();
    void aDoubleClickOnTheAboutBoxLogoUncoversTheAddressAndFocusesIt();
    void f12DuringTheSplashTurnsItIntoTheAboutBoxInPlace();
    void theAboutBoxOverTheSplashStandsByTheFrameItIsToGet();
    void theAboutBoxOverTheSplashEndsCentredOnceItsFrameIsKnown_data();
    void theAboutBoxOverTheSplashEndsCentredOnceItsFrameIsKnown();
    void theNewVersionsLineIsShownWholeInEitherLanguage_data();
    void theNewVersionsLineIsShownWholeInEitherLanguage();
};

void AboutTest::visShowsThePicturesLetteredForOneLanguage_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("cyrillic");
    // The first five rows start from the other lettering, so they pass only if the pictures
    // change. The last three start from the lettering they expect, so they pass only if a number
    // without pictures of its own leaves them alone.
    QTest::newRow("Russian") << 2 << 1 << true;
    QTest::newRow("English") << 1 << 2 << false;
    QTest::newRow("German after Russian") << 1 << 3 << false;
    QTest::newRow("Spanish after Russian") << 1 << 5 << false;
    QTest::newRow("Ukrainian after English") << 2 << 6 << true;
    QTest::newRow("no pack keeps the Latin") << 2 << 0 << false;
    QTest::newRow("no pack keeps the Cyrillic") << 1 << 0 << true;
    QTest::newRow("a pack beyond the six keeps the Cyrillic") << 1 << 7 << true;
}

void AboutTest::visShowsThePicturesLetteredForOneLanguage() {
    QFETCH(int, before);
    QFETCH(int, language);
    QFETCH(bool, cyrillic);
    AboutRun run;
    run.program.aboutform.vis(before);
    run.program.aboutform.vis(language);
    // The window is never shown here, so isVisible would be false for all four pictures; isHidden
    // tells what was set on each one.
    QCOMPARE(run.about.ImageNameR->isHidden(), !cyrillic);
    QCOMPARE(run.about.ImNamR->isHidden(), !cyrillic);
    QCOMPARE(run.about.ImageNameE->isHidden(), cyrillic);
    QCOMPARE(run.about.ImNamE->isHidden(), cyrillic);
}

void AboutTest::showingTheMainWindowShowsTheBorderlessSplashCentredOnTheScreenWithoutWaiting() {
    AboutRun run;
    // Set before the main window is shown, because the splash is placed during that call.
    run.seams.screen = QSize(1280, 1024);
    run.program.Form1.show();
    Taboutform &splash = run.program.aboutform;
    QVERIFY(splash.isVisible());
    QVERIFY(!run.about.hasBorder());
    // Whole-number halves: 1007 / 2 gives 503 and 903 / 2 gives 451.
    QCOMPARE(splash.geometry(), QRect((1280 - 273) / 2, (1024 - 121) / 2, 273, 121));
    QCOMPARE(run.about.Bevelabout->geometry(), QRect(0, 0, 273, 121));
    // Showing the main window came back with the splash still up, and no modal window holds the
    // player off from the main one.
    QVERIFY(!run.seams.modalShown.contains(u"Taboutform"_s));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(run.about.Timerstop->isActive());
    QCOMPARE(run.about.Timerstop->interval(), 2000);
    QVERIFY(!run.about.TimerName->isActive());
}

void AboutTest::theSplashClosesWhenItsTimerFires() {
    AboutRun run;
    run.program.Form1.show();
    QVERIFY(run.program.aboutform.isVisible());
    // Called directly, so the test need not wait out the two seconds.
    run.program.aboutform.TimerstopTimer();
    QVERIFY(!run.program.aboutform.isVisible());
    QVERIFY(!run.about.anyTimerRuns());
    QVERIFY(run.program.Form1.isVisible());
}

void AboutTest::theSplashFollowsTheMainWindowToTheScreenUnmanaged() {
    // The splash is shown once the main window has gone to the window system, so the window
    // manager frames the main window first; the splash itself is left to no window manager,
    // while the about box it may become is framed like every dialog.
    AboutRun run;
    Taboutform &form = run.program.aboutform;
    // Notes the state of the main window at the moment the splash is about to be shown; looking
    // after show() has returned could not tell which of the two came first. Returning false lets
    // the event go on to the form.
    struct ShowWatch : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::Show)
                seen();
            return false;
        }
    } watch;
    bool mainWindowUp = false;
    watch.seen = [&] {
        // The handle is null until the main window has a native window, which counts as not being
        // up.
        const QWindow *window = run.program.Form1.windowHandle();
        mainWindowUp = window && window->isVisible();
    };
    form.installEventFilter(&watch);
    run.program.Form1.show();
    QVERIFY(form.isVisible());
    QVERIFY(mainWindowUp);
    QVERIFY(form.windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    // The main window is made active first, as it is when a player presses the key.
    run.program.Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.program.Form1));
    QTest::keyClick(&run.program.Form1, Qt::Key_F12);
    QVERIFY(run.about.hasBorder());
    QVERIFY(!form.windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
}

void AboutTest::theAboutBoxOpensModallyCentredOverTheMainWindowAtTheStartOfItsAnimation() {
    AboutRun run;
    AboutControls &about = run.about;
    Taboutform &form = run.program.aboutform;
    bool seen = false;
    run.openAbout([&] {
        seen = true;
        QVERIFY(about.hasBorder());
        QCOMPARE(form.size(), QSize(273, 150));
        // Half the difference of the outer sizes, frame included, over the main window's
        // rectangle.
        const QSize outer = form.frameGeometry().size();
        // Where the platform draws no frame the outer size is 273 x 150, which puts the box at 100
        // + 163 and 50 + 125, that is (263, 175).
        QCOMPARE(form.pos(),
                 QPoint(100 + (600 - outer.width()) / 2, 50 + (400 - outer.height()) / 2));
        QCOMPARE(about.Bevelabout->geometry(), QRect(0, 4, 273, 121));
        QCOMPARE(about.Panelabout->pos(), QPoint(4, 8));
        QCOMPARE(about.ImageNameR->pos(), QPoint(108, -26));
        QCOMPARE(about.ImageNameE->pos(), QPoint(100, -26));
        // The logo grows out of a point: it starts empty at (36, 36) and ends 64 pixels square at
        // (4, 4), with its centre still at 36.
        QCOMPARE(about.Image1->geometry(), QRect(36, 36, 0, 0));
        QCOMPARE(about.Panel1->borderWidth(), 32);
        QCOMPARE(about.BitBtn1->pos(), QPoint(4, 151));
        QVERIFY(about.TimerName->isActive());
        QVERIFY(!about.Timerbutton->isActive() && !about.Timerflyform->isActive());
    });
    // Without this a box that never opened would pass, since the checks above would not have run.
    QVERIFY(seen);
    QCOMPARE(run.seams.modalShown, QList<QString>{u"Taboutform"_s});
}

void AboutTest::eachStageOfTheAnimationEndsAtItsRestingPlace() {
    AboutRun run;
    AboutControls &about = run.about;
    run.openAbout([&] {
        // The names go from -26 to 8, 34 pixels in 34 ticks. This stage has to be driven first,
        // because its end is what starts the button's timer; driven earlier, the button stage
        // would count no ticks.
        QCOMPARE(about.driveNames(), 34);
        QCOMPARE(about.ImageNameR->pos(), QPoint(108, 8));
        QCOMPARE(about.ImageNameE->pos(), QPoint(100, 8));
        QCOMPARE(about.Image1->geometry(), QRect(4, 4, 64, 64));
        QCOMPARE(about.Panel1->borderWidth(), 0);
        QVERIFY(about.Timerbutton->isActive());
        // The button rises from 151 to 128, a pixel for each of the 23 ticks.
        QCOMPARE(about.driveButton(), 23);
        QCOMPARE(about.BitBtn1->pos(), QPoint(4, 128));
        QVERIFY(!about.anyTimerRuns());
    });
}

void AboutTest::aSecondOpeningReplaysTheAnimationFromTheStart() {
    AboutRun run;
    AboutControls &about = run.about;
    Taboutform &form = run.program.aboutform;
    // The first opening runs every stage out, which leaves the form taller, the border gone and
    // the controls at their resting places. Each of these has to be put back for the second
    // opening to pass.
    run.openAbout([&] {
        about.driveNames();
        about.driveButton();
        form.Image1DblClick();
        about.driveFlight();
    });
    run.openAbout([&] {
        QCOMPARE(form.size(), QSize(273, 150));
        QCOMPARE(about.ImageNameR->y(), -26);
        QCOMPARE(about.Image1->geometry(), QRect(36, 36, 0, 0));
        QCOMPARE(about.Panel1->borderWidth(), 32);
        QCOMPARE(about.BitBtn1->y(), 151);
        QVERIFY(about.TimerName->isActive() && !about.Timerbutton->isActive());
    });
}

void AboutTest::closingTheAboutBoxStopsEveryStage() {
    AboutRun run;
    AboutControls &about = run.about;
    run.openAbout([&] {
        // The 34th tick ends the names' stage and starts the button's, and the double click then
        // sets the flight going beside it. The box is thus closed with two timers running, and
        // both have to stop.
        for (int tick = 0; tick < 34; ++tick)
            run.program.aboutform.TimerNameTimer();
        run.program.aboutform.Image1DblClick();
        QVERIFY(about.Timerbutton->isActive() && about.Timerflyform->isActive());
    });
    QVERIFY(!run.program.aboutform.isVisible());
    QVERIFY(!about.anyTimerRuns());
}

void AboutTest::aDoubleClickOnTheSplashLogoDoesNothing() {
    AboutRun run;
    run.program.Form1.show();
    QTest::mouseDClick(run.about.Image1, Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(!run.about.Timerflyform->isActive());
    // The height is still the splash's own, so nothing has begun to uncover the address.
    QCOMPARE(run.program.aboutform.size(), QSize(273, 121));
}

void AboutTest::aDoubleClickOnTheAboutBoxLogoUncoversTheAddressAndFocusesIt() {
    AboutRun run;
    AboutControls &about = run.about;
    Taboutform &form = run.program.aboutform;
    run.openAbout([&] {
        // The logo has no size until this stage has run, so only now does the point (30, 30) lie
        // inside its 64 x 64 pixels.
        about.driveNames();
        QTest::mouseDClick(about.Image1, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(about.Timerflyform->isActive());
        // The address gets the focus when the flight ends, not when it starts.
        QVERIFY(form.focusWidget() != about.Edit1);
        // A pixel a tick from 150 until the height passes 121 + 21 + 45 + 16.
        QCOMPARE(about.driveFlight(), 54);
        QCOMPARE(form.size(), QSize(273, 204));
        QVERIFY(form.rect().contains(about.PanelSecret->geometry()));
        QCOMPARE(form.focusWidget(), about.Edit1);
    });
    QCOMPARE(about.Edit1->text(), QStringLiteral(BRENMOOR_HOMEPAGE));
    QVERIFY(about.Edit1->isReadOnly());
}

void AboutTest::f12DuringTheSplashTurnsItIntoTheAboutBoxInPlace() {
    AboutRun run;
    AboutControls &about = run.about;
    Taboutform &form = run.program.aboutform;
    run.program.Form1.show();
    QVERIFY(form.isVisible() && !about.hasBorder());
    run.program.Form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.program.Form1));
    QTest::keyClick(&run.program.Form1, Qt::Key_F12);
    QVERIFY(!run.seams.modalShown.contains(u"Taboutform"_s));
    QVERIFY(form.isVisible());
    QVERIFY(about.hasBorder());
    QCOMPARE(form.size(), QSize(273, 150));
    // Each name is back at -26, which makes -52 together.
    QCOMPARE(about.ImageNameR->y() + about.ImageNameE->y(), -52);
    QVERIFY(about.TimerName->isActive());
    // The splash's own timer is left running, so the window closes when it fires even though it is
    // now the about box.
    QVERIFY(about.Timerstop->isActive());
    about.driveNames();
    form.Image1DblClick();
    QVERIFY(about.Timerflyform->isActive());
    // Closing by this timer must stop the names, the button and the flight as closing by hand
    // does.
    form.TimerstopTimer();
    QVERIFY(!form.isVisible());
    QVERIFY(!about.anyTimerRuns());
}

// The window manager frames the main window with a title bar of 20 pixels and borders of 1 and
// 5; the about box, a window that cannot be resized, is to get the same frame without the thick
// bottom edge. The splash had none: until the box is framed, its client area stands where the
// frame it is to get leaves it, so that the framed box stands centred over the main window.
void AboutTest::theAboutBoxOverTheSplashStandsByTheFrameItIsToGet() {
    AboutRun run;
    Taboutform &form = run.program.aboutform;
    TForm1 &owner = run.program.Form1;
    // Empty margins for the box stand for a frame that is not there yet. The fixture puts the real
    // function back at the end.
    platform::windowFrame = [&owner](const QWidget &window) {
        return &window == &owner ? QMargins(1, 20, 1, 5) : QMargins();
    };
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QVERIFY(form.isVisible() && !run.about.hasBorder());
    QTest::keyClick(&owner, Qt::Key_F12);
    QVERIFY(!run.seams.modalShown.contains(u"Taboutform"_s));
    const QRect placed = form.geometry();
    QCOMPARE(placed.size(), QSize(273, 150));
    // The box is 273 + 1 + 1 wide and 150 + 20 + 1 high with the frame it is to get; the bottom
    // edge counts 1, not the main window's 5.
    const QPoint framed = platform::centerwindow(owner.outerRect(), QSize(275, 171), {1024, 768});
    // centerwindow places the outer corner, and the client area begins one border to the right of
    // it and one title bar below.
    QCOMPARE(placed.topLeft(), framed + QPoint(1, 20));
}

void AboutTest::theAboutBoxOverTheSplashEndsCentredOnceItsFrameIsKnown_data() {
    // What the window manager reports for the box, one reading for each move event the test sends.
    // Each list ends with the frame the box is to get.
    QTest::addColumn<QList<QMargins>>("reports");
    const QMargins thin(1, 20, 1, 1);
    QTest::newRow("framed as expected") << QList<QMargins>{thin};
    QTest::newRow("framed after a while") << QList<QMargins>{{}, {}, thin};
    // Read while the frame window was still 4 x 42 pixels around the 273 x 150 client area.
    QTest::newRow("first read while the frame is tiny")
        << QList<QMargins>{{1, 20, -270, -129}, thin};
    QTest::newRow("first read while the frame is taller than the box")
        << QList<QMargins>{{1, 20, 1, 900}, thin};
}

// However the window manager's frame reads while it builds it, the box framed as expected ends
// with its frame centred over the main window, as the same box opened later stands.
void AboutTest::theAboutBoxOverTheSplashEndsCentredOnceItsFrameIsKnown() {
    QFETCH(QList<QMargins>, reports);
    const QMargins thin(1, 20, 1, 1);
    AboutRun run;
    Taboutform &form = run.program.aboutform;
    TForm1 &owner = run.program.Form1;
    // Empty until the first report, so F12 turns the splash into a box that has no frame yet.
    QMargins boxFrame;
    platform::windowFrame = [&](const QWidget &window) {
        return &window == &owner ? QMargins(1, 20, 1, 5) : boxFrame;
    };
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QTest::keyClick(&owner, Qt::Key_F12);
    QVERIFY(!run.seams.modalShown.contains(u"Taboutform"_s));
    for (const QMargins &report : reports) {
        boxFrame = report;
        // Old and new position are the same: the event only gives the form a cause to read its
        // frame again. It is sent, not posted, so the form has dealt with each report before the
        // next one replaces it.
        QMoveEvent framed(form.pos(), form.pos());
        QCoreApplication::sendEvent(&form, &framed);
    }
    // The frame makes 273 x 150 into 275 x 171. Only the place after the last report is checked;
    // the box may stand elsewhere before that.
    const QPoint wanted = platform::centerwindow(owner.outerRect(), form.size().grownBy(thin),
                                                 platform::screenSize());
    QCOMPARE(form.geometry().topLeft(), wanted + QPoint(thin.left(), thin.top()));
}

void AboutTest::theNewVersionsLineIsShownWholeInEitherLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("Russian") << 1;
    QTest::newRow("English") << 2;
}

void AboutTest::theNewVersionsLineIsShownWholeInEitherLanguage() {
    QFETCH(int, language);
    AboutRun run;
    // Written before the main window is shown, so the language is already in the store when the
    // windows come up.
    writeStoreFile(run.seams, "[Format]\nFrstHlp=2\nLanguage=" + QByteArray::number(language));
    run.program.Form1.show();
    auto *line = run.about.child<QLabel>(u"Labelnewv"_s);
    QVERIFY(!line->text().isEmpty());
    // A label narrower than its text in its own font would cut the line off. The widths differ by
    // language and font, so the test measures instead of naming a number.
    QVERIFY(line->width() >= line->fontMetrics().horizontalAdvance(line->text()));
    QVERIFY(run.about.PanelSecret->rect().contains(line->geometry()));
}

// The test class is declared in this source and not in a header, so its moc code is included here
// as well.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
