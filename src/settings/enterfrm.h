#pragma once

#include "platform/dialog.h"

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

    platform::TBevel *Bevel1;
    platform::TCaptionPanel *Panelcapt;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;
    int HelpContext = 401;
};
