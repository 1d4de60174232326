#pragma once

#include "platform/dialog.h"

class TFormVict : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormVict(QWidget *parent = nullptr);
};
