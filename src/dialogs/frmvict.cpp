#include "dialogs/frmvict.h"

TFormVict::TFormVict(QWidget *parent)
    : platform::TDialogWindow(u" "_qs, 353, 108, platform::BorderStyle::Dialog, parent) {}
