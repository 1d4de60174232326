#include "dialogs/tuts_win.h"

TFormwin::TFormwin(QWidget *parent)
    : platform::TDialogWindow(u"Победители"_qs, 323, 223, platform::BorderStyle::Dialog, parent) {}

// The table is loaded early once the winners dialog is joined in.
void TFormwin::firstcreate() {}
