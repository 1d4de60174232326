#include "settings/enterfrm.h"

#include "platform/widgets/bevel.h"
#include "platform/widgets/characterlimit.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/screen.h"
#include "table/packtexts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The longest name the winners table keeps, in characters as the player sees them.
constexpr int maxNameLength = 30;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TFormEnter::TFormEnter(QWidget *parent)
    : platform::TDialogWindow(u"Новый игрок"_s, 234, 83, platform::BorderStyle::ToolWindow,
                              parent) {
    HelpContext = 401;
    setObjectName(u"FormEnter"_s);
    platform::setDesignFont(*this, platform::msSansSerif, 8);
}

void TFormEnter::createControls() {
    Bevel1 = platform::named(new platform::TBevel(this, {0, 4, 233, 53}), u"Bevel1"_s);
    Panelcapt = platform::named(
        new platform::TCaptionPanel(this, {4, 8, 225, 21}, platform::BevelStyle::Raised),
        u"Panelcapt"_s);
    Panelcapt->setCaption(u"Введите Ваше имя"_s);
    platform::setTextColor(*Panelcapt, platform::clMaroon);

    Edit1 = platform::placed(new QLineEdit(u"Скромный инкогнито"_s, this), u"Edit1"_s,
                             {4, 32, 224, 21});
    Edit1->setValidator(new platform::TCharacterLimit(maxNameLength, Edit1));
    platform::setBackColor(*Edit1, platform::clSilver);
    platform::setTextColor(*Edit1, platform::clNavy);
    Edit1->installEventFilter(this);

    BitBtn1 = platform::placed(new QPushButton(u"OK"_s, this), u"BitBtn1"_s, {4, 60, 225, 21});
    platform::setTextColor(*BitBtn1, platform::clMaroon);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

platform::TextTable TFormEnter::textTable() {
    platform::TextTable steps = keptTextTable();
    steps.push_back(platform::textStep(23, packtext::newPlayer, static_cast<QWidget *>(this),
                                       &QWidget::setWindowTitle));
    return steps;
}

platform::TextTable TFormEnter::controlTextTable() {
    using platform::textStep;
    return {{24, packtext::enterName,
             [this](const QString &caption) {
                 Panelcapt->setCaption(caption);
                 // The caption above the box is what the box is for.
                 Edit1->setAccessibleName(caption);
             }},
            // The name offered is the default of the language in force, whatever was typed.
            textStep(25, packtext::defaultName, Edit1, &QLineEdit::setText)};
}

void TFormEnter::frmshow(const QRect &owner) {
    ensureBuilt();
    placeOver(owner);
    platform::showModal(*this);
}

void TFormEnter::getentername(QString &name) const {
    name = Edit1->text();
}

// Typing replaces the offered name at once.
void TFormEnter::FormShow() {
    Edit1->setFocus();
    Edit1->selectAll();
}

void TFormEnter::Edit1KeyDown(int Key) {
    if (isEnter(Key))
        close();
}

void TFormEnter::FormKeyDown(int Key) {
    if (isEnter(Key))
        close();
    else if (Key == Qt::Key_F1)
        showHelp(HelpContext);
}

void TFormEnter::BitBtn1Click() {
    close();
}

void TFormEnter::showEvent(QShowEvent *event) {
    platform::TDialogWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Keys the edit box leaves go to the window. Escape is swallowed here, so the dialog has no
// way to be cancelled by the keyboard.
void TFormEnter::keyPressEvent(QKeyEvent *event) {
    FormKeyDown(event->key());
}

// Enter in the edit box closes the dialog, whatever modifier keys are held.
bool TFormEnter::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (isEnter(key)) {
            Edit1KeyDown(key);
            return true;
        }
    }
    return platform::TDialogWindow::eventFilter(watched, event);
}
