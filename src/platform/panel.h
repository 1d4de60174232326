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

  signals:
    void clicked(QObject *sender);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    ClickTracker clicks;
};

} // namespace platform
