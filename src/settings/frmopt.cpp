/*
 * Builds and runs the modal options dialog and keeps the result of a showing for its caller.
 * Opening it creates the controls if needed, loads the settings into the check boxes and blocks
 * until a button or the close box ends the showing. The closing buttons record their outcome in
 * three flags, which the caller queries afterwards, and only then does it read the boxes. Nothing
 * here stores a setting or removes anything. Two text tables, one for the window and one for its
 * controls, put the language pack's texts in place of the built-in ones.
 */
#include "settings/frmopt.h"

#include "platform/core/storedvalues.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/buttonpicture.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/rowbutton.h"
#include "platform/widgets/screen.h"
#include "table/packtexts.h"

#include <QCheckBox>
#include <QKeyEvent>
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

// The room below the removal button once it is uncovered.
constexpr int belowRemovalButton = 8;

using TCheckBox = platform::TRowButton<QCheckBox>;

} // namespace

TFormOptions::TFormOptions(QWidget *parent)
    : platform::TDialogWindow(u"Настройка"_s, 301, 211, platform::BorderStyle::ToolWindow, parent) {
    HelpContext = 101;
    setObjectName(u"FormOptions"_s);
    platform::setDesignFont(*this, platform::msSansSerif, 8);
}

// The stack must exist before the two page builders, which add to it, and the pages must exist
// before they get their help contexts.
void TFormOptions::createControls() {
    Bevel1 = named(new platform::TBevel(this, {4, 4, 293, 177}), u"Bevel1"_s);
    Noteopt = placed(new QStackedWidget(this), u"Noteopt"_s, {8, 8, 285, 153});
    createGamePage();
    createOptPage();

    TabSet1 = placed(new QTabBar(this), u"TabSet1"_s, {5, 160, 291, 20});
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setExpanding(false);
    TabSet1->addTab(u"Игра"_s);
    TabSet1->addTab(u"Параметры"_s);
    // Connected after both tabs are in, because QTabBar already signals a change when its first
    // tab is added.
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int tab) { TabSet1Change(tab); });

    // A child of the dialog rather than of a page, so once uncovered it stays in view whichever
    // tab is chosen.
    BtnUninst =
        placed(new QPushButton(u"Удалить ссылки"_s, this), u"BtnUninst"_s, {164, 188, 133, 21});
    connect(BtnUninst, &QPushButton::clicked, this, [this] { BtnUninstClick(); });
    setHelpContext(gamepage, gamepageHelpContext);
    setHelpContext(optpage, optpageHelpContext);
    setHelpContext(BitBtn2, BitBtn2HelpContext);
}

void TFormOptions::createGamePage() {
    // Made without a parent: the stack takes ownership when the page is added.
    gamepage = named(new QWidget, u"gamepage"_s);
    Noteopt->addWidget(gamepage);
    Bevel2 = named(new platform::TBevel(gamepage, {4, 4, 277, 141}), u"Bevel2"_s);
    CheckCur = placed(new TCheckBox(u"Менять изображение курсора"_s, gamepage), u"CheckCur"_s,
                      {16, 12, 257, 17});
    CheckShowMenu = placed(new TCheckBox(u"Показывать контекстное меню"_s, gamepage),
                           u"CheckShowMenu"_s, {16, 32, 249, 17});
    CheckShowDialog = placed(new TCheckBox(u"Показывать диалоги"_s, gamepage), u"CheckShowDialog"_s,
                             {16, 54, 257, 13});
    // The style's tick box is taller than the 13 pixels designed for this row: a smaller box
    // keeps it whole without moving the row.
    CheckShowDialog->setStyleSheet(u"QCheckBox::indicator { width: 11px; height: 11px; }"_s);
    // Despite its name, this box holds the newcards setting in setopt and getopt.
    Checkscore = placed(new TCheckBox(u"Щелчок на поле открывает новую карту"_s, gamepage),
                        u"Checkscore"_s, {16, 72, 257, 17});
    Bevel4 = named(new platform::TBevel(gamepage, {12, 100, 261, 37}), u"Bevel4"_s);
    BitBtn1 = placed(new QPushButton(u"OK"_s, gamepage), u"BitBtn1"_s, {18, 106, 80, 25});
    BitBtn1->setDefault(true);
    BitBtn3 = placed(new QPushButton(u"Отмена"_s, gamepage), u"BitBtn3"_s, {102, 106, 80, 25});
    BitBtn2 = placed(new QPushButton(u"Помощь"_s, gamepage), u"BitBtn2"_s, {188, 106, 80, 25});
    platform::setButtonPicture(*BitBtn1, QStyle::SP_DialogOkButton);
    platform::setButtonPicture(*BitBtn3, QStyle::SP_DialogCancelButton);
    platform::setButtonPicture(*BitBtn2, QStyle::SP_DialogHelpButton);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TFormOptions::createOptPage() {
    optpage = named(new QWidget, u"optpage"_s);
    Noteopt->addWidget(optpage);
    Bevel5 = named(new platform::TBevel(optpage, {4, 4, 277, 141}, platform::BevelStyle::Raised),
                   u"Bevel5"_s);
    BitBtn4 = placed(new QPushButton(u"Сменить язык"_s, optpage), u"BitBtn4"_s, {12, 18, 257, 21});
    BtnDop = placed(new QPushButton(u"Удаление..."_s, optpage), u"BtnDop"_s, {12, 50, 257, 21});
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BtnDop, &QPushButton::clicked, this, [this] { BtnDopClick(); });
}

