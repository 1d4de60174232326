#include "dialogs/Smena.h"

TFormsmena::TFormsmena(QWidget *parent)
    : platform::TDialogWindow(u"Выбор рубашки"_qs, 195, 84, platform::BorderStyle::Dialog, parent) {
}
