#pragma once

#include "platform/dialog.h"

class TFormsmena : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormsmena(QWidget *parent = nullptr);
};