// The caption and the help context are the window's own; the controls may not exist yet.
platform::TextTable TFormOptions::textTable() {
    platform::TextTable steps = keptTextTable();
    steps.push_back(platform::textStep(26, packtext::optionsCaption, static_cast<QWidget *>(this),
                                       &QWidget::setWindowTitle));
    steps.push_back({35, packtext::optionsHelpContext,
                     [this](const QString &text) { setHelpContextText(text); }});
    return steps;
}

platform::TextTable TFormOptions::controlTextTable() {
    using platform::textStep;
    auto button = [](int step, int id, QAbstractButton *control) {
        return textStep(step, id, control, &QAbstractButton::setText);
    };
    // Step 27 uses no text: it empties the tab bar so that steps 28 and 29 do not add to the old
    // tabs. The game tab has to be added first, since TabSet1Change takes index 0 for the game
    // page and 1 for the other.
    return {{27, 0,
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

// The boxes are null until ensureBuilt has run, so it comes first. The call returns when the
// dialog has closed; the flags and boxes then hold the outcome.
void TFormOptions::setopt(const QRect &owner, bool cursor, bool newcards, bool popup, bool dialog) {
    ensureBuilt();
    CheckCur->setChecked(cursor);
    Checkscore->setChecked(newcards);
    CheckShowMenu->setChecked(popup);
    CheckShowDialog->setChecked(dialog);
    // The frame's bottom edge ends the client area: the removal button below it is cut off,
    // and out of the keyboard's reach until the window grows to show it.
    setClientSize(this->width(), 2 * Bevel1->y() + Bevel1->height());
    // At the designed sizes the client height becomes 2 * 4 + 177 = 185, while the button starts
    // at 188. Each showing starts this way, even if the last one ended with the button uncovered.
    BtnUninst->setFocusPolicy(Qt::NoFocus);
    // The page is set directly as well, because the tab bar signals nothing when its index is
    // already 0.
    Noteopt->setCurrentWidget(gamepage);
    TabSet1->setCurrentIndex(0);
    placeOver(owner);
    platform::showModal(*this);
}

// Reads the boxes as they stand, even after Cancel, so the caller asks ischang() first. It needs
// an earlier setopt, which creates the boxes.
void TFormOptions::getopt(bool &cursor, bool &uninstall, bool &newcards, bool &popup,
                          bool &dialog) const {
    cursor = CheckCur->isChecked();
    newcards = Checkscore->isChecked();
    popup = CheckShowMenu->isChecked();
    dialog = CheckShowDialog->isChecked();
    uninstall = optuninstall;
}

// Clears what belongs to a single showing. It runs as the window appears, not as it closes, so
// both flags can still be read after setopt returns.
void TFormOptions::FormShow() {
    optnewlang = false;
    optuninstall = false;
}

// Emptying the tab bar reports index -1, which leaves the page as it is.
void TFormOptions::TabSet1Change(int NewTab) {
    if (NewTab == 0)
        Noteopt->setCurrentWidget(gamepage);
    else if (NewTab == 1)
        Noteopt->setCurrentWidget(optpage);
}

void TFormOptions::BitBtn1Click() {
    optaccepted = true;
    close();
}

void TFormOptions::BitBtn2Click() {
    showHelp(BitBtn2HelpContext);
}

// The edited boxes are not restored; the next setopt overwrites them.
void TFormOptions::BitBtn3Click() {
    optaccepted = false;
    close();
}

// The language dialog comes after the options are applied; whether they are depends on the
// closings before this one.
void TFormOptions::BitBtn4Click() {
    optnewlang = true;
    close();
}

void TFormOptions::BtnDopClick() {
    // At the designed sizes this is 188 + 21 + 8 = 217.
    const int grown = BtnUninst->y() + BtnUninst->height() + belowRemovalButton;
    // The frame's share is the outer height less the client height, both taken before the resize.
    // With a client height of 185 the window grows by 32; a second click adds 0.
    const int outerHeight = outerSize().height() + grown - height();
    setClientSize(width(), grown);
    BtnUninst->setFocusPolicy(Qt::StrongFocus);
    const int screenHeight = platform::screenSize().height();
    // Growing downwards may push the button off the screen, so the window moves up until its
    // bottom edge is dialogMargin above the screen's.
    if (y() + outerHeight > screenHeight)
        move(x(), screenHeight - outerHeight - platform::dialogMargin);
}

// Counts as accepting too: the caller asks for the removal flag only when ischang() is true, so
// the check boxes are applied along with it.
void TFormOptions::BtnUninstClick() {
    optuninstall = true;
    optaccepted = true;
    close();
}

void TFormOptions::showEvent(QShowEvent *event) {
    platform::TDialogWindow::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored, and does not begin a new showing.
    if (!event->spontaneous())
        FormShow();
}

// Escape is the Cancel button's key, and Cancel is on the first page only; on the second page
// the dialog is left through its buttons or its close box.
void TFormOptions::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        if (Noteopt->currentWidget() == gamepage)
            BitBtn3Click();
        // Returns on both pages, so the base class never sees Escape.
        return;
    }
    platform::TDialogWindow::keyPressEvent(event);
}
