/*
 * Tests what assistive technology and the keyboard get from the program: the names, roles, states
 * and labels that Qt's accessible interfaces report, the controls that Tab and the arrows reach,
 * and what the announcer says. The dialogs are opened as a player opens them or through their own
 * calls, and the fixture hands each to a handler that reads it, presses keys in it and closes it.
 * Many handlers only gather values into locals, which are compared once the dialog is closed,
 * because a failed check inside a handler ends the handler and not the test.
 */
#include "dialogs/Smena.h"
#include "dialogs/frmvict.h"
#include "dialogs/tuts_win.h"
#include "platform/widgets/accessible.h"
#include "platform/widgets/announcer.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/shownname.h"
#include "settings/selectlng.h"
#include "support/play.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Qt owns the interface and keeps it with the control, so callers never delete it. The result is
// used without a check, so the control has to exist.
QAccessibleInterface *accessibleOf(QObject *control) {
    return QAccessible::queryAccessibleInterface(control);
}

// The controls that label `control` for assistive technology, by the text they show.
QStringList labelsOf(QObject *control) {
    QStringList labels;
    // The relations are filtered by kind, so a control without a label gives an empty list.
    for (const auto &[label, relation] : accessibleOf(control)->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

// The controls the Tab key reaches in `dialog`, from its focus on, once round, by object name.
QStringList tabChain(QDialog &dialog) {
    QStringList chain;
    QWidget *start = dialog.focusWidget();
    QWidget *at = start;
    if (!start)
        return chain;
    do {
        chain << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        // Asked for anew after each key, because the next Tab has to go to the control that has
        // the focus by then.
        at = dialog.focusWidget();
    } while (at && at != start && chain.size() < 20);
    return chain;
}

// Holds back the key presses and releases the window system brings, as Qt's accessibility
// bridge does while a screen reader looks at each, and posts them again when asked.
class HeldKeys : public QObject {
  public:
    // A filter on the application sees each event before the object it is meant for does.
    HeldKeys() { qApp->installEventFilter(this); }

    void handBack() {
        // The list is emptied before the keys are posted, so a second call does not bring them
        // again. They go out in the order in which they came.
        for (const auto &[target, key] : std::exchange(held, {}))
            if (target)
                QCoreApplication::postEvent(target, key);
        // The posted keys are delivered before this returns, so a caller can look at their effect
        // at once.
        QCoreApplication::processEvents();
    }

  protected:
    bool eventFilter(QObject *target, QEvent *event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // Only events from the window system are spontaneous. The keys that handBack posts are
        // not, so they pass; otherwise they would be caught here again and never arrive.
        if (!key || !event->spontaneous())
            return false;
        auto *pressed = static_cast<QKeyEvent *>(event);
        // A copy is kept because the original belongs to its sender and is gone after this call.
        // The target is held by a pointer that turns null if the object is destroyed in the
        // meantime.
        held.push_back({target, new QKeyEvent(pressed->type(), pressed->key(), pressed->modifiers(),
                                              pressed->text())});
        // Tells Qt that the event is dealt with, so the target does not see it now.
        return true;
    }

  private:
    std::vector<std::pair<QPointer<QObject>, QKeyEvent *>> held;
};

} // namespace

// Each row of a _data slot runs the slot it is named after once, with a new table or fixture, so
// nothing carries over from row to row.
class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void theWinnersTableReadsEachPlaceByItsPlainName_data();
    void theWinnersTableReadsEachPlaceByItsPlainName();
    void theVictoryGreetingReadsItsCaptionWholeAndItsLines();
    void theNameBoxIsNamedByTheCaptionAboveIt_data();
    void theNameBoxIsNamedByTheCaptionAboveIt();
    void eachCardBackIsANamedChoiceAndTheChosenOneIsChecked();
    void theArrowsMoveTheChosenBackAndTellIt_data();
    void theArrowsMoveTheChosenBackAndTellIt();
    void aButtonTakingTheFocusTakesItFromTheChosenBack();
    void eachStatisticsValueIsLabelledByItsRowAndTakesTheTabKey();
    void theLanguageDialogStartsOnTheChoiceAndTabsFromItToOk_data();
    void theLanguageDialogStartsOnTheChoiceAndTabsFromItToOk();
    void theArrowsWalkTheLanguagesInTheirOrder_data();
    void theArrowsWalkTheLanguagesInTheirOrder();
    void theRemovalButtonTakesTheTabKeyOnlyOnceTheWindowShowsIt();
    void theAnnouncerSaysEachInputsPartsTogether_data();
    void theAnnouncerSaysEachInputsPartsTogether();
    void theAnnouncerIsANotificationTheScreenNeverShows();
    void aMessageBoxSpeaksANameInItsTextWithoutItsIsolatingMarks_data();
    void aMessageBoxSpeaksANameInItsTextWithoutItsIsolatingMarks();
    void aMenuOpenedByItsAccessKeyOutlastsTheLateAltOfThatKey_data();
    void aMenuOpenedByItsAccessKeyOutlastsTheLateAltOfThatKey();
};

