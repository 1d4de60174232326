#include "app/start.h"

#include "app/program.h"
#include "platform/startup/startupwork.h"
#include "platform/startup/windowsystem.h"
#include "platform/widgets/fonts.h"
#include "records/storelayout.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class TWorkAhead : public QObject {
  public:
    explicit TWorkAhead(TProgram &program) : QObject(&program.Form1), program(program) {
        program.Form1.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            program.Form1.removeEventFilter(this);
            // The frame goes to the window system once this paint is over: the work waits.
            QTimer::singleShot(0, this, [this] {
                program.BankForm.readAhead();
                program.Form1.table().makeCardControls();
                program.Formwin.buildpanels();
                deleteLater();
            });
        }
        return false;
    }

  private:
    TProgram &program;
};

} // namespace

void workAheadOnceDrawn(TProgram &program) {
    new TWorkAhead(program);
}

// The order of a start. A start is measured whole by tools/startup-bench/run.py: from launch to
// the main window's first frame on the X server, interleaved with a bare Qt window with a menu
// and a status bar, on two processors (`taskset -c 0,1`). The game's goal is 1.05 times the bare
// window. Each step done for speed says why and what that benchmark showed it to gain, measured
// with the step left out, 80 pairs each (`--stages` gives the main thread's processor time by
// each milestone, which the machine's load changes less than the wall time); a step whose gain
// it no longer shows goes. The two steps that rely on what Qt does inside (the backing store's
// memory, the expose Qt draws on) each have a test that fails when Qt changes under them
// (tst_platform: aWindowsFirstFrameGoesToMemoryPagedInAhead,
// aWindowDrawnAfterAnotherWaitsForItsFrame).
int runGame(int argc, char *argv[], const QString &desktopFileName) {
    // 1. Reading fontconfig's configuration is the largest single step of a Qt start. It and
    //    the language packs need nothing the main thread makes, so they go to the second
    //    processor at once, while the main thread loads Qt's platform plugin and connects to the
    //    display. Without it the main thread spends 2.5 ms more on the way to the first frame
    //    (26.5 against 24.0 ms), and the ratio is 1.19 for 1.13.
    platform::TStartupWork startupWork(u":/icons/brenmoor.png"_s);

    // 2. The window system: X wherever an X server is reachable, where the game places its
    //    windows itself; Wayland only where none is.
    platform::TWindowSystemArguments arguments(argc, argv);
    QApplication application(arguments.count(), arguments.values());
    // 3. The window icon's picture can be read once Qt knows its picture readers, in the
    //    background as well.
    startupWork.applicationMade();
    application.setApplicationName(records::productName);
    application.setOrganizationName(records::makerName);
    QGuiApplication::setDesktopFileName(desktopFileName);
    // 4. The designed families are lettered by their Liberation twins, each family Qt looks up
    //    costing a fontconfig sort of all fonts: named first, the twins share one lookup.
    platform::substituteDesignFonts();
    int exitCode = 0;
    {
        // 5. The nine windows are made, each with only what its first showing needs: a dialog
        //    makes its controls when first shown (platform::TDialogWindow::ensureBuilt), the
        //    picture store reads a picture when it is first asked for, and the main window makes
        //    no card control before its first frame.
        TProgram program;
        QApplication::setWindowIcon(startupWork.windowIcon());
        // The help window may outlive the main window; closing the main window still ends the run.
        application.setQuitOnLastWindowClosed(false);
        QObject::connect(&program.Form1, &TForm1::closed, &application, &QApplication::quit);
        // 6. The main window goes to the window system (TForm1::setVisible). While the window
        //    manager frames it, the memory of its first frame is paged in in the background
        //    (platform::readyFirstFrame): paged in by the first paint instead, one fault at a time,
        //    it costs the frame 1 to 3 ms between paint and flush (0.4 ms with it). And the splash
        //    is shown over it, unmanaged and drawn only once the main window has drawn its first
        //    frame (platform::showDrawnAfter): drawn first, it costs the main thread 0.9 ms before
        //    the main window's frame (4.0 against 4.9 ms from the show to the frame).
        program.Form1.show();
        // 7. Once the first frame is drawn and the window is idle, the first deal's work that
        //    needs no deal is done ahead (workAheadOnceDrawn): the picture store reads the other
        //    pictures in the background at low priority, the 52 card controls are made hidden and
        //    the winners table its rows, so that the first deal only shows them (build/bench_play:
        //    the first deal under 1 ms).
        exitCode = application.exec();
    }
    // 8. Everything is saved and destroyed; on Wayland the process then ends at once.
    platform::endRun(exitCode);
    return exitCode;
}
