/*
 * Checks the program's six language packs: which texts each window shows, how the language dialog
 * offers the packs, and how the choice is stored between runs. A SeamFixture comes first in each
 * test; it records message boxes and modal dialogs, holds the store file and can lay other strings
 * over the string table. A TProgram is then started, mostly with a store that keeps the language
 * dialog from opening, and its texts are read by control path. Modal dialogs are answered by the
 * function in seams.onModal, which has to be set before the call that opens the dialog.
 */
#include "app/program.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/messages.h"
#include "support/controls.h"
#include "support/seams.h"
#include "support/settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The text a target of the language loader shows: a control by its path, its hint, or what
// the application object keeps.
QString targetText(TProgram &program, const QString &target) {
    // These two texts belong to the application object, not to a control, so they are taken out
    // before the path look-up.
    if (target == u"Application.Title"_s)
        return program.Application.Title;
    if (target == u"Application.HelpFile"_s)
        return program.Application.HelpFile;
    // Cuts the five characters of the suffix: "Formwin.Panelcapt hint" becomes the path
    // "Formwin.Panelcapt", whose tool tip is read instead of its caption.
    if (target.endsWith(u" hint"_s))
        return controlAt<QWidget>(target.chopped(5))->toolTip();
    return shownText(controlAt(target));
}

// A run whose store no longer offers the language dialog at start-up.
std::unique_ptr<TProgram> startSettledRun(SeamFixture &seams, int language) {
    // The store has to be written before TProgram is made, or the run would start without these
    // values. FrstHlp=2 is the count the store holds after two runs have offered the dialog.
    writeStoreFile(seams, "[Format]\nFrstHlp=2\nLanguage=" + QByteArray::number(language) + '\n');
    auto program = std::make_unique<TProgram>();
    program->Form1.show();
    // Callers declare the fixture before the program, so the program is destroyed first and the
    // fixture is still there while it shuts down.
    return program;
}

// Answers the language dialog as a player would: clicks the item (none for -1), then OK.
std::function<void(QDialog &)> chooseLanguage(int item) {
    // The item is captured by value because the returned function runs later, when this call is
    // long over.
    return [item](QDialog &dialog) {
        // Items count from 0 and packs from 1, so item 2 chooses pack 3. With -1 nothing is
        // clicked and OK confirms what the dialog had selected by itself.
        if (item >= 0)
            QTest::mouseClick(dialog.findChild<TRadioGroup *>(u"RadioGroup1"_s)->item(item),
                              Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"BtnOK"_s), Qt::LeftButton);
    };
}

// A copy of what the language dialog shows, taken while it is open. Holding plain values lets the
// test compare them after the dialog has closed, outside the modal handler.
struct DialogLook {
    QStringList items;
    // Differs from the -1 that stands for no selection, so a look that was never taken can't pass
    // for an empty choice.
    int selected = -2;
    int groupHeight = 0;
    int buttonTop = 0;
    // The size inside the window frame; the outer size below includes the frame, and centring goes
    // by that one.
    QSize client;
    QSize outer;
    QPoint place;
    QString memo;
    QSize group;
    QList<QRect> places; // of each item, inside the group
};

// Gathers the look by object names, so RadioGroup1, BtnOK and Memo1 must all exist in the dialog.
// It has to run while the dialog is open, since the places and the frame are those of the window
// on screen.
DialogLook look(const TFormSelLang &dialog) {
    DialogLook seen;
    const TRadioGroup &group = *dialog.findChild<TRadioGroup *>(u"RadioGroup1"_s);
    for (int i = 0; i < group.count(); ++i) {
        seen.items << group.item(i)->text();
        seen.places << group.item(i)->geometry();
    }
    seen.group = group.size();
    seen.selected = group.itemIndex();
    seen.groupHeight = group.height();
    seen.buttonTop = dialog.findChild<QPushButton *>(u"BtnOK"_s)->y();
    seen.client = dialog.size();
    seen.outer = dialog.frameGeometry().size();
    seen.place = dialog.pos();
    seen.memo = dialog.findChild<QPlainTextEdit *>(u"Memo1"_s)->toPlainText();
    return seen;
}

using Strings = QHash<int, QString>;

// The captions among `captions` that share an access key (Alt and the letter after "&").
QStringList sharedAccessKeys(const QString &where, const QStringList &captions) {
    // Maps each access key to the first caption that uses it. Later captions with the same key are
    // reported against that first one, so three captions on one key give two reports.
    QMap<QString, QString> byKey;
    QStringList shared;
    for (const QString &caption : captions) {
        // Turns a caption into its shortcut: "E&xit" gives Alt+X. A caption without a marked
        // letter gives an empty one and can't clash.
        const QString key = QKeySequence::mnemonic(caption).toString();
        if (key.isEmpty())
            continue;
        if (byKey.contains(key))
            shared << u"%1: \"%2\" and \"%3\" share %4"_s.arg(where, byKey[key], caption, key);
        else
            byKey.insert(key, caption);
    }
    return shared;
}

// The items of a menu, or the menus of the menu bar.
QStringList captionsOf(const QList<QAction *> &items) {
    QStringList captions;
    // Separators have no caption to reach by key, so they are passed over.
    for (const QAction *item : items)
        if (!item->isSeparator())
            captions << item->text();
    return captions;
}