void AccessibilityTest::theWinnersTableReadsEachPlaceByItsPlainName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spokenName");
    QTest::newRow("plain name") << u"Alice"_s << u"Alice"_s;
    // U+202E makes the text after it run from right to left. It is expected to be read as a space,
    // like the line break in the next row.
    QTest::newRow("name that turns the text round") << u"Al\u202Eice"_s << u"Al ice"_s;
    QTest::newRow("name of two lines") << u"Ann\nBob"_s << u"Ann Bob"_s;
    // If the description were filled in one value after another, the %3 of the name could be taken
    // for a place and swallow a later value.
    QTest::newRow("name that holds a place of the text") << u"A%3"_s << u"A%3"_s;
}

void AccessibilityTest::theWinnersTableReadsEachPlaceByItsPlainName() {
    QFETCH(QString, name);
    QFETCH(QString, spokenName);
    PlayTable table;
    TFormwin &winners = table.program->Formwin;
    // The higher score is entered first and stays first, so `name` is read at place 1 and Bob at
    // place 2.
    winners.newwinner(120, name);
    winners.newwinner(90, u"Bob"_s);
    QString panelName, description;
    QAccessible::Role role{};
    table.seams.onModal = [&](QDialog &dialog) {
        QAccessibleInterface *panel = accessibleOf(dialog.findChild<QWidget *>(u"tablepanel2"_s));
        panelName = panel->text(QAccessible::Name);
        role = panel->role();
        description = accessibleOf(&dialog)->text(QAccessible::Description);
        dialog.close();
    };
    table.form.menuwinnClick();
    QCOMPARE(panelName, spokenName);
    QCOMPARE(role, QAccessible::StaticText);
    // A single argument is filled in, so a %3 within the name stays as it is in the expected text
    // too.
    QCOMPARE(description, u"Best five. 1. %1, 120. 2. Bob, 90"_s.arg(spokenName));
}

void AccessibilityTest::theVictoryGreetingReadsItsCaptionWholeAndItsLines() {
    SeamFixture seams;
    TFormVict dialog;
    QString name, upper, lower;
    QAccessible::Role lowerRole{};
    seams.onModal = [&](QDialog &shown) {
        // The caption has typed its first letter only.
        dialog.Timer1Timer();
        QCOMPARE(shown.windowTitle(), u"C"_s);
        name = accessibleOf(&shown)->text(QAccessible::Name);
        upper = accessibleOf(shown.findChild<QWidget *>(u"RxLabel1"_s))->text(QAccessible::Name);
        QAccessibleInterface *line = accessibleOf(shown.findChild<QWidget *>(u"RxLabel3"_s));
        lower = line->text(QAccessible::Name);
        lowerRole = line->role();
        shown.close();
    };
    dialog.pokaz(2, 1, QRect(100, 100, 600, 400));
    QCOMPARE(name, u"Congratulation!"_s);
    // The upper line keeps the designed text until a pack is put on the windows.
    QCOMPARE(upper, u"Поздравляю!"_s);
    QCOMPARE(lower, u"Your result one of best!"_s);
    QCOMPARE(lowerRole, QAccessible::StaticText);
}

