#include "app/program.h"
#include "support/settings.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Lets the event loop run until nothing is left to do: the window is laid out and painted.
void untilIdle() {
    do {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    } while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents));
}

// The whole program as a player starts it: the nine windows, the settings read, the main
// window shown with its splash.
void startTheProgram() {
    TProgram program;
    program.Form1.show();
    untilIdle();
}

// The least a Qt game could start with: a main window with a menu and a status bar.
void startABareWindow() {
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(u"&File"_s);
    file->addAction(u"E&xit"_s);
    window.menuBar()->addMenu(u"&Game"_s)->addAction(u"&New game"_s);
    window.statusBar()->showMessage(u"Score"_s);
    window.resize(640, 480);
    window.show();
    untilIdle();
}

qint64 medianNanoseconds(const std::function<void()> &start) {
    std::vector<qint64> times;
    for (int run = 0; run < 31; ++run) {
        QElapsedTimer timer;
        timer.start();
        start();
        times.push_back(timer.nsecsElapsed());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

} // namespace

class BenchStartup : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void theWholeProgramUntilItsEventLoopIsIdle();
    void aBareMainWindowWithAMenuAndAStatusBar();
    void theWholeProgramAgainstTheBareWindow();

  private:
    // A player past the first two runs, so no language dialog comes up.
    std::unique_ptr<SeamFixture> seams;
};

void BenchStartup::init() {
    seams = std::make_unique<SeamFixture>();
    writeStoreFile(*seams, "[Format]\nFrstHlp=2\nLanguage=2\n");
}

void BenchStartup::cleanup() {
    seams.reset();
}

void BenchStartup::theWholeProgramUntilItsEventLoopIsIdle() {
    startTheProgram(); // the first run loads the fonts and plugins both sides share
    QBENCHMARK {
        startTheProgram();
    }
}

void BenchStartup::aBareMainWindowWithAMenuAndAStatusBar() {
    startABareWindow();
    QBENCHMARK {
        startABareWindow();
    }
}

void BenchStartup::theWholeProgramAgainstTheBareWindow() {
    startTheProgram();
    startABareWindow();
    const qint64 program = medianNanoseconds(startTheProgram);
    const qint64 bare = medianNanoseconds(startABareWindow);
    qInfo("median start-up: program %.2f ms, bare window %.2f ms, ratio %.2f", program / 1e6,
          bare / 1e6, double(program) / double(bare));
}

QTEST_MAIN(BenchStartup)
#include "bench_startup.moc"
