#pragma once

#include "platform/dialog.h"
#include "platform/texttable.h"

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
    platform::TextTable textTable();

    int HelpContext = 401;

  private:
    platform::TBevel *Bevel1;
    platform::TCaptionPanel *Panelcapt; // its hint is the tooltip
    QPushButton *SpeedButton1;
};
