#pragma once

#include "platform/dialog.h"

class TFormwin : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormwin(QWidget *parent = nullptr);
    void firstcreate();
};