// The captions of a dialog's controls that an access key reaches: buttons, the labels of
// other controls, group boxes and tabs.
QStringList captionsOf(const QDialog &dialog) {
    QStringList captions;
    // The search goes through all levels of children, so controls on pages that are not in front
    // are included too.
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        captions << button->text();
    // A letter marked in a label does something only if the label has a buddy to pass the focus
    // to. Other labels are plain text and are left out.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (label->buddy())
            captions << label->text();
    for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
        captions << group->title();
    for (const QTabBar *tabs : dialog.findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
    return captions;
}

// Laid over the string table, leaves only the given packs among packs 3 to 6: the others lose
// the help file name that marks a pack present, and keep their language's name. Further texts
// may be laid over as well.
Strings onlyPacks(const QList<int> &present, Strings hidden = {}) {
    // A text's number is the pack times 1000 plus its place in the pack: the help file of pack 4
    // is string 4001. Laying an empty text over it hides the pack. Packs 1 and 2 are never hidden.
    for (int pack = 3; pack <= 6; ++pack)
        if (!present.contains(pack))
            hidden.insert(pack * 1000 + 1, QString());
    return hidden;
}

// In pack order, so item i belongs to pack i + 1, and the first n names are what a dialog offering
// n packs shows.
const QStringList allSix{u"Русский"_s,  u"English"_s, u"Deutsch"_s,
                         u"Français"_s, u"Español"_s, u"Українська"_s};

// Where an item sits in the group: its column and its row.
using Cells = QList<QPoint>;

} // namespace

// Qt Test runs these slots in order and feeds a test from the slot of the same name ending in
// _data. Each test makes its own SeamFixture and program, so no language or store carries over
// between tests, nor between the rows of one test.
class LanguagesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyWindowShowsTheTextsOfThePackInForce_data();
    void everyWindowShowsTheTextsOfThePackInForce();
    void aControlFirstReachedAfterAChangeOfLanguageShowsTheNewTexts_data();
    void aControlFirstReachedAfterAChangeOfLanguageShowsTheNewTexts();
    void aLanguageWithoutAPackEmptiesTheTextsAndSaysSoOnce();
    void theLanguageDialogGrowsWithThePacksPresent_data();
    void theLanguageDialogGrowsWithThePacksPresent();
    void theLanguageDialogPreselectsThePackInForceAndReturnsTheChoice_data();
    void theLanguageDialogPreselectsThePackInForceAndReturnsTheChoice();
    void eachPackChosenPutsItsTexts_data();
    void eachPackChosenPutsItsTexts();
    void theNameDialogOffersTheDefaultNameOfEachNewLanguage();
    void aHelpContextThatIsNoNumberIsReportedAndKept_data();
    void aHelpContextThatIsNoNumberIsReportedAndKept();
    void aChosenLanguageOutlivesTheRunAndIsOfferedOnlyTwice();
    void theTextedControlsSitAtTheirDesignedPlaces_data();
    void theTextedControlsSitAtTheirDesignedPlaces();
    void theNameBoxTakesAtMostThirtyCharacters();
    void noTwoItemsOfAMenuNorControlsOfADialogShareAnAccessKeyInAnyPack();
    void questionBoxesLetterTheirButtonsInThePacksLanguage_data();
    void questionBoxesLetterTheirButtonsInThePacksLanguage();
};

