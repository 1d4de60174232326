#include "settings/enterfrm.h"

#include "platform/bevel.h"
#include "table/packtexts.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The longest name the winners table keeps.
constexpr int maxNameLength = 30;

} // namespace

TFormEnter::TFormEnter(QWidget *parent)
    : platform::TDialogWindow(u"Новый игрок"_s, 234, 83, platform::BorderStyle::ToolWindow,
                              parent) {
    setObjectName(u"FormEnter"_s);
    platform::setDesignFont(*this, u"MS Sans Serif"_s, 8);
    Bevel1 = platform::named(new platform::TBevel(this, {0, 4, 233, 53}), u"Bevel1"_s);
    Panelcapt = platform::named(
        new platform::TCaptionPanel(this, {4, 8, 225, 21}, platform::BevelStyle::Raised),
        u"Panelcapt"_s);
    Panelcapt->setCaption(u"Введите Ваше имя"_s);
    platform::setTextColor(*Panelcapt, platform::clMaroon);

    Edit1 = platform::placed(new QLineEdit(u"Скромный инкогнито"_s, this), u"Edit1"_s,
                             {4, 32, 224, 21});
    Edit1->setMaxLength(maxNameLength);
    platform::setBackColor(*Edit1, platform::clSilver);
    platform::setTextColor(*Edit1, platform::clNavy);

    BitBtn1 = platform::placed(new QPushButton(u"OK"_s, this), u"BitBtn1"_s, {4, 60, 225, 21});
    platform::setTextColor(*BitBtn1, platform::clMaroon);
}

platform::TextTable TFormEnter::textTable() {
    using platform::textStep;
    return {
        textStep(23, packtext::newPlayer, static_cast<QWidget *>(this), &QWidget::setWindowTitle),
        textStep(24, packtext::enterName, Panelcapt, &platform::TCaptionPanel::setCaption),
        // The name offered is the default of the language in force, whatever was typed.
        textStep(25, packtext::defaultName, Edit1, &QLineEdit::setText)};
}
