#include "settings/frmopt.h"

#include "platform/bevel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

using platform::placed;

TFormOptions::TFormOptions(QWidget *parent)
    : platform::TDialogWindow(u"Настройка"_qs, 301, 211, platform::BorderStyle::ToolWindow,
                              parent) {
    platform::setDesignFont(*this, u"MS Sans Serif"_qs, 8);
    Bevel1 = new platform::TBevel(this, {4, 4, 293, 177});
    Noteopt = placed(new QStackedWidget(this), {8, 8, 285, 153});
    createGamePage();
    createOptPage();

    TabSet1 = placed(new QTabBar(this), {5, 160, 291, 20});
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setExpanding(false);
    TabSet1->addTab(u"Игра"_qs);
    TabSet1->addTab(u"Параметры"_qs);

    BtnUninst = placed(new QPushButton(u"Удалить ссылки"_qs, this), {164, 188, 133, 21});
}

void TFormOptions::createGamePage() {
    gamepage = new QWidget;
    Noteopt->addWidget(gamepage);
    Bevel2 = new platform::TBevel(gamepage, {4, 4, 277, 141});
    CheckCur = placed(new QCheckBox(u"Менять изображение курсора"_qs, gamepage), {16, 12, 257, 17});
    CheckShowMenu =
        placed(new QCheckBox(u"Показывать контекстное меню"_qs, gamepage), {16, 32, 249, 17});
    CheckShowDialog = placed(new QCheckBox(u"Показывать диалоги"_qs, gamepage), {16, 54, 257, 13});
    Checkscore = placed(new QCheckBox(u"Щелчок на поле открывает новую карту"_qs, gamepage),
                        {16, 72, 257, 17});
    Bevel4 = new platform::TBevel(gamepage, {12, 100, 261, 37});
    BitBtn1 = placed(new QPushButton(u"OK"_qs, gamepage), {18, 106, 80, 25});
    BitBtn1->setDefault(true);
    BitBtn3 = placed(new QPushButton(u"Отмена"_qs, gamepage), {102, 106, 80, 25});
    BitBtn2 = placed(new QPushButton(u"Помощь"_qs, gamepage), {188, 106, 80, 25});
}

void TFormOptions::createOptPage() {
    optpage = new QWidget;
    Noteopt->addWidget(optpage);
    Bevel5 = new platform::TBevel(optpage, {4, 4, 277, 141}, platform::BevelStyle::Raised);
    BitBtn4 = placed(new QPushButton(u"Сменить язык"_qs, optpage), {12, 18, 257, 21});
    BtnDop = placed(new QPushButton(u"Удаление..."_qs, optpage), {12, 50, 257, 21});
}