void AccessibilityTest::theNameBoxIsNamedByTheCaptionAboveIt_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("Russian") << 1 << u"Введите Ваше имя"_s;
    QTest::newRow("English") << 2 << u"Enter your name"_s;
}

void AccessibilityTest::theNameBoxIsNamedByTheCaptionAboveIt() {
    QFETCH(int, language);
    QFETCH(QString, name);
    PlayTable table;
    // The language is set before the texts are loaded again, and both come before the new game
    // opens the box, so the caption above it is in the language of the row.
    table.settings.Language = static_cast<std::uint8_t>(language);
    table.form.loadmyres();
    // Stays empty if the box never opens, so the comparison fails then as well.
    QString heard;
    table.seams.onModal = [&](QDialog &dialog) {
        heard = accessibleOf(dialog.findChild<QLineEdit *>(u"Edit1"_s))->text(QAccessible::Name);
        dialog.close();
    };
    table.newGame();
    QCOMPARE(heard, name);
}

void AccessibilityTest::eachCardBackIsANamedChoiceAndTheChosenOneIsChecked() {
    PlayTable table;
    table.settings.Deck = 5;
    QList<QAccessibleInterface *> backs;
    table.seams.onModal = [&](QDialog &dialog) {
        for (int k = 1; k <= backCount; ++k) {
            QAccessibleInterface *back =
                accessibleOf(dialog.findChild<QWidget *>(u"rubimage"_s + QString::number(k)));
            QCOMPARE(back->text(QAccessible::Name), u"Card back %1"_s.arg(k));
            QCOMPARE(back->role(), QAccessible::RadioButton);
            QVERIFY(back->state().focusable && back->state().checkable);
            // The flags of the state are bit fields, so this one is made a bool before it is
            // compared with another. Of all the backs only number 5 may be checked.
            QCOMPARE(bool(back->state().checked), k == 5);
            // The OK button has the focus as the chooser opens.
            QVERIFY(!back->state().focused);
        }
        dialog.close();
    };
    child<QAction>(table.form, "menudeck")->trigger();
}

void AccessibilityTest::theArrowsMoveTheChosenBackAndTellIt_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("told");
    // Six backs stand in a row: Right from 6 goes round to 1 and not on to 7, and Down from 2 goes
    // to 2 + 6 = 8, from where Left reaches 7.
    QTest::newRow("right") << 1 << QList<int>{Qt::Key_Right} << QList<int>{2};
    QTest::newRow("right round the row") << 6 << QList<int>{Qt::Key_Right} << QList<int>{1};
    QTest::newRow("down, then left")
        << 2 << QList<int>{Qt::Key_Down, Qt::Key_Left} << QList<int>{8, 7};
    // A key that is no arrow tells nothing and leaves the choice at 3, with the focus still off
    // the backs.
    QTest::newRow("a key that is no arrow") << 3 << QList<int>{Qt::Key_A} << QList<int>{};
}