// One row per text: where it is shown, then its Russian and its English wording. Two tests share
// the rows: one switches the language of a control already read, the other reads it only after the
// switch. The wording is compared exactly, so trailing spaces such as the one in "&File " count.
void LanguagesTest::everyWindowShowsTheTextsOfThePackInForce_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    // Qt Test turns plain literals given to a QString column into text by reading them as UTF-8,
    // which the Cyrillic ones rely on.
    QTest::newRow("file menu") << "Form1.N1"
                               << "&Файл"
                               << "&File ";
    QTest::newRow("options item") << "Form1.menuopt"
                                  << "&Настройки"
                                  << "&Options ";
    QTest::newRow("deck item") << "Form1.menudeck"
                               << "&Рубашка"
                               << "&Deck...";
    QTest::newRow("help item") << "Form1.N13"
                               << "&Помощь"
                               << "&Help";
    QTest::newRow("about item") << "Form1.N11"
                                << "&О программе"
                                << "&About";
    QTest::newRow("exit item") << "Form1.N3"
                               << "В&ыход"
                               << "E&xit";
    QTest::newRow("game menu") << "Form1.N12"
                               << "&Игра"
                               << "&Game";
    QTest::newRow("new game item") << "Form1.N21"
                                   << "&Новая игра"
                                   << "&New game ";
    QTest::newRow("new player item") << "Form1.menunewgamer"
                                     << "Новый игрок"
                                     << "New player";
    QTest::newRow("return item") << "Form1.menurozd"
                                 << "&Вернуть в колоду"
                                 << "Return into pack";
    QTest::newRow("pause item") << "Form1.menupause"
                                << "&Пауза"
                                << "&Pause";
    QTest::newRow("pop-up pause") << "Form1.poppause"
                                  << "&Пауза"
                                  << "&Pause";
    QTest::newRow("winners item") << "Form1.menuwinn"
                                  << "Побе&дители"
                                  << "&Winners";
    QTest::newRow("reset item") << "Form1.menunilscore"
                                << "&Обнулить счёт"
                                << "Reset the &score";
    QTest::newRow("winners title") << "Formwin.Panelcapt"
                                   << "Победители"
                                   << "Winners";
    QTest::newRow("pop-up new game") << "Form1.N9"
                                     << "&Новая игра"
                                     << "&New game ";
    QTest::newRow("main window") << "Form1"
                                 << "Бренмур"
                                 << "Brenmoor";
    QTest::newRow("application title") << "Application.Title"
                                       << "Бренмур"
                                       << "Brenmoor";
    QTest::newRow("about box") << "aboutform"
                               << "О программе"
                               << "About Brenmoor";
    QTest::newRow("about for") << "aboutform.Labelfor"
                               << "Для Windows 95"
                               << "For Windows 95";
    QTest::newRow("about version") << "aboutform.Labelver"
                                   << "Альфа-версия 0.04"
                                   << "Alpha version 0.04";
    QTest::newRow("about new versions") << "aboutform.Labelnewv"
                                        << "Новые версии можно взять в Интернете:"
                                        << "New version you may download from Internet";
    QTest::newRow("name dialog") << "FormEnter"
                                 << "Новый игрок"
                                 << "New player";
    QTest::newRow("name prompt") << "FormEnter.Panelcapt"
                                 << "Введите Ваше имя"
                                 << "Enter your name";
    QTest::newRow("default name") << "FormEnter.Edit1"
                                  << "Скромный инкогнито"
                                  << "Modest incognoto";
    QTest::newRow("options dialog") << "FormOptions"
                                    << "Настройка"
                                    << "Options";
    // The captions of a tab bar are compared as one text, joined by a bar, so the order and number
    // of the tabs are checked as well.
    QTest::newRow("options tabs") << "FormOptions.TabSet1"
                                  << "Игра|Параметры"
                                  << "Game|Parameters";
    QTest::newRow("new card box") << "FormOptions.Checkscore"
                                  << "Щелчок на поле открывает новую карту"
                                  << "Click on a field opens a new card";
    QTest::newRow("dialogs box") << "FormOptions.CheckShowDialog"
                                 << "Показывать диалоги"
                                 << "Show message";
    // Both languages use the same word here, so the row shows only that the button is not left
    // empty or with another caption.
    QTest::newRow("options OK") << "FormOptions.BitBtn1"
                                << "OK"
                                << "OK";
    QTest::newRow("options cancel") << "FormOptions.BitBtn3"
                                    << "Отмена"
                                    << "Cancel";
    QTest::newRow("options help") << "FormOptions.BitBtn2"
                                  << "Помощь"
                                  << "Help";
    QTest::newRow("removal button") << "FormOptions.BtnUninst"
                                    << "Удалить ссылки"
                                    << "Remove the records";
    QTest::newRow("cursor box") << "FormOptions.CheckCur"
                                << "Менять изображение курсора"
                                << "Change cursor image";
    QTest::newRow("menu box") << "FormOptions.CheckShowMenu"
                              << "Показывать контекстное меню"
                              << "Show context menu";
    QTest::newRow("language button") << "FormOptions.BitBtn4"
                                     << "Сменить язык"
                                     << "Change language";
    QTest::newRow("removal page button") << "FormOptions.BtnDop"
                                         << "Удаление..."
                                         << "Removal...";
    QTest::newRow("back chooser") << "Formsmena"
                                  << "Выбор рубашки"
                                  << "Change deck";
    QTest::newRow("back chooser OK") << "Formsmena.BitBtn1"
                                     << "OK"
                                     << "OK";
    QTest::newRow("back chooser cancel") << "Formsmena.BitBtn2"
                                         << "Отмена"
                                         << "Cancel";
    QTest::newRow("victory upper line") << "FormVict.RxLabel1"
                                        << "Поздравляю!"
                                        << "Congratulation!";
    QTest::newRow("victory lower line") << "FormVict.RxLabel3"
                                        << "Ваш результат один из лучших!"
                                        << "Your result one of best!";
    QTest::newRow("winners dialog") << "Formwin"
                                    << "Победители"
                                    << "Winners";
    // The ending " hint" sends targetText to the tool tip; the title of the same panel has its own
    // row above.
    QTest::newRow("winners hint") << "Formwin.Panelcapt hint"
                                  << "Очистка счета"
                                  << "Clear score";
    QTest::newRow("help file") << "Application.HelpFile"
                               << "Brenmoor (rus).hlp"
                               << "Brenmoor (eng).hlp";
}

// Reads the text under Russian first, so the control surely exists and holds a Russian text when
// the language changes. The reload then has to replace it in place.
void LanguagesTest::everyWindowShowsTheTextsOfThePackInForce() {
    QFETCH(QString, target);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    SeamFixture seams;
    const auto program = startSettledRun(seams, 1);
    QCOMPARE(targetText(*program, target), russian);
    // Setting the number alone is not enough for the windows: loadmyres() is the step that puts
    // the new texts on.
    program->Form1.model().settings().Language = 2;
    program->Form1.loadmyres();
    QCOMPARE(targetText(*program, target), english);
    // A text the loader can't find or read is reported in a message box, so an empty list means
    // that both loads went through without a complaint.
    QVERIFY(seams.messages.isEmpty());
}

// Uses the same rows as the test above, so a text added there is checked both ways.
void LanguagesTest::aControlFirstReachedAfterAChangeOfLanguageShowsTheNewTexts_data() {
    everyWindowShowsTheTextsOfThePackInForce_data();
}

// Dialogs make most controls when first shown: the texts of every pack put on before then,
// the last one's win.
void LanguagesTest::aControlFirstReachedAfterAChangeOfLanguageShowsTheNewTexts() {
    QFETCH(QString, target);
    QFETCH(QString, english);
    SeamFixture seams;
    const auto program = startSettledRun(seams, 1);
    // Unlike the test above, nothing reads the target before the switch. A control made on first
    // use is therefore made after both packs were loaded, and must not come up in Russian.
    program->Form1.model().settings().Language = 2;
    program->Form1.loadmyres();
    QCOMPARE(targetText(*program, target), english);
}

