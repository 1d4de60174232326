#pragma once

#include "platform/dialog.h"

class TFormEnter : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormEnter(QWidget *parent = nullptr);
};
