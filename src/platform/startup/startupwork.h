#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

// The part of a start that needs nothing the main thread makes, done on the second core while
// the main thread loads Qt's platform plugin, connects to the display and makes the windows:
// the font configuration, which the first text of the first window would otherwise wait for,
// the language packs, and the window icon's picture. Made first thing in main; destroying it
// waits for the work to end.
class TStartupWork {
  public:
    explicit TStartupWork(QString iconFile);
    ~TStartupWork();
    TStartupWork(const TStartupWork &) = delete;
    TStartupWork &operator=(const TStartupWork &) = delete;

    // Tells the work that the application object exists: pictures are read only from then on,
    // since Qt finds its picture readers through the application's library paths.
    void applicationMade();
    // The window icon: the picture read on the second core and, on a screen of a higher
    // density, its drawing at that density. Waits for the picture if it is not read yet.
    QIcon windowIcon();

  private:
    void work();

    // Qt takes the first thread that asks for its thread data as the main thread; the work reads
    // files through Qt objects, so the thread that makes this asks first, before the work starts.
    QThread *mainThread = QThread::currentThread();
    QString iconFile;
    std::mutex lock;
    std::condition_variable changed;
    bool applicationReady = false;
    bool iconRead = false;
    QImage icon;
    std::jthread worker; // last: it starts once everything it uses is made
};

} // namespace platform
