/*
 * Collects the parts given to say() and announces them as one text. The first part queues flush()
 * on the event loop and later ones just join the list. With "A" and "B" waiting, `said` becomes
 * "A. B" before the event goes out, since the describer answers from it.
 */
#include "platform/widgets/announcer.h"

#include "platform/widgets/accessible.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace platform {

TAnnouncer::TAnnouncer(QWidget *home) : QObject(home), notice(new QWidget(home)) {
    notice->setObjectName(u"announcer"_s);
    notice->hide();
    describeAccessibly(notice, [this] {
        return AccessibleText{.name = said, .role = QAccessible::Notification, .focusable = false};
    });
}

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
    if (parts.isEmpty() || !notice)
        return;
    said = parts.join(u". "_s);
    parts.clear();
    QAccessibleEvent shown(notice.data(), QAccessible::ObjectShow);
    updateAccessibility(&shown);
}

} // namespace platform
