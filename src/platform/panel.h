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
    // Shows the hidden ones of the controls, children of this panel, together. Shown one by one
    // on a panel on screen, each would ask the window system where the pointer is (for Qt's
    // enter and leave events), a round trip each while the pointer rests over the window; shown
    // with the panel, they ask once together.
    void showControls(const QWidgetList &controls);

  signals:
    void clicked(QObject *sender);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    ClickTracker clicks;
    QWidget *sheet = nullptr; // see markWhole
};

} // namespace platform
