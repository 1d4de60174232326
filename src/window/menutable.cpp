/*
 * Builds the main window's menu bar and its pop-up from one static table, then keeps using the
 * same rows to switch items on and off and to hand out their language texts. Each row carries
 * pointers to members of the window, so one loop can create an action, store it in the window and
 * connect its handler. createMenus fills those members, and the other functions read them through
 * the same rows, so it has to run before any of them. The order of the rows is the order on screen
 * and also decides which menu an item lands in.
 */
#include "table/dealtexts.h"
#include "table/packtexts.h"
#include "window/main_form.h"

#include <QAction>
#include <QMenuBar>

using namespace Qt::StringLiterals;

// The menus in the order they show. The captions are those before a language pack is put on;
// each row with a step takes its text from the pack at that step of the language loader. The
// pop-up's shortcuts only show beside its items: the same keys of the main menu do the work,
// so the window never sees one key bound twice.
const std::vector<TForm1::TMenuRow> &TForm1::menuTable() {
    using enum TMenuRow::Kind;
    using enum TMenuRow::When;
    namespace text = packtext;
    // clang-format off
    static const std::vector<TMenuRow> rows{
        {.kind = Bar, .name = u"N1", .caption = u"&Файл", .step = 1, .text = text::fileMenu,
         .menu = &TForm1::N1},
        {.kind = Item, .name = u"menuopt", .caption = u"&Настройки", .step = 2,
         .text = text::optionsItem, .handler = &TForm1::menuoptClick, .action = &TForm1::menuopt},
        {.kind = Item, .name = u"menudeck", .caption = u"&Рубашка", .step = 3,
         .text = text::deckItem, .handler = &TForm1::menudeckClick, .action = &TForm1::menudeck},
        {.kind = Separator, .name = u"N8", .action = &TForm1::N8},
        {.kind = Item, .name = u"N13", .caption = u"&Помощь", .step = 4, .text = text::helpItem,
         .shortcut = Qt::Key_F1, .handler = &TForm1::N13Click, .action = &TForm1::N13},
        {.kind = Item, .name = u"N11", .caption = u"&О программе", .step = 5,
         .text = text::aboutItem, .shortcut = Qt::Key_F12, .handler = &TForm1::N11Click,
         .action = &TForm1::N11},
        {.kind = Separator, .name = u"N2", .action = &TForm1::N2},
        {.kind = Item, .name = u"N3", .caption = u"В&ыход", .step = 6, .text = text::exitItem,
         .handler = &TForm1::N3Click, .action = &TForm1::N3},

        {.kind = Bar, .name = u"N12", .caption = u"&Игра", .step = 7, .text = text::gameMenu,
         .menu = &TForm1::N12},
        {.kind = Item, .name = u"N21", .caption = u"&Новая игра", .step = 8,
         .text = text::newGameItem, .shortcut = Qt::Key_F2, .handler = &TForm1::N21Click,
         .action = &TForm1::N21},
        {.kind = Separator, .name = u"N17", .action = &TForm1::N17},
        {.kind = Item, .name = u"menurozd", .caption = u"&Вернуть в колоду", .step = 10,
         .text = text::returnItem, .shortcut = Qt::Key_F4, .handler = &TForm1::menurozdClick,
         .when = Never, .action = &TForm1::menurozd},
        {.kind = Item, .name = u"menupause", .caption = u"&Пауза", .step = 11,
         .text = text::pauseItem, .shortcut = Qt::Key_F5, .handler = &TForm1::menupauseClick,
         .when = InGame, .action = &TForm1::menupause},
        {.kind = Separator, .name = u"N14", .action = &TForm1::N14},
        {.kind = Item, .name = u"menunewgamer", .caption = u"Новый игрок", .step = 9,
         .text = text::newPlayer, .handler = &TForm1::menunewgamerClick,
         .action = &TForm1::menunewgamer},
        {.kind = Separator, .name = u"N20", .action = &TForm1::N20},
        {.kind = Item, .name = u"menuwinn", .caption = u"Побе&дители", .step = 13,
         .text = text::winnersItem, .shortcut = Qt::Key_F9, .handler = &TForm1::menuwinnClick,
         .action = &TForm1::menuwinn},
        {.kind = Separator, .name = u"menupscore", .when = ShownInGame,
         .action = &TForm1::menupscore},
        {.kind = Item, .name = u"menunilscore", .caption = u"&Обнулить счёт", .step = 14,
         .text = text::resetScoreItem, .handler = &TForm1::menunilscoreClick, .when = ShownInGame,
         .action = &TForm1::menunilscore},
        {.kind = Separator, .name = u"N40", .action = &TForm1::N40},
        // They act on the deal on the table: until the first deal there is none.
        {.kind = Item, .name = u"menuhint", .caption = u"Подс&казка", .step = 60,
         .text = text::hintItem, .shortcut = Qt::Key_H, .handler = &TForm1::menuhintClick,
         .when = InGame, .action = &TForm1::menuhint},
        {.kind = Item, .name = u"menureplay", .caption = u"Сыграть &расклад снова", .step = 61,
         .text = text::replayDealItem, .handler = &TForm1::menureplayClick, .when = InGame,
         .action = &TForm1::menureplay},
        {.kind = Item, .name = u"menudealnumber", .caption = u"Расклад по но&меру...", .step = 62,
         .text = text::dealNumberItem, .handler = &TForm1::menudealnumberClick, .when = InGame,
         .action = &TForm1::menudealnumber},
        {.kind = Item, .name = u"menustats", .caption = u"&Статистика...", .step = 63,
         .text = text::statisticsItem, .handler = &TForm1::menustatsClick,
         .action = &TForm1::menustats},
        {.kind = Separator, .name = u"N41", .action = &TForm1::N41},
        {.kind = Item, .name = u"menuundo", .caption = u"О&тменить ход", .step = 64,
         .text = text::undoItem, .shortcut = Qt::CTRL | Qt::Key_Z,
         .handler = &TForm1::menuundoClick, .when = Undoable, .action = &TForm1::menuundo},
        {.kind = Item, .name = u"menuredo", .caption = u"Повтор&ить ход", .step = 65,
         .text = text::redoItem, .shortcut = Qt::CTRL | Qt::Key_Y,
         .otherShortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_Z, .handler = &TForm1::menuredoClick,
         .when = Redoable, .action = &TForm1::menuredo},
        {.kind = Separator, .name = u"N42", .action = &TForm1::N42},
        {.kind = Check, .name = u"menufit", .caption = u"Стол по ра&змеру окна", .step = 70,
         .text = text::fitItem, .shortcut = Qt::Key_F11, .handler = &TForm1::menufitClick,
         .action = &TForm1::menufit},
        {.kind = Check, .name = u"menuglide", .caption = u"Плавное перем&ещение карт", .step = 71,
         .text = text::glideItem, .handler = &TForm1::menuglideClick, .action = &TForm1::menuglide},

        {.kind = Bar, .name = u"N4", .caption = u"Тест", .menu = &TForm1::N4},
        {.kind = Check, .name = u"N131", .caption = u"Всегда правильно",
         .handler = &TForm1::N131Click, .action = &TForm1::N131},

        {.kind = Popup, .name = u"Popup1", .menu = &TForm1::Popup1},
        {.kind = Item, .name = u"poppause", .caption = u"&Пауза", .step = 12,
         .text = text::pauseItem, .shortcut = Qt::Key_F5, .handler = &TForm1::menupauseClick,
         .when = InGame, .action = &TForm1::poppause},
        {.kind = Separator, .name = u"N15", .action = &TForm1::N15},
        {.kind = Item, .name = u"N9", .caption = u"&Новая игра", .step = 16,
         .text = text::newGameItem, .shortcut = Qt::Key_F2, .handler = &TForm1::N21Click,
         .action = &TForm1::N9},
    };
    // clang-format on
    return rows;
}

