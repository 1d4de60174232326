#include "platform/widgets/latealt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace platform {

TLateAltGuard::TLateAltGuard(QObject *parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool TLateAltGuard::eventFilter(QObject *watched, QEvent *event) {
    // A key event reaches a window first and then the control it goes to; the control's copy
    // is the one that acts.
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // The modifiers are those of the last key as it came, not as the bridge posts it
        // again: Alt held means the menu opened on its access key.
        if (qobject_cast<QMenu *>(watched) &&
            QGuiApplication::keyboardModifiers() & Qt::AltModifier)
            chordPressToCome = true;
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt && chordPressToCome) {
            chordPressToCome = false;
            return qobject_cast<QMenu *>(watched) != nullptr;
        }
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            chordPressToCome = false;
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform
