#include "settings/frmopt.h"

#include "platform/bevel.h"
#include "platform/messages.h"
#include "platform/storedvalues.h"
#include "table/packtexts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

using namespace Qt::StringLiterals;

using platform::named;
using platform::placed;

namespace {

const QString helpContextError =
    QStringLiteral("Incorrect resource meaning for Help Context(String N174)");
const QString errorCaption = QStringLiteral("Error");

} // namespace

TFormOptions::TFormOptions(QWidget *parent)
    : platform::TDialogWindow(u"Настройка"_s, 301, 211, platform::BorderStyle::ToolWindow, parent) {
    setObjectName(u"FormOptions"_s);
    platform::setDesignFont(*this, u"MS Sans Serif"_s, 8);
    Bevel1 = named(new platform::TBevel(this, {4, 4, 293, 177}), u"Bevel1"_s);
    Noteopt = placed(new QStackedWidget(this), u"Noteopt"_s, {8, 8, 285, 153});
    createGamePage();
    createOptPage();

    TabSet1 = placed(new QTabBar(this), u"TabSet1"_s, {5, 160, 291, 20});
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setExpanding(false);
    TabSet1->addTab(u"Игра"_s);
    TabSet1->addTab(u"Параметры"_s);

    BtnUninst =
        placed(new QPushButton(u"Удалить ссылки"_s, this), u"BtnUninst"_s, {164, 188, 133, 21});
}

void TFormOptions::createGamePage() {
    gamepage = named(new QWidget, u"gamepage"_s);
    Noteopt->addWidget(gamepage);
    Bevel2 = named(new platform::TBevel(gamepage, {4, 4, 277, 141}), u"Bevel2"_s);
    CheckCur = placed(new QCheckBox(u"Менять изображение курсора"_s, gamepage), u"CheckCur"_s,
                      {16, 12, 257, 17});
    CheckShowMenu = placed(new QCheckBox(u"Показывать контекстное меню"_s, gamepage),
                           u"CheckShowMenu"_s, {16, 32, 249, 17});
    CheckShowDialog = placed(new QCheckBox(u"Показывать диалоги"_s, gamepage), u"CheckShowDialog"_s,
                             {16, 54, 257, 13});
    Checkscore = placed(new QCheckBox(u"Щелчок на поле открывает новую карту"_s, gamepage),
                        u"Checkscore"_s, {16, 72, 257, 17});
    Bevel4 = named(new platform::TBevel(gamepage, {12, 100, 261, 37}), u"Bevel4"_s);
    BitBtn1 = placed(new QPushButton(u"OK"_s, gamepage), u"BitBtn1"_s, {18, 106, 80, 25});
    BitBtn1->setDefault(true);
    BitBtn3 = placed(new QPushButton(u"Отмена"_s, gamepage), u"BitBtn3"_s, {102, 106, 80, 25});
    BitBtn2 = placed(new QPushButton(u"Помощь"_s, gamepage), u"BitBtn2"_s, {188, 106, 80, 25});
}

void TFormOptions::createOptPage() {
    optpage = named(new QWidget, u"optpage"_s);
    Noteopt->addWidget(optpage);
    Bevel5 = named(new platform::TBevel(optpage, {4, 4, 277, 141}, platform::BevelStyle::Raised),
                   u"Bevel5"_s);
    BitBtn4 = placed(new QPushButton(u"Сменить язык"_s, optpage), u"BitBtn4"_s, {12, 18, 257, 21});
    BtnDop = placed(new QPushButton(u"Удаление..."_s, optpage), u"BtnDop"_s, {12, 50, 257, 21});
}

platform::TextTable TFormOptions::textTable() {
    using platform::textStep;
    auto button = [](int step, int id, QAbstractButton *control) {
        return textStep(step, id, control, &QAbstractButton::setText);
    };
    return {textStep(26, packtext::optionsCaption, static_cast<QWidget *>(this),
                     &QWidget::setWindowTitle),
            {27, 0,
             [this](const QString &) {
                 while (TabSet1->count() > 0)
                     TabSet1->removeTab(0);
             }},
            {28, packtext::gameTab, [this](const QString &tab) { TabSet1->addTab(tab); }},
            {29, packtext::parametersTab, [this](const QString &tab) { TabSet1->addTab(tab); }},
            button(30, packtext::newCardsBox, Checkscore),
            button(31, packtext::showDialogBox, CheckShowDialog),
            button(32, packtext::optionsOk, BitBtn1),
            button(33, packtext::optionsCancel, BitBtn3),
            button(34, packtext::optionsHelp, BitBtn2),
            {35, packtext::optionsHelpContext,
             [this](const QString &text) { setHelpContextText(text); }},
            button(36, packtext::removeRecords, BtnUninst),
            button(37, packtext::cursorBox, CheckCur),
            button(38, packtext::popupBox, CheckShowMenu),
            button(39, packtext::changeLanguage, BitBtn4),
            button(40, packtext::removalPage, BtnDop)};
}

void TFormOptions::setHelpContextText(const QString &text) {
    if (const std::optional<qint32> context = platform::parseDecimalInteger(text)) {
        HelpContext = *context;
        return;
    }
    platform::messageBox(helpContextError, errorCaption, platform::MsgButtons::Ok,
                         platform::MsgIcon::Stop, platform::MsgResult::Ok);
}
