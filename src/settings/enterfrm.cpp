#include "settings/enterfrm.h"

TFormEnter::TFormEnter(QWidget *parent)
    : platform::TDialogWindow(u"Новый игрок"_qs, 234, 83, platform::BorderStyle::ToolWindow,
                              parent) {}