void AccessibilityTest::theArrowsMoveTheChosenBackAndTellIt() {
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, told);
    PlayTable table;
    table.settings.Deck = start;
    QList<int> announced;
    int focusedBack = 0, checkedBack = 0;
    table.seams.onModal = [&](QDialog &dialog) {
        // Drops what was announced while the chooser opened, so the list holds only what the keys
        // bring about.
        table.seams.focusAnnounced.clear();
        for (const int key : keys)
            QTest::keyClick(dialog.focusWidget(), Qt::Key(key));
        // The tag of a picture is the number of its back, which is what the rows list.
        for (QObject *control : std::as_const(table.seams.focusAnnounced))
            announced << qobject_cast<platform::TImage *>(control)->tag();
        for (int k = 1; k <= backCount; ++k) {
            QWidget *back = dialog.findChild<QWidget *>(u"rubimage"_s + QString::number(k));
            if (accessibleOf(back)->state().focused)
                focusedBack = k;
            if (accessibleOf(back)->state().checked)
                checkedBack = k;
        }
        dialog.close();
    };
    child<QAction>(table.form, "menudeck")->trigger();
    QCOMPARE(announced, told);
    // Before the first arrow no back has the focus, only a check mark. After it, the focused back
    // and the checked one are the same, the last one told.
    QCOMPARE(focusedBack, told.isEmpty() ? 0 : told.last());
    QCOMPARE(checkedBack, told.isEmpty() ? start : told.last());
}

void AccessibilityTest::aButtonTakingTheFocusTakesItFromTheChosenBack() {
    PlayTable table;
    // Both start as the opposite of what is expected, so a chooser that never opens fails the
    // test.
    bool backFocusedAfterArrow = false, backFocusedAfterTab = true;
    table.seams.onModal = [&](QDialog &dialog) {
        // Keyboard focus counts only in the active window, so the test waits until the chooser is
        // active before it reads any focus.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget *second = dialog.findChild<QWidget *>(u"rubimage2"_s);
        // Right reaches back 2 only from back 1, so this counts on the first back being the chosen
        // one in a new table.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Right);
        backFocusedAfterArrow = accessibleOf(second)->state().focused;
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        backFocusedAfterTab = accessibleOf(second)->state().focused;
        dialog.close();
    };
    child<QAction>(table.form, "menudeck")->trigger();
    QVERIFY(backFocusedAfterArrow);
    QVERIFY(!backFocusedAfterTab);
}

void AccessibilityTest::eachStatisticsValueIsLabelledByItsRowAndTakesTheTabKey() {
    PlayTable table;
    // The mark in the player's name is expected to be read as a space, which is why the label says
    // the name with a space at its end.
    table.alter([](TGameState &game) { game.gamer = u"Ann\u202E"_s; });
    QStringList labels, chain;
    QString player;
    table.seams.onModal = [&](QDialog &dialog) {
        // The lists are joined into one, so a value with no label or with two would shift the rest
        // and fail the comparison.
        for (const char *value : {"LabelPlayer", "LabelStat0", "LabelStat6"})
            labels << labelsOf(child<QLabel>(dialog, value));
        player = accessibleOf(child<QLabel>(dialog, "LabelPlayer"))->text(QAccessible::Name);
        chain = tabChain(dialog);
        dialog.close();
    };
    child<QAction>(table.form, "menustats")->trigger();
    QCOMPARE(labels, (QStringList{u"Player:"_s, u"Deals played"_s, u"Hints taken"_s}));
    QCOMPARE(player, u"Ann "_s);
    // From the default button, the player's name and every value in the order they are read.
    QStringList expected{u"ButtonClose"_s, u"LabelPlayer"_s};
    // The number of rows is taken from the chain itself, less the three stops that are no rows:
    // the close button, the player's name and the reset button. The order is therefore checked
    // without fixing how many values there are, and the last check makes sure that the chain gets
    // as far as row 6.
    for (int row = 0; row < int(chain.size()) - 3; ++row)
        expected << u"LabelStat%1"_s.arg(row);
    expected << u"ButtonReset"_s;
    QCOMPARE(chain, expected);
    QVERIFY(chain.contains(u"LabelStat6"_s));
}

void AccessibilityTest::theLanguageDialogStartsOnTheChoiceAndTabsFromItToOk_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("startItem");
    // Languages count from 1 and items from 0, so English, language 2, is item 1. With no language
    // chosen the focus starts on the first item.
    QTest::newRow("English chosen") << 2 << 1;
    QTest::newRow("none chosen yet") << 0 << 0;
}

