#include "platform/widgets/announcer.h"

#include "platform/widgets/accessible.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace platform {

TAnnouncer::TAnnouncer(std::function<QWidget *()> focus, QObject *parent)
    : QObject(parent), focus(std::move(focus)) {}

void TAnnouncer::say(const QString &part) {
    if (part.isEmpty())
        return;
    parts << part;
    if (queued)
        return;
    queued = true;
    QMetaObject::invokeMethod(this, &TAnnouncer::flush, Qt::QueuedConnection);
}

void TAnnouncer::flush() {
    queued = false;
    if (parts.isEmpty())
        return;
    const QString text = parts.join(u". "_s);
    parts.clear();
    if (QWidget *control = focus())
        announceOn(control, text);
}

} // namespace platform
