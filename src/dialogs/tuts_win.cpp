#include "dialogs/tuts_win.h"

#include "platform/bevel.h"
#include "table/packtexts.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TFormwin::TFormwin(QWidget *parent)
    : platform::TDialogWindow(u"Победители"_s, 323, 223, platform::BorderStyle::Dialog, parent) {
    platform::setDesignFont(*this, u"MS Sans Serif"_s, 8);
    platform::setBackColor(*this, platform::clSilver);
    setObjectName(u"Formwin"_s);
    Bevel1 = platform::named(new platform::TBevel(this, {4, 4, 313, 193}), u"Bevel1"_s);
    Panelcapt = platform::named(
        new platform::TCaptionPanel(this, {8, 8, 305, 25}, platform::BevelStyle::Lowered),
        u"Panelcapt"_s);
    Panelcapt->setCaption(u"Победители"_s);
    Panelcapt->setToolTip(u"Очистка счета"_s);
    platform::setTextColor(*Panelcapt, platform::clMaroon);
    SpeedButton1 =
        platform::placed(new QPushButton(u"OK"_s, this), u"SpeedButton1"_s, {4, 200, 313, 21});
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
