#pragma once

#include "platform/dialog.h"

class TFormOptions : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormOptions(QWidget *parent = nullptr);
};
