#pragma once

#include "platform/clicktracker.h"

#include <QFrame>

namespace platform {

// A plain panel that reports a left click on itself (not on its children) as a click.
class TPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TPanel(QWidget *parent = nullptr);
    void setColor(const QColor &color);
    // Marks the whole panel for its next paint in one piece. Until then Qt books no change of
    // the controls on it one by one (a control moved, shown or given a new picture), which for
    // many controls at once costs more than painting the panel whole.
    void markWhole();
    // Takes the panel off the screen while many of the controls on it change at once (shown,
    // moved, raised, given new pictures), until endChanges(). Off the screen, Qt books none of
    // the changes one by one and asks the window system nothing for them (a control shown on a
    // panel on screen asks where the pointer is, for Qt's enter and leave events: a round trip
    // each while the pointer rests over the window), and the panel comes back painted whole in
    // one piece. A panel that holds the keyboard focus stays on the screen, since hidden it
    // would hand the focus on; it is only marked whole.
    void beginChanges();
    // Brings the panel back after beginChanges(); nothing when it was not taken off the screen.
    void endChanges();

  signals:
    void clicked(QObject *sender);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    ClickTracker clicks;
    QWidget *sheet = nullptr; // see markWhole
    bool changing = false;    // taken off the screen by beginChanges
};

} // namespace platform