// No pack has the number 0, so every text look-up comes back empty. The loader must then clear the
// texts rather than leave old ones standing.
void LanguagesTest::aLanguageWithoutAPackEmptiesTheTextsAndSaysSoOnce() {
    SeamFixture seams;
    const auto program = startSettledRun(seams, 0);
    QCOMPARE(targetText(*program, u"Form1"_s), QString());
    QCOMPARE(targetText(*program, u"Form1.N1"_s), QString());
    QCOMPARE(targetText(*program, u"Application.HelpFile"_s), QString());
    // Many texts are missing at once, yet the player gets a single message box, not one for each
    // text.
    QCOMPARE(seams.messages.size(), 1);
    QCOMPARE(seams.messages[0].caption, u"Error"_s);
}

// The packs fill two columns row by row. The group is 40 high for one row and 20 more for each
// further row; the button lies 64 below the group's height and the window ends 29 below the
// button's top. Five packs need three rows: 80, 144 and 173.
void LanguagesTest::theLanguageDialogGrowsWithThePacksPresent_data() {
    QTest::addColumn<Strings>("packs");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("groupHeight");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<int>("clientHeight");
    // Column first, then row: the third pack starts the second row at {0, 1}.
    const Cells cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    QTest::newRow("two packs") << onlyPacks({}) << allSix.first(2) << cells.first(2) << 40 << 104
                               << 133;
    QTest::newRow("three packs") << onlyPacks({3}) << allSix.first(3) << cells.first(3) << 60 << 124
                                 << 153;
    QTest::newRow("four packs") << onlyPacks({3, 4}) << allSix.first(4) << cells.first(4) << 60
                                << 124 << 153;
    QTest::newRow("five packs") << onlyPacks({3, 4, 5}) << allSix.first(5) << cells.first(5) << 80
                                << 144 << 173;
    QTest::newRow("six packs") << onlyPacks({3, 4, 5, 6}) << allSix << cells << 80 << 144 << 173;
    // The dialog stops looking at the first missing pack, so without pack 3 the packs 4 to 6 are
    // not offered, although their texts are there. Choices stay a run without holes, and item i
    // can stand for pack i + 1.
    QTest::newRow("packs 4 to 6 without pack 3")
        << onlyPacks({4, 5, 6}) << allSix.first(2) << cells.first(2) << 40 << 104 << 133;
    QTest::newRow("packs 5 and 6 without pack 3")
        << onlyPacks({5, 6}) << allSix.first(2) << cells.first(2) << 40 << 104 << 133;
    QTest::newRow("a gap at pack 4 hides packs 5 and 6")
        << onlyPacks({3, 5, 6}) << allSix.first(3) << cells.first(3) << 60 << 124 << 153;
    QTest::newRow("a gap at pack 5 hides pack 6")
        << onlyPacks({3, 4, 6}) << allSix.first(4) << cells.first(4) << 60 << 124 << 153;
    // String 3000 is the name of pack 3. Here it is present while the help file, string 3001, is
    // empty, so the pack must still count as missing.
    QTest::newRow("a name without a help file is no pack")
        << onlyPacks({4, 5, 6}, {{3000, u"Deutsch"_s}}) << allSix.first(2) << cells.first(2) << 40
        << 104 << 133;
}

void LanguagesTest::theLanguageDialogGrowsWithThePacksPresent() {
    QFETCH(Strings, packs);
    QFETCH(QStringList, items);
    QFETCH(Cells, cells);
    QFETCH(int, groupHeight);
    QFETCH(int, buttonTop);
    QFETCH(int, clientHeight);
    SeamFixture seams;
    // Set before the dialog is made, so that it finds the changed string table whenever it looks
    // for the packs.
    seams.extraStrings = packs;
    DialogLook seen;
    // The handler runs while the dialog is open. It takes the look and closes the dialog without a
    // choice, which ends the modal call in pokaz() below.
    seams.onModal = [&](QDialog &dialog) {
        // The cast holds because the dialog opened by this test is a TFormSelLang and no other
        // kind is shown.
        seen = look(static_cast<TFormSelLang &>(dialog));
        dialog.close();
    };
    TFormSelLang dialog;
    int chosen = -1;
    // Returns only after the handler has closed the dialog, so the look is filled in from here on.
    // The choice is not checked here; the next test does that.
    dialog.pokaz(2, chosen);
    QCOMPARE(seen.items, items);
    QCOMPARE(seen.groupHeight, groupHeight);
    QCOMPARE(seen.buttonTop, buttonTop);
    // Only the height depends on the number of packs; the width is the same in each row.
    QCOMPARE(seen.client, QSize(286, clientHeight));
    // Two columns, one half of the group each; an item shares its top with the other item of
    // its row and lies wholly below the rows above it.
    for (int i = 0; i < cells.size(); ++i) {
        const QRect place = seen.places[i];
        const QString which = items[i];
        // An item that reached outside the group would be cut off, so its whole rectangle has to
        // fit.
        QVERIFY2(QRect(QPoint(), seen.group).contains(place), qPrintable(which));
        // Items are allowed 2 pixels over the middle line, which leaves room for rounding and
        // spacing.
        const int half = seen.group.width() / 2;
        QVERIFY2(cells[i].x() == 0 ? place.right() < half + 2 : place.left() >= half - 2,
                 qPrintable(which));
        // Compares the item with every earlier one. In a row of two the tops must be equal;
        // against higher rows the item must start below their bottom edge, so rows can't overlap.
        for (int j = 0; j < i; ++j) {
            if (cells[j].y() == cells[i].y())
                QCOMPARE(place.top(), seen.places[j].top());
            else
                QVERIFY2(place.top() > seen.places[j].bottom(), qPrintable(which));
        }
    }
    // Centred on the screen by its outer size, frame included.
    QCOMPARE(seen.place, QPoint((1024 - seen.outer.width()) / 2, (768 - seen.outer.height()) / 2));
    QCOMPARE(seen.memo, u"Select language for program message, menu, help file...\n"
                        "Выберите язык для программных сообщений, меню,справки...\n"_s);
    // The group is used without a caption, in whatever language.
    QCOMPARE(dialog.findChild<TRadioGroup *>(u"RadioGroup1"_s)->title(), QString());
}

