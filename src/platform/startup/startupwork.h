#pragma once

#include "platform/core/task.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <memory>

namespace platform {

// The part of a start that needs nothing the main thread makes, done in the background while
// the main thread loads Qt's platform plugin, connects to the display and makes the windows:
// the font configuration, which the first text of the first window would otherwise wait for,
// the language packs, and the window icon's picture. Made first thing in main.
class TStartupWork {
  public:
    explicit TStartupWork(QString iconFile);

    // Tells the work that the application object exists: pictures are read only from then on,
    // since Qt finds its picture readers through the application's library paths.
    void applicationMade();
    // The window icon: the picture read in the background and, on a screen of a higher density,
    // its drawing at that density. Waits for the picture if it is not read yet.
    QIcon windowIcon();

  private:
    QString iconFile;
    TTask configuration;
    std::shared_ptr<QImage> icon = std::make_shared<QImage>();
    TTask iconReading;
};

} // namespace platform
