// Loaded into a Qt Widgets program with LD_PRELOAD, this library reports the milestones of its
// start-up to the file descriptor named by BRENMOOR_FRAME_PROBE_FD, one line each:
// "<milestone> <CLOCK_MONOTONIC nanoseconds> <main thread's processor time, nanoseconds>".
// The last one, "frame", is the moment the first painted frame of the program's main window
// (its QMainWindow) has been handed to the window system. Nothing in the program is changed:
// the library wraps a few entry points that every Qt Widgets program passes through, so it
// times any two programs the same way.
//
// With BRENMOOR_FRAME_PROBE_EXIT=1 the process ends right after that frame, so that a profiler
// run under valgrind covers exactly the start-up.

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace {

int reportFd = -1;
bool exitAtFrame = false;
bool frameSeen = false;

void mark(const char *milestone) {
    if (reportFd < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Every milestone is reached on the main thread: its processor time tells the program's own
    // work from its waiting for the X server and the window manager.
    timespec busy{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &busy);
    char line[128];
    const int length =
        std::snprintf(line, sizeof line, "%s %lld %lld\n", milestone,
                      static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                      static_cast<long long>(busy.tv_sec) * 1000000000LL + busy.tv_nsec);
    [[maybe_unused]] const ssize_t written = write(reportFd, line, static_cast<size_t>(length));
}

template <typename Function> Function next(const char *symbol) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

bool isMainWindow(const QObject *object) {
    return object && object->isWidgetType() && static_cast<const QWidget *>(object)->isWindow() &&
           qobject_cast<const QMainWindow *>(object);
}

// Sees the first show and the first paint of the main window, and the first other top-level
// window shown (a splash, say), so that the time between QApplication and the frame splits up.
class Milestones : public QObject {
  public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            if (isMainWindow(watched))
                once(mainShown, "main-window-show");
            else
                once(otherShown, "other-window-show");
        } else if (event->type() == QEvent::Paint && watched->isWidgetType() &&
                   static_cast<QWidget *>(watched)->isWindow()) {
            if (isMainWindow(watched))
                once(mainPainted, "main-window-paint");
            else
                once(otherPainted, "other-window-paint");
        } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
            // The window system's first word that a window may be drawn: the time before it is
            // the window manager's, the time after it the program's.
            const auto *window = static_cast<QWindow *>(watched);
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (const QWidget *widget : windows) {
                if (widget->windowHandle() == window) {
                    if (isMainWindow(widget))
                        once(mainExposed, "main-window-expose");
                    else
                        once(otherExposed, "other-window-expose");
                }
            }
        }
        return false;
    }

  private:
    static void once(bool &seen, const char *milestone) {
        if (!seen)
            mark(milestone);
        seen = true;
    }
    bool mainShown = false;
    bool otherShown = false;
    bool mainPainted = false;
    bool otherPainted = false;
    bool mainExposed = false;
    bool otherExposed = false;
};

using MainFunction = int (*)(int, char **, char **);
MainFunction programMain = nullptr;

int timedMain(int argc, char **argv, char **env) {
    mark("main");
    return programMain(argc, argv, env);
}

} // namespace

__attribute__((constructor)) static void startProbe() {
    if (const char *fd = std::getenv("BRENMOOR_FRAME_PROBE_FD"))
        reportFd = std::atoi(fd);
    if (const char *exit = std::getenv("BRENMOOR_FRAME_PROBE_EXIT"))
        exitAtFrame = std::strcmp(exit, "1") == 0;
    // The shared libraries are loaded, relocated and initialised; the program's own static
    // initialisers have not run yet.
    mark("libraries-loaded");
}

// The wrapped entry points carry their C++ symbol names, so that the dynamic linker binds the
// program's calls to them ahead of the real ones, which they then call.
extern "C" {

int __libc_start_main(MainFunction main, int argc, char **argv, void (*init)(), void (*fini)(),
                      void (*rtldFini)(), void *stackEnd) {
    using Start = int (*)(MainFunction, int, char **, void (*)(), void (*)(), void (*)(), void *);
    programMain = main;
    return next<Start>("__libc_start_main")(timedMain, argc, argv, init, fini, rtldFini, stackEnd);
}

// QApplication::QApplication(int &, char **, int)
void _ZN12QApplicationC1ERiPPci(QApplication *self, int &argc, char **argv, int flags) {
    using Constructor = void (*)(QApplication *, int &, char **, int);
    mark("qapplication-begin");
    next<Constructor>("_ZN12QApplicationC1ERiPPci")(self, argc, argv, flags);
    mark("qapplication-end");
    self->installEventFilter(new Milestones);
}

// QBackingStore::flush(const QRegion &, QWindow *, const QPoint &)
void _ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint(QBackingStore *self,
                                                           const QRegion &region, QWindow *window,
                                                           const QPoint &offset) {
    using Flush = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);
    static const Flush flush = next<Flush>("_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint");
    flush(self, region, window, offset);
    if (frameSeen || !window)
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *widget : windows) {
        if (widget->windowHandle() == window && isMainWindow(widget)) {
            frameSeen = true;
            mark("frame");
            if (exitAtFrame)
                _exit(0);
        }
    }
}
}