void AccessibilityTest::theLanguageDialogStartsOnTheChoiceAndTabsFromItToOk() {
    QFETCH(int, language);
    QFETCH(int, startItem);
    SeamFixture seams;
    QWidget *started = nullptr;
    QStringList chain;
    QString groupName;
    QRadioButton *expected = nullptr;
    seams.onModal = [&](QDialog &dialog) {
        // Read before any key is pressed, since walking the chain moves the focus.
        started = dialog.focusWidget();
        expected = dialog.findChild<TRadioGroup *>(u"RadioGroup1"_s)->item(startItem);
        groupName =
            accessibleOf(dialog.findChild<QWidget *>(u"RadioGroup1"_s))->text(QAccessible::Name);
        // The choices have no object name and are listed here as "item".
        for (const QString &control : tabChain(dialog))
            chain << (control.isEmpty() ? u"item"_s : control);
        dialog.close();
    };
    TFormSelLang dialog;
    int chosen = -1;
    dialog.pokaz(language, chosen);
    QCOMPARE(started, expected);
    // The whole group is one stop for Tab: the next one is OK and not the next language.
    QCOMPARE(chain, (QStringList{u"item"_s, u"BtnOK"_s}));
    QVERIFY(groupName.contains(u"Select language"_s));
}

void AccessibilityTest::theArrowsWalkTheLanguagesInTheirOrder_data() {
    // The six packs lie in two columns: Russian and English, German and French, Spanish and
    // Ukrainian. `path` is the item each key reaches.
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("path");
    // Down and Right go to the next item, Up and Left to the one before, however the items are
    // laid out: from English, item 1, Down reaches item 2.
    QTest::newRow("Down from English, along its row")
        << 2 << QList<int>{Qt::Key_Down} << QList<int>{2};
    QTest::newRow("Right from Russian") << 1 << QList<int>{Qt::Key_Right} << QList<int>{1};
    QTest::newRow("Up from English") << 2 << QList<int>{Qt::Key_Up} << QList<int>{0};
    QTest::newRow("Down from the last, round to the first")
        << 6 << QList<int>{Qt::Key_Down} << QList<int>{0};
    QTest::newRow("Left from the first, round to the last")
        << 1 << QList<int>{Qt::Key_Left} << QList<int>{5};
    // Six steps from item 0 pass every language once and end on item 0 again.
    QTest::newRow("every language, once round")
        << 1 << QList<int>(6, Qt::Key_Down) << QList<int>{1, 2, 3, 4, 5, 0};
    QTest::newRow("a key that is no arrow") << 2 << QList<int>{Qt::Key_A} << QList<int>{1};
}

// A player who hears the choices one by one reaches each with the arrows, in the order the
// dialog lists them; the one reached is the one chosen.
void AccessibilityTest::theArrowsWalkTheLanguagesInTheirOrder() {
    QFETCH(int, language);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, path);
    SeamFixture seams;
    QList<int> walked;
    seams.onModal = [&](QDialog &dialog) {
        auto *group = dialog.findChild<TRadioGroup *>(u"RadioGroup1"_s);
        for (int key : keys) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key(key));
            int at = 0;
            // Finds the item that has the focus. If the focus has left the group, the search ends
            // at the count, which no row expects.
            while (at < group->count() && group->item(at) != dialog.focusWidget())
                ++at;
            walked << at;
        }
        // Return accepts the dialog, and only then is `chosen` set from the item reached.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    };
    TFormSelLang dialog;
    int chosen = -1;
    dialog.pokaz(language, chosen);
    QCOMPARE(walked, path);
    // From item to language number: a walk that ends on item 5 chooses language 6.
    QCOMPARE(chosen, path.last() + 1);
}