// Runs once, from the constructor, before the status bar exists, so nothing called from here may
// touch StatusGameBar or the announcer. The menu and action members hold no valid pointer until
// the loop has passed their rows.
void TForm1::createMenus() {
    // The menu that rows are being added to. It starts null and is set by a Bar or Popup row, so
    // such a row has to come before the first item or separator.
    QMenu *menu = nullptr;
    for (const TMenuRow &row : menuTable()) {
        const QString name = QString::fromUtf16(row.name);
        const QString caption = QString::fromUtf16(row.caption);
        switch (row.kind) {
        case TMenuRow::Kind::Bar:
            menu = menuBar()->addMenu(caption);
            break;
        case TMenuRow::Kind::Popup:
            // The pop-up hangs on no menu bar, so the window is its parent and deletes it.
            menu = new QMenu(this);
            break;
        case TMenuRow::Kind::Separator:
            // Separators are kept as actions too, so that one can be hidden with its item:
            // menupscore goes away together with menunilscore. An item, check or separator row
            // needs its action member set, as it is written through here unchecked.
            this->*row.action = menu->addSeparator();
            break;
        case TMenuRow::Kind::Item:
        case TMenuRow::Kind::Check:
            this->*row.action = menu->addAction(caption);
            // A row with two keys hands both over with the main one first, since the menu shows
            // the first: menuredo shows Ctrl+Y and also answers to Ctrl+Shift+Z. A row without a
            // key passes an empty sequence, which binds nothing.
            if (row.otherShortcut.isEmpty())
                (this->*row.action)->setShortcut(row.shortcut);
            else
                (this->*row.action)->setShortcuts({row.shortcut, row.otherShortcut});
            (this->*row.action)->setCheckable(row.kind == TMenuRow::Kind::Check);
            // Connected to triggered and not to toggled, because setChecked does not emit
            // triggered: the constructor can tick menufit and menuglide from the stored choices
            // without running their handlers. The handler pointer is copied into the lambda and
            // called unchecked, so an item or check row needs one.
            connect(this->*row.action, &QAction::triggered, this,
                    [this, handler = row.handler] { (this->*handler)(); });
            break;
        }
        // The item stays hidden and disabled: there is no way back into the stock.
        if (row.when == TMenuRow::When::Never) {
            (this->*row.action)->setVisible(false);
            (this->*row.action)->setEnabled(false);
        }
        // Only Bar and Popup rows name a menu member; the others name an action member. The object
        // name goes to whichever the row made.
        if (row.menu) {
            this->*row.menu = menu;
            menu->setObjectName(name);
        } else {
            (this->*row.action)->setObjectName(name);
        }
    }
    // The state before the first deal. It has to follow the loop, since both calls reach the
    // actions through the members it fills.
    gameOnChanged(false);
    undoAvailable(false, false);
    // The signal gives the point in the window's own coordinates, while popup wants screen
    // coordinates. It is emitted only under the CustomContextMenu policy.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { Popup1->popup(mapToGlobal(at)); });
    // The pop-up stays off until setpopup turns it on by the ShowPopUp setting.
    setContextMenuPolicy(Qt::NoContextMenu);
}

