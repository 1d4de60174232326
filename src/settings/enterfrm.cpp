#include "settings/enterfrm.h"

#include "platform/bevel.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The longest name the winners table keeps.
constexpr int maxNameLength = 30;

} // namespace

TFormEnter::TFormEnter(QWidget *parent)
    : platform::TDialogWindow(u"Новый игрок"_qs, 234, 83, platform::BorderStyle::ToolWindow,
                              parent) {
    platform::setDesignFont(*this, u"MS Sans Serif"_qs, 8);
    Bevel1 = new platform::TBevel(this, {0, 4, 233, 53});
    Panelcapt = new platform::TCaptionPanel(this, {4, 8, 225, 21}, platform::BevelStyle::Raised);
    Panelcapt->setCaption(u"Введите Ваше имя"_qs);
    platform::setTextColor(*Panelcapt, platform::clMaroon);

    Edit1 = new QLineEdit(u"Скромный инкогнито"_qs, this);
    Edit1->setGeometry(4, 32, 224, 21);
    Edit1->setMaxLength(maxNameLength);
    platform::setBackColor(*Edit1, platform::clSilver);
    platform::setTextColor(*Edit1, platform::clNavy);

    BitBtn1 = new QPushButton(u"OK"_qs, this);
    BitBtn1->setGeometry(4, 60, 225, 21);
    platform::setTextColor(*BitBtn1, platform::clMaroon);
}
