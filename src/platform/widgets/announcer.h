#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace platform {

// Tells a screen reader what an input changed, without the player asking. Qt has no
// announcement of its own here, and a reader drops the name and value changes of controls it
// does not have in focus; but it says a notification as it shows, and one that lies in a
// status bar it says by its text alone. So the announcer is a notification that never shows on
// the screen, shown to assistive technology anew with each thing to say. The parts that one
// input brings (the card played, the score, a card turned face up) are said together, in the
// order they came, once that input has been handled, so that the reader does not cut one off
// with the next.
class TAnnouncer : public QObject {
  public:
    // The notification lies in `home`, best a status bar, which owns it.
    explicit TAnnouncer(QWidget *home);

    void say(const QString &part);

    // The notification assistive technology is shown.
    QWidget *voice() const { return notice; }

  private:
    void flush();

    QPointer<QWidget> notice;
    QString said;
    QStringList parts;
    bool queued = false;
};

} // namespace platform
