#pragma once

#include "platform/dialog.h"

class QPushButton;

namespace platform {
class TBevel;
class TCaptionPanel;
} // namespace platform

// The winners table.
class TFormwin : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormwin(QWidget *parent = nullptr);
    void firstcreate();

    platform::TBevel *Bevel1;
    platform::TCaptionPanel *Panelcapt; // its hint is the tooltip
    QPushButton *SpeedButton1;
    int HelpContext = 401;
};
