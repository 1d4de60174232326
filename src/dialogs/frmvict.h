#pragma once

#include "platform/dialog.h"
#include "platform/texttable.h"

class QLabel;

namespace platform {
class TBevel;
} // namespace platform

// The victory greeting: two lines of large lettering in raised frames.
class TFormVict : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormVict(QWidget *parent = nullptr);
    platform::TextTable textTable();

    int HelpContext = 401;

  private:
    platform::TBevel *Bevel1;
    platform::TBevel *Bevel2;
    QLabel *RxLabel1;
    platform::TBevel *Bevel3; // shown only while the mouse is over the lower line
    QLabel *RxLabel3;
};
