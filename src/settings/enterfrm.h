#pragma once

#include "platform/dialog.h"
#include "platform/texttable.h"

class QLineEdit;
class QPushButton;

namespace platform {
class TBevel;
class TCaptionPanel;
} // namespace platform

// The player name dialog.
class TFormEnter : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormEnter(QWidget *parent = nullptr);
    platform::TextTable textTable();

    int HelpContext = 401;

  private:
    platform::TBevel *Bevel1;
    platform::TCaptionPanel *Panelcapt;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;
};
