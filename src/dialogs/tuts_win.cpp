#include "dialogs/tuts_win.h"

#include "platform/bevel.h"
#include "table/packtexts.h"

#include <QPushButton>

TFormwin::TFormwin(QWidget *parent)
    : platform::TDialogWindow(u"Победители"_qs, 323, 223, platform::BorderStyle::Dialog, parent) {
    platform::setDesignFont(*this, u"MS Sans Serif"_qs, 8);
    platform::setBackColor(*this, platform::clSilver);
    setObjectName(u"Formwin"_qs);
    Bevel1 = platform::named(new platform::TBevel(this, {4, 4, 313, 193}), u"Bevel1"_qs);
    Panelcapt = platform::named(
        new platform::TCaptionPanel(this, {8, 8, 305, 25}, platform::BevelStyle::Lowered),
        u"Panelcapt"_qs);
    Panelcapt->setCaption(u"Победители"_qs);
    Panelcapt->setToolTip(u"Очистка счета"_qs);
    platform::setTextColor(*Panelcapt, platform::clMaroon);
    SpeedButton1 =
        platform::placed(new QPushButton(u"OK"_qs, this), u"SpeedButton1"_qs, {4, 200, 313, 21});
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    platform::setTextColor(*SpeedButton1, platform::clNavy);
}

platform::TextTable TFormwin::textTable() {
    using platform::textStep;
    return {textStep(15, packtext::winnersCaption, Panelcapt, &platform::TCaptionPanel::setCaption),
            textStep(46, packtext::winnersCaption, static_cast<QWidget *>(this),
                     &QWidget::setWindowTitle),
            textStep(47, packtext::clearScoreHint, static_cast<QWidget *>(Panelcapt),
                     &QWidget::setToolTip)};
}

// The table is loaded early once the winners dialog is joined in.
void TFormwin::firstcreate() {}