void AccessibilityTest::theRemovalButtonTakesTheTabKeyOnlyOnceTheWindowShowsIt() {
    PlayTable table;
    QStringList before, after;
    table.seams.onModal = [&](QDialog &dialog) {
        // A fixed starting point, so the first chain does not depend on which control has the
        // focus when the dialog opens.
        dialog.findChild<QWidget *>(u"CheckCur"_s)->setFocus();
        before = tabChain(dialog);
        // The button is brought out in two steps, the second tab and then a click there. The
        // second chain starts from wherever that click leaves the focus.
        dialog.findChild<QTabBar *>(u"TabSet1"_s)->setCurrentIndex(1);
        QTest::mouseClick(dialog.findChild<QWidget *>(u"BtnDop"_s), Qt::LeftButton);
        after = tabChain(dialog);
        dialog.close();
    };
    child<QAction>(table.form, "menuopt")->trigger();
    QVERIFY(!before.contains(u"BtnUninst"_s));
    QVERIFY(after.contains(u"BtnUninst"_s));
}

void AccessibilityTest::theAnnouncerSaysEachInputsPartsTogether_data() {
    // Each inner list holds the parts of one input, and `said` has one entry for each input that
    // had something to say.
    QTest::addColumn<QList<QStringList>>("inputs");
    QTest::addColumn<QStringList>("said");
    using Inputs = QList<QStringList>;
    QTest::newRow("one part") << Inputs{{u"Pause"_s}} << QStringList{u"Pause"_s};
    QTest::newRow("a move's parts, in order")
        << Inputs{{u"Waste: Ten of spades"_s, u"Score: $ 12"_s, u"Turned face up: Ace of hearts"_s}}
        << QStringList{u"Waste: Ten of spades. Score: $ 12. Turned face up: Ace of hearts"_s};
    QTest::newRow("empty parts are left out")
        << Inputs{{QString(), u"Deal over"_s}} << QStringList{u"Deal over"_s};
    // An input without any part must not bring an empty notification.
    QTest::newRow("nothing to say") << Inputs{{}} << QStringList{};
    // Two inputs with the same result are two events for the player, so the second must not be
    // dropped as a repeat.
    QTest::newRow("the same again, said again")
        << Inputs{{u"Stock, empty"_s}, {u"Stock, empty"_s}}
        << QStringList{u"Stock, empty"_s, u"Stock, empty"_s};
}

void AccessibilityTest::theAnnouncerSaysEachInputsPartsTogether() {
    QFETCH(QList<QStringList>, inputs);
    QFETCH(QStringList, said);
    // Stands before the announcer, so what it says is recorded and never reaches the real
    // accessibility bridge.
    SeamFixture seams;
    QWidget home;
    platform::TAnnouncer announcer(&home);
    for (const QStringList &input : inputs) {
        // The count is taken before the parts are given, so the check below shows that saying them
        // does not speak yet. The announcer speaks only when the event loop runs, which is where
        // it joins them.
        const qsizetype before = seams.spoken.size();
        for (const QString &part : input)
            announcer.say(part);
        // Said once the input has been handled, not part by part.
        QCOMPARE(seams.spoken.size(), before);
        QCoreApplication::processEvents();
    }
    QCOMPARE(seams.spoken, said);
}

void AccessibilityTest::theAnnouncerIsANotificationTheScreenNeverShows() {
    SeamFixture seams;
    QWidget home;
    // The parent is shown on purpose: a child of a hidden window is never visible, and the last
    // check would then prove nothing.
    home.show();
    platform::TAnnouncer announcer(&home);
    announcer.say(u"Pause"_s);
    QCoreApplication::processEvents();
    QAccessibleInterface *voice = accessibleOf(announcer.voice());
    QCOMPARE(voice->role(), QAccessible::Notification);
    QCOMPARE(voice->text(QAccessible::Name), u"Pause"_s);
    QCOMPARE(voice->parent()->object(), &home);
    QVERIFY(!announcer.voice()->isVisible());
}

