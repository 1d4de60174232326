#include "platform/startup/startupwork.h"

#include "platform/core/strings.h"
#include "platform/widgets/picture.h"

#include <QGuiApplication>
#include <QPixmap>

#include <fontconfig/fontconfig.h>

namespace platform {

TStartupWork::TStartupWork(QString iconFile)
    : iconFile(std::move(iconFile)), worker([this] { work(); }) {}

TStartupWork::~TStartupWork() {
    // Never left waiting for an application that is not coming (a start that failed early).
    applicationMade();
}

void TStartupWork::work() {
    // Reading the font configuration is the largest single step of a start: its files are
    // parsed and its font caches mapped. Qt asks for it again when it first matches a font and
    // then finds it made; fontconfig makes it once even when two threads ask at once.
    FcInit();
    StringTable::program();
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return applicationReady; });
    guard.unlock();
    QImage read(iconFile);
    guard.lock();
    icon = std::move(read);
    iconRead = true;
    changed.notify_all();
}

void TStartupWork::applicationMade() {
    const std::lock_guard guard(lock);
    applicationReady = true;
    changed.notify_all();
}

QIcon TStartupWork::windowIcon() {
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return iconRead; });
    QIcon windowIcon(QPixmap::fromImage(icon));
    guard.unlock();
    // A dense screen takes the icon's finer drawing as well, as an icon read from its file does.
    const int density = pictureDensity(qGuiApp->devicePixelRatio());
    if (density > 1) {
        const QImage finer = readPicture(iconFile, density);
        if (finer.devicePixelRatio() > 1)
            windowIcon.addPixmap(QPixmap::fromImage(finer));
    }
    return windowIcon;
}

} // namespace platform
