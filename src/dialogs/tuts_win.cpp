#include "dialogs/tuts_win.h"

#include "platform/bevel.h"

#include <QPushButton>

TFormwin::TFormwin(QWidget *parent)
    : platform::TDialogWindow(u"Победители"_qs, 323, 223, platform::BorderStyle::Dialog, parent) {
    platform::setDesignFont(*this, u"MS Sans Serif"_qs, 8);
    platform::setBackColor(*this, platform::clSilver);
    Bevel1 = new platform::TBevel(this, {4, 4, 313, 193});
    Panelcapt = new platform::TCaptionPanel(this, {8, 8, 305, 25}, platform::BevelStyle::Lowered);
    Panelcapt->setCaption(u"Победители"_qs);
    Panelcapt->setToolTip(u"Очистка счета"_qs);
    platform::setTextColor(*Panelcapt, platform::clMaroon);
    SpeedButton1 = platform::placed(new QPushButton(u"OK"_qs, this), {4, 200, 313, 21});
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    platform::setTextColor(*SpeedButton1, platform::clNavy);
}

// The table is loaded early once the winners dialog is joined in.
void TFormwin::firstcreate() {}
