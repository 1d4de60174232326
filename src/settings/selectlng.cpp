#include "settings/selectlng.h"

TFormSelLang::TFormSelLang(QWidget *parent)
    : platform::TDialogWindow(u"Select Language"_qs, 286, 133, platform::BorderStyle::ToolWindow,
                              parent) {}
