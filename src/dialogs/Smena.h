#pragma once

#include "platform/dialog.h"

class QPushButton;

namespace platform {
class TBevel;
} // namespace platform

// The card-back chooser.
class TFormsmena : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormsmena(QWidget *parent = nullptr);

    platform::TBevel *Bevel1; // the highlight frame around the chosen back
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    int HelpContext = 301;
};
