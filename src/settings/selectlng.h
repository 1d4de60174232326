#pragma once

#include "platform/dialog.h"

class TFormSelLang : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit TFormSelLang(QWidget *parent = nullptr);
};