// Each row gives the number passed in, the packs on offer, a click, and then the item first
// selected and the number returned. Numbers count from 1 and items from 0, so 5 preselects item 4
// and comes back as 5.
void LanguagesTest::theLanguageDialogPreselectsThePackInForceAndReturnsTheChoice_data() {
    QTest::addColumn<int>("p");
    QTest::addColumn<QList<int>>("further"); // the packs present beside the first two
    QTest::addColumn<int>("click");
    QTest::addColumn<int>("preselected");
    QTest::addColumn<int>("chosen");
    const QList<int> none, all{3, 4, 5, 6};
    QTest::newRow("English in force") << 2 << all << -1 << 1 << 2;
    QTest::newRow("Russian in force") << 1 << all << -1 << 0 << 1;
    QTest::newRow("Spanish in force") << 5 << all << -1 << 4 << 5;
    QTest::newRow("Ukrainian in force") << 6 << all << -1 << 5 << 6;
    // Only two packs are on offer, so 7 is brought down to item 1, and OK returns 2.
    QTest::newRow("above two packs selects the last") << 7 << none << -1 << 1 << 2;
    QTest::newRow("above six packs selects the last") << 7 << all << -1 << 5 << 6;
    // With pack 4 missing, the dialog offers packs 1 to 3 only. Pack 5 is then above the last one
    // offered and falls back to item 2, so OK returns 3.
    QTest::newRow("a pack behind a gap selects the last offered")
        << 5 << QList<int>{3, 5, 6} << -1 << 2 << 3;
    // Nothing is selected and nothing clicked: OK still closes the dialog, and the result is 0
    // rather than a made-up pack.
    QTest::newRow("none in force and OK without a choice") << 0 << all << -1 << -1 << 0;
    QTest::newRow("below zero selects nothing") << -5 << all << -1 << -1 << 0;
    QTest::newRow("none in force, Russian clicked") << 0 << all << 0 << -1 << 1;
    // The click wins over the preselection: item 3 gives pack 4.
    QTest::newRow("English in force, French clicked") << 2 << all << 3 << 1 << 4;
    QTest::newRow("German in force, Ukrainian clicked") << 3 << all << 5 << 2 << 6;
}

void LanguagesTest::theLanguageDialogPreselectsThePackInForceAndReturnsTheChoice() {
    QFETCH(int, p);
    QFETCH(QList<int>, further);
    QFETCH(int, click);
    QFETCH(int, preselected);
    QFETCH(int, chosen);
    SeamFixture seams;
    seams.extraStrings = onlyPacks(further);
    // A value the group can't give, so a handler that never ran makes the comparison fail in the
    // rows that expect -1 too.
    int seenSelected = -2;
    bool closedByOk = false;
    seams.onModal = [&](QDialog &dialog) {
        seenSelected = dialog.findChild<TRadioGroup *>(u"RadioGroup1"_s)->itemIndex();
        // Builds the answering function and calls it at once. The preselected item has to be read
        // before this line, since a click changes it.
        chooseLanguage(click)(dialog);
        // OK must hide the dialog by itself. Read here, before pokaz() has returned, this shows
        // that it was the button that closed it.
        closedByOk = !dialog.isVisible();
    };
    TFormSelLang dialog;
    // Starts at -1 so that the rows expecting 0 prove that pokaz() wrote a result.
    int result = -1;
    dialog.pokaz(p, result);
    QCOMPARE(seenSelected, preselected);
    QVERIFY(closedByOk);
    QCOMPARE(result, chosen);
}

// Items count from 0: German is item 2 and becomes pack 3. The four texts come from different
// places: a menu, a dialog title, an edit box and the application object.
void LanguagesTest::eachPackChosenPutsItsTexts_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("helpFile");
    QTest::newRow("German") << 2 << u"&Datei"_s << u"Optionen"_s << u"Bescheidener Unbekannter"_s
                            << u"Brenmoor (deu).hlp"_s;
    QTest::newRow("French") << 3 << u"&Fichier"_s << u"Options"_s << u"Modeste inconnu"_s
                            << u"Brenmoor (fra).hlp"_s;
    QTest::newRow("Spanish") << 4 << u"&Archivo"_s << u"Opciones"_s << u"Modesto incógnito"_s
                             << u"Brenmoor (spa).hlp"_s;
    QTest::newRow("Ukrainian") << 5 << u"&Файл"_s << u"Налаштування"_s << u"Скромний інкогніто"_s
                               << u"Brenmoor (ukr).hlp"_s;
}

