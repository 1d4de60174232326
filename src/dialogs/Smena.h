#pragma once

#include "platform/dialog.h"
#include "platform/texttable.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QPushButton;

namespace platform {
class TBevel;
} // namespace platform

// The card-back chooser.
class TFormsmena : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormsmena(QWidget *parent = nullptr);
    platform::TextTable textTable();

    int HelpContext = 301;

  private:
    platform::TBevel *Bevel1; // the highlight frame around the chosen back
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};

// Where a small dialog goes: centred over its owner's rectangle (half the difference of the
// sizes, truncated toward zero), then kept on the screen.
QPoint centerwindow(const QRect &owner, QSize size, QSize screen, int margin);

// Keeps a window at least `margin` pixels inside the screen. The left (top) edge is tested
// first; only a window that passes it is held off the right (bottom) edge, so a window larger
// than the screen keeps its left (top) margin.
QPoint keeponscreen(QPoint at, QSize size, QSize screen, int margin);
