#include "platform/startup/drawnafter.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Qt draws a top-level widget when the window system exposes its window, so the first expose
// is what waits: it is kept from the widget and handed on once the wait is over.
class DrawnAfter : public QObject {
  public:
    DrawnAfter(QWidget &window, QWidget &first, std::chrono::milliseconds patience)
        : QObject(&window), handle(window.windowHandle()), first(&first) {
        handle->installEventFilter(this);
        first.installEventFilter(this);
        connect(&first, &QObject::destroyed, this, &DrawnAfter::release);
        QTimer::singleShot(patience, this, &DrawnAfter::release);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == handle && event->type() == QEvent::Expose) {
            // Only an expose is held: a window covered or hidden meanwhile is told at once.
            held = handle->isExposed();
            return held;
        }
        if (watched == first && event->type() == QEvent::Paint) {
            // The frame goes to the window system once this paint is over.
            QMetaObject::invokeMethod(this, &DrawnAfter::release, Qt::QueuedConnection);
        } else if (watched == first && event->type() == QEvent::Hide) {
            release();
        }
        return false;
    }

  private:
    void release() {
        if (released)
            return;
        released = true;
        if (first)
            first->removeEventFilter(this);
        if (handle) {
            handle->removeEventFilter(this);
            if (held && handle->isExposed()) {
                QExposeEvent expose(QRect(QPoint(), handle->size()));
                QCoreApplication::sendEvent(handle, &expose);
            }
        }
        deleteLater();
    }

    // The window goes when the widget changes its kind of window (the splash becoming the
    // about box does); the widget then draws as any other.
    QPointer<QWindow> handle;
    QPointer<QWidget> first;
    bool held = false;
    bool released = false;
};

} // namespace

void showDrawnAfter(QWidget &window, QWidget &first, std::chrono::milliseconds patience) {
    window.show();
    // The window system tells of the expose through the event loop, so it is still to come.
    new DrawnAfter(window, first, patience);
}

} // namespace platform