void LanguagesTest::eachPackChosenPutsItsTexts() {
    QFETCH(int, item);
    QFETCH(QString, fileMenu);
    QFETCH(QString, options);
    QFETCH(QString, defaultName);
    QFETCH(QString, helpFile);
    SeamFixture seams;
    // The run starts in English, a language that is not among the rows. The menu, name and help
    // file texts expected below all differ from the English ones, so leftovers would be noticed.
    const auto program = startSettledRun(seams, 2);
    // Set after the start: a settled run shows no language dialog, so the first one to be answered
    // is the one opened by changelang().
    seams.onModal = chooseLanguage(item);
    // The whole path a player takes: the dialog opens, the handler clicks the item and OK, the
    // language number changes and the new texts are loaded before the call returns.
    program->Form1.changelang();
    QCOMPARE(program->Form1.game.Language, item + 1);
    QCOMPARE(targetText(*program, u"Form1.N1"_s), fileMenu);
    QCOMPARE(targetText(*program, u"FormOptions"_s), options);
    QCOMPARE(targetText(*program, u"FormEnter.Edit1"_s), defaultName);
    QCOMPARE(program->Application.HelpFile, helpFile);
    QVERIFY(seams.messages.isEmpty());
}

// Types a name over the default and then changes the language twice. Each change puts the new
// language's default name in the box and drops what was typed.
void LanguagesTest::theNameDialogOffersTheDefaultNameOfEachNewLanguage() {
    SeamFixture seams;
    const auto program = startSettledRun(seams, 1);
    // The reference is kept over both changes of language, so the edit box must stay the same
    // object and only change its text.
    QLineEdit &name = *controlAt<QLineEdit>(u"FormEnter.Edit1"_s);
    name.clear();
    QTest::keyClicks(&name, u"Ann"_s);
    QCOMPARE(name.text(), u"Ann"_s);
    seams.onModal = chooseLanguage(1);
    program->Form1.changelang();
    QCOMPARE(name.text(), u"Modest incognoto"_s);
    // Adds to the default name, so the box again differs from any pack's text before the next
    // change. Without this the second change would start from an untouched default.
    QTest::keyClicks(&name, u" the second"_s);
    seams.onModal = chooseLanguage(0);
    program->Form1.changelang();
    QCOMPARE(name.text(), u"Скромный инкогнито"_s);
    QCOMPARE(program->Form1.windowTitle(), u"Бренмур"_s);
}

// Only a plain decimal number that fits 32 bits is taken, with a minus sign if need be. For
// anything else the old context, 101, stays and an error is reported.
void LanguagesTest::aHelpContextThatIsNoNumberIsReportedAndKept_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<int>("context");
    QTest::newRow("another number") << "205" << false << 205;
    QTest::newRow("negative number") << "-3" << false << -3;
    QTest::newRow("letter O for zero") << "1O1" << true << 101;
    QTest::newRow("empty") << "" << true << 101;
    // Read as hexadecimal this would be 101, the same as the kept value, so only the report tells
    // whether it was refused.
    QTest::newRow("hexadecimal") << "0x65" << true << 101;
    // This is 2 to the power 32 plus 101. Cut to 32 bits it would give 101 and look as if the old
    // value had been kept, so again the report decides.
    QTest::newRow("beyond 32 bits") << "4294967397" << true << 101;
}

void LanguagesTest::aHelpContextThatIsNoNumberIsReportedAndKept() {
    QFETCH(QString, text);
    QFETCH(bool, reported);
    QFETCH(int, context);
    SeamFixture seams;
    const auto program = startSettledRun(seams, 2);
    // Fixes the starting value that the refused rows expect to find unchanged.
    QCOMPARE(program->FormOptions.HelpContext, 101);
    // String 174 of pack 2, by the numbering of pack times 1000 plus place. The run itself started
    // with the proper text; the changed one is met by the reload below.
    seams.extraStrings = {{2174, text}};
    // Puts in a caption no pack has. If the loader gave up at the faulty help context, this word
    // would still be there at the end.
    controlAt<QPushButton>(u"FormOptions.BtnUninst"_s)->setText(u"stale"_s);
    program->Form1.loadmyres();
    QCOMPARE(program->FormOptions.HelpContext, context);
    QCOMPARE(seams.messages.size(), reported ? 1 : 0);
    // The count was compared just above, so the first message can be read without a further check.
    if (reported) {
        QCOMPARE(seams.messages[0].text,
                 u"Incorrect resource meaning for Help Context(String N174)"_s);
        QCOMPARE(seams.messages[0].caption, u"Error"_s);
        QCOMPARE(seams.messages[0].icon, platform::MsgIcon::Stop);
        QCOMPARE(seams.messages[0].buttons, platform::MsgButtons::Ok);
    }
    // The loader goes on past the help context.
    QCOMPARE(controlAt<QPushButton>(u"FormOptions.BtnUninst"_s)->text(), u"Remove the records"_s);
}

// Plays three runs on one store. Each program lives in its own block and is gone before the next
// starts, so the later runs can know the language only from the store file.
void LanguagesTest::aChosenLanguageOutlivesTheRunAndIsOfferedOnlyTwice() {
    SeamFixture seams;
    {
        // Set before the program is made, because with an empty store the language dialog comes up
        // during the start and needs an answer.
        seams.onModal = chooseLanguage(0);
        TProgram first;
        first.Form1.show();
        QCOMPARE(seams.modalShown, QList<QString>{u"TFormSelLang"_s});
        QCOMPARE(first.Form1.windowTitle(), u"Бренмур"_s);
        QCOMPARE(child<QMenu>(first.Form1, "N1")->title(), u"&Файл"_s);
        first.Form1.close();
    }
    {
        int preselected = -2;
        seams.onModal = [&](QDialog &dialog) {
            preselected = dialog.findChild<TRadioGroup *>(u"RadioGroup1"_s)->itemIndex();
            // The second run closes the dialog without a choice. The language chosen in the first
            // run has to stay in force, as the window title shows.
            dialog.close();
        };
        TProgram second;
        second.Form1.show();
        QCOMPARE(seams.modalShown.size(), 2);
        // Item 0 is Russian, so the dialog opened with the pack chosen in the run before.
        QCOMPARE(preselected, 0);
        QCOMPARE(second.Form1.windowTitle(), u"Бренмур"_s);
        second.Form1.close();
    }
    {
        TProgram third;
        third.Form1.show();
        // Still two: the third run did not open the dialog. The list belongs to the fixture, so it
        // counts over all three runs.
        QCOMPARE(seams.modalShown.size(), 2);
        QCOMPARE(third.Form1.windowTitle(), u"Бренмур"_s);
        QCOMPARE(third.Application.HelpFile, u"Brenmoor (rus).hlp"_s);
        third.Form1.close();
    }
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s).value(u"Language"_s), u"1"_s);
    // One was added for each run that offered the dialog. The same value is what startSettledRun
    // writes to keep the dialog away.
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s).value(u"FrstHlp"_s), u"2"_s);
}

