#pragma once

#include "platform/dialog.h"

class Taboutform : public platform::TDialogWindow {
    Q_OBJECT
  public:
    explicit Taboutform(QWidget *parent = nullptr);
    void firstshow(int language, int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight);
};
