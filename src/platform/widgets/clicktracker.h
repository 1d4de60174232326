#pragma once

#include <QMouseEvent>
#include <QRect>

namespace platform {

// A click is a left press and a left release on the same control, the release still inside it.
class ClickTracker {
  public:
    void press(QMouseEvent *event) {
        pressed = event->button() == Qt::LeftButton;
        event->accept();
    }

    bool release(QMouseEvent *event, const QRect &area) {
        const bool click = pressed && event->button() == Qt::LeftButton &&
                           area.contains(event->position().toPoint());
        pressed = false;
        event->accept();
        return click;
    }

  private:
    bool pressed = false;
};

} // namespace platform