void LanguagesTest::theTextedControlsSitAtTheirDesignedPlaces_data() {
    QTest::addColumn<QString>("control");
    // Position and size inside the control's own parent, so the places of two rows can be compared
    // directly only if both controls have the same parent.
    QTest::addColumn<QRect>("place");
    QTest::newRow("name prompt") << "FormEnter.Panelcapt" << QRect(4, 8, 225, 21);
    QTest::newRow("name box") << "FormEnter.Edit1" << QRect(4, 32, 224, 21);
    QTest::newRow("name OK") << "FormEnter.BitBtn1" << QRect(4, 60, 225, 21);
    QTest::newRow("options pages") << "FormOptions.Noteopt" << QRect(8, 8, 285, 153);
    QTest::newRow("options tabs") << "FormOptions.TabSet1" << QRect(5, 160, 291, 20);
    QTest::newRow("cursor box") << "FormOptions.CheckCur" << QRect(16, 12, 257, 17);
    QTest::newRow("menu box") << "FormOptions.CheckShowMenu" << QRect(16, 32, 249, 17);
    QTest::newRow("dialogs box") << "FormOptions.CheckShowDialog" << QRect(16, 54, 257, 13);
    QTest::newRow("new card box") << "FormOptions.Checkscore" << QRect(16, 72, 257, 17);
    QTest::newRow("options OK") << "FormOptions.BitBtn1" << QRect(18, 106, 80, 25);
    QTest::newRow("options cancel") << "FormOptions.BitBtn3" << QRect(102, 106, 80, 25);
    QTest::newRow("options help") << "FormOptions.BitBtn2" << QRect(188, 106, 80, 25);
    QTest::newRow("language button") << "FormOptions.BitBtn4" << QRect(12, 18, 257, 21);
    QTest::newRow("removal page button") << "FormOptions.BtnDop" << QRect(12, 50, 257, 21);
    QTest::newRow("removal button below the frame")
        << "FormOptions.BtnUninst" << QRect(164, 188, 133, 21);
    QTest::newRow("winners title") << "Formwin.Panelcapt" << QRect(8, 8, 305, 25);
    QTest::newRow("winners OK") << "Formwin.SpeedButton1" << QRect(4, 200, 313, 21);
    QTest::newRow("victory upper line") << "FormVict.RxLabel1" << QRect(12, 12, 329, 53);
    QTest::newRow("victory lower line") << "FormVict.RxLabel3" << QRect(8, 72, 337, 29);
    QTest::newRow("about for") << "aboutform.Labelfor" << QRect(84, 38, 177, 23);
    QTest::newRow("about version") << "aboutform.Labelver" << QRect(84, 56, 177, 21);
    // Wider than designed, across its panel, so that the English text fits.
    QTest::newRow("about new versions") << "aboutform.Labelnewv" << QRect(4, 0, 257, 15);
    // A widget has a place and size even while it is hidden, so this panel can be checked without
    // being shown.
    QTest::newRow("about hidden panel") << "aboutform.PanelSecret" << QRect(4, 152, 265, 45);
}

void LanguagesTest::theTextedControlsSitAtTheirDesignedPlaces() {
    QFETCH(QString, control);
    QFETCH(QRect, place);
    SeamFixture seams;
    // No window is shown. The places are therefore those set when the controls are made, before
    // any showing could lay them out again.
    TProgram program;
    QCOMPARE(controlAt<QWidget>(control)->geometry(), place);
}

void LanguagesTest::theNameBoxTakesAtMostThirtyCharacters() {
    SeamFixture seams;
    TProgram program;
    QLineEdit &name = *controlAt<QLineEdit>(u"FormEnter.Edit1"_s);
    // Removes whatever name stands in the box, which would otherwise use up part of the thirty
    // characters.
    name.clear();
    // Types five characters too many, one key at a time as a player would. The first thirty stay
    // and the rest are refused.
    QTest::keyClicks(&name, QString(35, u'n'));
    QCOMPARE(name.text(), QString(30, u'n'));
}

