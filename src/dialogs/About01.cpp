#include "dialogs/About01.h"

Taboutform::Taboutform(QWidget *parent)
    : platform::TDialogWindow(u"О программе"_qs, 275, 188, platform::BorderStyle::Dialog, parent) {}

// The start-up splash is joined in with the about box's animation.
void Taboutform::firstshow(int, int, int, int, int) {}
