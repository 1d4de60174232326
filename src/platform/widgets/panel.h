#pragma once

#include "platform/widgets/clicktracker.h"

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
    // Begins a change of many of the controls on the panel at once (shown, moved, raised, given
    // new pictures), until endChanges(), and shows the hidden ones of `controls`, children of
    // this panel. The panel is marked whole for it. Where several controls are to be shown, the
    // panel is taken off the screen instead: shown one by one on a panel on screen, each would
    // ask the window system where the pointer is (for Qt's enter and leave events), a round trip
    // each while the pointer rests over the window, and off the screen Qt books none of the
    // changes one by one. A panel that holds the keyboard focus stays, since hidden it would hand
    // the focus on.
    void beginChanges(const QWidgetList &controls);
    // Brings the panel back after beginChanges(), to be painted whole; nothing when it stayed.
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
