#include "settings/frmopt.h"

TFormOptions::TFormOptions(QWidget *parent)
    : platform::TDialogWindow(u"Настройка"_qs, 301, 211, platform::BorderStyle::ToolWindow,
                              parent) {}