// Over every pack the language dialog offers: Alt with a menu's title and then an item's letter
// reaches that item and no other.
void LanguagesTest::noTwoItemsOfAMenuNorControlsOfADialogShareAnAccessKeyInAnyPack() {
    SeamFixture seams;
    const auto program = startSettledRun(seams, 2);
    TForm1 &form = program->Form1;
    // Taken from the dialog instead of being fixed at six, so a pack added later is checked
    // without a change here.
    int packs = 0;
    seams.onModal = [&](QDialog &dialog) {
        packs = dialog.findChild<TRadioGroup *>(u"RadioGroup1"_s)->count();
        dialog.close();
    };
    // Opened only to count the packs; the handler closes it without a choice.
    form.changelang();
    // If the handler had not run, the count would be 0, the loop would do nothing and the test
    // would pass without having checked a caption.
    QVERIFY(packs >= 2);
    QStringList shared;
    for (int pack = 1; pack <= packs; ++pack) {
        // Gathers clashes instead of stopping at the first, and puts the pack and the dialog's
        // object name into each message so that it can be found.
        const auto check = [&](QDialog &dialog) {
            shared << sharedAccessKeys(u"pack %1, %2"_s.arg(pack).arg(dialog.objectName()),
                                       captionsOf(dialog));
        };
        // The language dialog is checked on the way, before the handler clicks the pack's item;
        // item pack - 1 selects it.
        seams.onModal = [&](QDialog &dialog) {
            check(dialog);
            chooseLanguage(pack - 1)(dialog);
        };
        form.changelang();
        // Makes sure the pack is in force before any menu is read. Otherwise a refused choice
        // would have the previous pack checked again under a new number.
        QCOMPARE(form.game.Language, pack);
        // Each menu is checked by itself, as letters need to differ only among items that are open
        // together. The menu bar's own titles form one more group below.
        for (const QMenu *menu : form.findChildren<QMenu *>())
            shared << sharedAccessKeys(u"pack %1, %2"_s.arg(pack).arg(menu->objectName()),
                                       captionsOf(menu->actions()));
        shared << sharedAccessKeys(u"pack %1, the menu bar"_s.arg(pack),
                                   captionsOf(form.menuBar()->actions()));
        // From here on the dialogs are only read and closed, so none of them starts a game or
        // changes a setting by being confirmed.
        seams.onModal = [&](QDialog &dialog) {
            check(dialog);
            dialog.close();
        };
        // The menu items that open dialogs. A new dialog has to be added here by the name of its
        // action, or its access keys go unchecked.
        for (const char *item : {"N21", "menuopt", "menudeck", "N11", "menuwinn", "menunewgamer",
                                 "menudealnumber", "menustats"}) {
            QAction *action = child<QAction>(form, item);
            // Triggering a disabled action does nothing, so its dialog would be left out without a
            // word.
            QVERIFY2(action->isEnabled(), item);
            action->trigger();
        }
    }
    // Lists the clashes of all the packs at once, one on each line.
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
}

// The first six rows start in a language and stay there. The rest change it through the dialog, so
// the buttons must follow the new pack: German is pack 3, then item 5 makes it pack 6, Ukrainian.
void LanguagesTest::questionBoxesLetterTheirButtonsInThePacksLanguage_data() {
    QTest::addColumn<int>("startLanguage");
    QTest::addColumn<int>("chosenItem"); // the language dialog's item chosen later, -1 for none
    QTest::addColumn<QString>("locale"); // of the language the buttons end in
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("Russian") << 1 << -1 << u"ru"_s << u"Да"_s << u"Нет"_s;
    QTest::newRow("English") << 2 << -1 << u"en"_s << u"Yes"_s << u"No"_s;
    QTest::newRow("German") << 3 << -1 << u"de"_s << u"Ja"_s << u"Nein"_s;
    QTest::newRow("French") << 4 << -1 << u"fr"_s << u"Oui"_s << u"Non"_s;
    QTest::newRow("Spanish") << 5 << -1 << u"es"_s << u"Sí"_s << u"No"_s;
    QTest::newRow("Ukrainian") << 6 << -1 << u"uk"_s << u"Так"_s << u"Ні"_s;
    QTest::newRow("English, then Russian") << 2 << 0 << u"ru"_s << u"Да"_s << u"Нет"_s;
    QTest::newRow("Russian, then English") << 1 << 1 << u"en"_s << u"Yes"_s << u"No"_s;
    QTest::newRow("German, then Ukrainian") << 3 << 5 << u"uk"_s << u"Так"_s << u"Ні"_s;
    QTest::newRow("French, then English") << 4 << 1 << u"en"_s << u"Yes"_s << u"No"_s;
}

// The words on the Yes and No buttons come from Qt's own translation files, not from the string
// table, so they must be switched along with the pack.
void LanguagesTest::questionBoxesLetterTheirButtonsInThePacksLanguage() {
    QFETCH(int, startLanguage);
    QFETCH(int, chosenItem);
    QFETCH(QString, locale);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    const QString texts =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_%1.qm"_s.arg(locale);
    // Qt's built-in button texts are English and need no file. For another language the row is
    // skipped when the file is not installed, since its words could not appear then.
    if (locale != u"en"_s && !QFile::exists(texts))
        QSKIP(qPrintable(u"Qt's texts of the language are not installed ("_s + texts +
                         u"; Debian's qt6-translations-l10n has them)"_s));
    SeamFixture seams;
    const auto program = startSettledRun(seams, startLanguage);
    // With -1 the language dialog is not opened at all, so the row tests the language loaded at
    // the start.
    if (chosenItem >= 0) {
        seams.onModal = chooseLanguage(chosenItem);
        program->Form1.changelang();
    }
    // Makes the box without running it, so its buttons can be read with no modal loop and no
    // answer from a handler. It is made after the change of language, so it gets the texts then in
    // force.
    const auto box =
        platform::makeMessageBox({u"?"_s, u"?"_s, platform::MsgButtons::YesNo,
                                  platform::MsgIcon::Question, platform::MsgResult::Yes},
                                 &program->Form1);
    // Qt marks an access key in these texts with "&", which is taken out so that only the word is
    // compared.
    QCOMPARE(box->button(QMessageBox::Yes)->text().remove(u'&'), yes);
    QCOMPARE(box->button(QMessageBox::No)->text().remove(u'&'), no);
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
