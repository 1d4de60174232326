#include "platform/startup/startupwork.h"

#include "platform/core/strings.h"
#include "platform/widgets/picture.h"

#include <QGuiApplication>
#include <QPixmap>

#include <fontconfig/fontconfig.h>

namespace platform {

TStartupWork::TStartupWork(QString iconFile)
    : iconFile(std::move(iconFile)), configuration([](const std::atomic<bool> &) {
          // Reading the font configuration is the largest single step of a start: its files
          // are parsed and its font caches mapped. Qt asks for it again when it first matches a
          // font and then finds it made; fontconfig makes it once even when two threads ask.
          FcInit();
          StringTable::program();
      }) {}

void TStartupWork::applicationMade() {
    if (iconReading.active())
        return;
    // After the configuration, on the same second core, rather than on a third one.
    iconReading = TTask([configured = configuration.ended(), file = iconFile,
                         icon = icon](const std::atomic<bool> &) {
        configured.wait();
        *icon = QImage(file);
    });
}

QIcon TStartupWork::windowIcon() {
    applicationMade();
    iconReading.ended().wait();
    QIcon windowIcon(QPixmap::fromImage(*icon));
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