void AccessibilityTest::aMessageBoxSpeaksANameInItsTextWithoutItsIsolatingMarks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    // shownName puts marks round the name that keep its direction from touching the text about it.
    // The expected speech is the same sentence without them.
    QTest::newRow("a question about a player")
        << u"Reset the statistics of %1?"_s.arg(platform::shownName(u"Anna"_s))
        << u"Reset the statistics of Anna?"_s;
    QTest::newRow("a name that turns the text round")
        << u"Reset %1?"_s.arg(platform::shownName(u"Al\u202Eice"_s)) << u"Reset Al ice?"_s;
    QTest::newRow("no name") << u"The statistics could not be saved."_s
                             << u"The statistics could not be saved."_s;
}

// The box's text label is what a screen reader reads of the box: it says the name plainly,
// while the screen still shows it isolated.
void AccessibilityTest::aMessageBoxSpeaksANameInItsTextWithoutItsIsolatingMarks() {
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    const auto box =
        platform::makeMessageBox({text, u"Statistics"_s, platform::MsgButtons::YesNo,
                                  platform::MsgIcon::Question, platform::MsgResult::No},
                                 nullptr);
    QStringList read;
    QAccessibleInterface *dialog = accessibleOf(box.get());
    // The box can hold more than one static text, so all of them are collected and the sentence
    // has to be among them. The failure message lists what was read.
    for (int i = 0; i < dialog->childCount(); ++i)
        if (dialog->child(i)->role() == QAccessible::StaticText)
            read << dialog->child(i)->text(QAccessible::Name);
    QVERIFY2(read.contains(spoken), qPrintable(read.join(u" | "_s)));
    // Only the spoken name is cleaned; the text on the screen keeps its marks.
    QCOMPARE(box->text(), text);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

void AccessibilityTest::aMenuOpenedByItsAccessKeyOutlastsTheLateAltOfThatKey_data() {
    // `heldBack` puts a reader's bridge between the window system and the program, and `altAgain`
    // presses Alt once more after the menu has opened. Only the second decides the outcome: with
    // or without the bridge, the menu stays open unless Alt is pressed anew.
    QTest::addColumn<bool>("heldBack");
    QTest::addColumn<bool>("altAgain");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("Alt+G, in time") << false << false << true;
    QTest::newRow("Alt+G, in time, then Alt") << false << true << false;
    QTest::newRow("Alt+G, handed back late") << true << false << true;
    QTest::newRow("Alt+G, then Alt, handed back late") << true << true << false;
}

// Alt+G opens the Game menu, as the window system brings it: the Alt press, G with Alt held,
// the releases. A reader's bridge hands the keys back after the access key has acted, the menu
// already open; only an Alt pressed anew closes it, as it does without a reader.
void AccessibilityTest::aMenuOpenedByItsAccessKeyOutlastsTheLateAltOfThatKey() {
    QFETCH(bool, heldBack);
    QFETCH(bool, altAgain);
    QFETCH(bool, staysOpen);
    PlayTable table;
    table.newGame();
    QVERIFY(QTest::qWaitForWindowActive(&table.form));
    // The keys are typed at the native window and not at a widget, so they enter as the window
    // system brings them and take the way on which the access key is matched.
    QWindow *window = table.form.windowHandle();
    auto *menu = table.form.findChild<QMenu *>(u"N12"_s);
    // The filter works as long as the object exists, so it is made only in the rows that hold keys
    // back. Declared after the table, it is gone before the table is.
    std::optional<HeldKeys> bridge;
    if (heldBack)
        bridge.emplace();

    // Pressed and released around G, as a player types it.
    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    // Holds in the rows with the bridge too: the access key has acted although the key events
    // themselves are still held.
    QVERIFY(menu->isVisible());
    if (altAgain)
        QTest::keyClick(window, Qt::Key_Alt);
    // Now the held keys arrive with the menu open, first the Alt that belongs to Alt+G. That one
    // must not close the menu.
    if (bridge)
        bridge->handBack();
    // The rows without a bridge have not run the event loop since the last key, so whatever still
    // waits there is dealt with before the menu is looked at.
    QCoreApplication::processEvents();
    QCOMPARE(menu->isVisible(), staysOpen);
}
