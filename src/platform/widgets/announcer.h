#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

// Tells a screen reader what an input changed, without the player asking: the parts that one
// input brings (the card played, the score, a card turned face up) are said together, in the
// order they came, once that input has been handled, so that a reader does not cut one off
// with the next.
class TAnnouncer : public QObject {
  public:
    // `focus` gives the control the reader has in focus when the parts are said, a control
    // described by describeAccessibly; none, and nothing is said.
    explicit TAnnouncer(std::function<QWidget *()> focus, QObject *parent = nullptr);

    void say(const QString &part);
    // Says what was gathered now, not only once the input has been handled: before a dialog
    // opens, say, which takes the reader's focus away.
    void flush();

  private:
    std::function<QWidget *()> focus;
    QStringList parts;
    bool queued = false;
};

} // namespace platform
