#include "dialogs/Smena.h"

#include "platform/bevel.h"

#include <QPushButton>

using platform::placed;

// The chooser sizes and places its frame and buttons by the size of the backs when it is shown;
// until then they wait at the places they take for the first back highlighted.
TFormsmena::TFormsmena(QWidget *parent)
    : platform::TDialogWindow(u"Выбор рубашки"_qs, 195, 84, platform::BorderStyle::Dialog, parent) {
    Bevel1 = new platform::TBevel(this, {1, 1, 77, 102});
    BitBtn1 = placed(new QPushButton(u"OK"_qs, this), {10, 210, 213, 26});
    BitBtn1->setDefault(true);
    BitBtn2 = placed(new QPushButton(u"Отмена"_qs, this), {241, 210, 213, 26});
}