// Without a game, InGame rows are greyed and ShownInGame rows vanish. A new row needs only its
// When value to be switched here, and an entry in two menus is switched in both: menupause and
// poppause each have a row.
void TForm1::gameOnChanged(bool on) {
    for (const TMenuRow &row : menuTable()) {
        // Rows marked Always or Never match neither branch, so menurozd stays hidden whatever the
        // game does.
        if (row.when == TMenuRow::When::InGame)
            (this->*row.action)->setEnabled(on);
        else if (row.when == TMenuRow::When::ShownInGame)
            (this->*row.action)->setVisible(on);
    }
}

// Undo and redo are switched apart from each other and from the InGame rows: with undo true and
// redo false, menuundo is enabled and menuredo greyed. A greyed action ignores its shortcut as
// well.
void TForm1::undoAvailable(bool undo, bool redo) {
    for (const TMenuRow &row : menuTable()) {
        if (row.when == TMenuRow::When::Undoable)
            (this->*row.action)->setEnabled(undo);
        else if (row.when == TMenuRow::When::Redoable)
            (this->*row.action)->setEnabled(redo);
    }
}

// Gives textTable the menus' share of the language steps, to which it adds the window's own. The
// steps come out in table order, not by number: 9 of menunewgamer follows 11 of menupause.
platform::TextTable TForm1::menuTexts() {
    platform::TextTable steps;
    for (const TMenuRow &row : menuTable()) {
        // Separators have no text to load. N4 and N131 have no step either and keep their built-in
        // captions in whatever language is chosen.
        if (row.step == 0)
            continue;
        // A menu takes its text by setTitle and an action by setText. The member's present pointer
        // is passed on, so the menus must already be made. Two rows may share a text under
        // different steps: N21 at 8 and N9 at 16 both use newGameItem.
        if (row.menu)
            steps.push_back(
                platform::textStep(row.step, row.text, this->*row.menu, &QMenu::setTitle));
        else
            steps.push_back(
                platform::textStep(row.step, row.text, this->*row.action, &QAction::setText));
    }
    return steps;
}
