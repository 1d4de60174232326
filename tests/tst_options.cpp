/*
 * Drives the options dialog from the main window's menu with synthetic clicks and keys, then
 * checks what reached the game state, the card cursors, the window texts, the message boxes and
 * the help calls. Tests build their own PlayTable, prepare its settings, and pass openOptions a
 * callback that plays the user inside the dialog. That callback runs from the seams.onModal hook
 * while the dialog is up, so sizes, positions and check marks have to be read there, and the
 * outcome is compared after openOptions returns. The seams object also records messages, modal
 * dialogs and help calls, and those lists must be cleared before the part of a test that counts
 * them.
 */
#include "support/controls.h"
#include "support/play.h"
#include "support/settings.h"

#include "platform/widgets/picture.h"
#include "settings/selectlng.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>

using namespace Qt::StringLiterals;

using platform::MsgResult;

namespace {

// Looks a control up by object name at any depth below the dialog. The name must exist with a type
// that casts to Control, which the assertion insists on. The reference points at a child the
// dialog owns, so it must not be kept past the callback.
template <typename Control> Control &in(QDialog &dialog, const QString &name) {
    auto *control = dialog.findChild<Control *>(name);
    Q_ASSERT(control);
    return *control;
}

void click(QDialog &dialog, const QString &button) {
    QTest::mouseClick(&in<QPushButton>(dialog, button), Qt::LeftButton);
}

// Clicks the middle of the tab's own rectangle instead of setting the index, so the page changes
// through the same signals a user's click would raise. Tab 0 belongs to gamepage and tab 1 to
// optpage.
void showTab(QDialog &dialog, int tab) {
    QTabBar &tabs = in<QTabBar>(dialog, u"TabSet1"_s);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
}

// Leaves the options dialog the way a player would, named as in the outcome rule.
void closeBy(QDialog &dialog, const QString &way) {
    // Words not listed here, "close box" among them, fall through to the last branch and close the
    // window itself. A misspelt word would therefore act as the close box without any complaint.
    if (way == u"OK"_s)
        click(dialog, u"BitBtn1"_s);
    else if (way == u"Enter"_s)
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (way == u"Cancel"_s)
        click(dialog, u"BitBtn3"_s);
    else if (way == u"Escape"_s)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (way == u"language"_s) {
        // The language button stands on the second page, so that page has to be brought up before
        // the click.
        showTab(dialog, 1);
        click(dialog, u"BitBtn4"_s);
    } else if (way == u"removal"_s) {
        // The order matters: the page with BtnDop comes first, and BtnUninst lies outside the
        // dialog's area until BtnDop has made the dialog grow.
        showTab(dialog, 1);
        click(dialog, u"BtnDop"_s);
        click(dialog, u"BtnUninst"_s);
    } else
        dialog.close();
}

// Opens the options dialog through the menu; `act` plays the player's part in it.
void openOptions(PlayTable &table, const std::function<void(QDialog &)> &act) {
    // The hook stays installed after this function returns, until something replaces it, so it
    // holds its own copy of `act`. Modal dialogs other than the options are closed at once; that
    // is how the language dialog goes away without a choice when a test leaves by "language".
    table.seams.onModal = [act](QDialog &dialog) {
        if (QString::fromLatin1(dialog.metaObject()->className()) == u"TFormOptions"_s) {
            // An active window moves its focus as a player's would, and with it the default
            // button.
            dialog.activateWindow();
            // A failure here returns from the hook alone, so `act` never plays in a window that
            // lacks the focus.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            act(dialog);
        } else
            dialog.close();
    };
    // The menu action is looked up and triggered directly. Callers read variables their callbacks
    // captured by reference right after this line, so the showing has to be over when trigger()
    // returns.
    child<QAction>(table.form, "menuopt")->trigger();
}

// A click flips the box from whatever state the dialog opened with, so the result depends on the
// current setting. The boxes used in these tests are reached without changing the page, so call
// this before showTab(dialog, 1).
void toggle(QDialog &dialog, const QString &box) {
    QTest::mouseClick(&in<QCheckBox>(dialog, box), Qt::LeftButton);
}

// Drawing from the stock after the deal puts a card on the waste, which gives the tests cards in
// every state they compare. The list of shown dialogs is emptied last so that nothing from the
// deal counts in later checks.
void dealAndDraw(PlayTable &table) {
    table.newGame();
    table.clickStock();
    table.seams.modalShown.clear();
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is not a test
// itself: it fills the table of rows with which its namesake is run, once for each row.
class OptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void okWithoutChangesAppliesTheSettingsAgain();
    void theCardCursorFollowsTheOptionAndCoveredCardsKeepTheirs();
    void theCursorOptionBeforeTheFirstDealOnlySetsTheCursorToCome();
    void withoutTheContextMenuOptionRightClickOpensNothing();
    void cancelDiscardsChangesAndTheNextShowingShowsTheSettings();
    void theOutcomeFollowsTheClosingAndThePreviousOne_data();
    void theOutcomeFollowsTheClosingAndThePreviousOne();
    void escapeOnTheSecondPageDoesNothing();
    void theTabSetSwitchesThePages();
    void removalGrowsTheDialogAndKeepsItOnTheScreen_data();
    void removalGrowsTheDialogAndKeepsItOnTheScreen();
    void removalAnsweredNoRemovesNothingAndTakesTheSettings();
    void theLanguageButtonPutsTheNewTextsOnEveryWindow();
    void theDialogStaysInsideTheScreenNearItsTopLeftCorner();
    void helpOpensTheTopicOfTheFocusedControl_data();
    void helpOpensTheTopicOfTheFocusedControl();
};

void OptionsTest::okWithoutChangesAppliesTheSettingsAgain() {
    PlayTable table;
    table.settings.ShowPopUp = true;
    dealAndDraw(table);
    const int stockCard = table.topStockControl();
    // Three things that follow from the settings are put out of step by hand: the cursor of one
    // card, the context menu policy and cardcursor. OK with no box touched must set them right
    // again, which fails if the dialog applies only what was changed.
    cardControl(table.form, stockCard)->setCursorNumber(0);
    table.form.setContextMenuPolicy(Qt::NoContextMenu);
    table.settings.cardcursor = 0;
    // A copy by value, taken after the disturbance. It already holds cardcursor 0, which is why
    // that field is compared with handCursor below and not with the copy.
    const TGameState before = table.game;
    openOptions(table, [](QDialog &dialog) { closeBy(dialog, u"OK"_s); });
    QCOMPARE(table.game.Cursor, before.Cursor);
    QCOMPARE(table.game.NewCards, before.NewCards);
    QCOMPARE(table.game.ShowPopUp, before.ShowPopUp);
    QCOMPARE(table.game.ShowDialog, before.ShowDialog);
    QCOMPARE(table.game.cardcursor, handCursor);
    QCOMPARE(table.form.table().cardimage(stockCard)->cursorNumber(), int(handCursor));
    QCOMPARE(table.form.contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(table.seams.messages.isEmpty());
}

void OptionsTest::theCardCursorFollowsTheOptionAndCoveredCardsKeepTheirs() {
    PlayTable table;
    dealAndDraw(table);
    // The option is on at the start, so this first toggle switches it off and the second showing
    // switches it on again.
    openOptions(table, [](QDialog &dialog) {
        toggle(dialog, u"CheckCur"_s);
        closeBy(dialog, u"OK"_s);
    });
    QVERIFY(!table.game.Cursor);
    QCOMPARE(table.game.cardcursor, 0);
    // With the option off there is no exception: covered and open cards alike have cursor 0.
    for (int n = 1; n <= cardCount; ++n)
        QCOMPARE(table.form.table().cardimage(n)->cursorNumber(), 0);

    openOptions(table, [](QDialog &dialog) {
        toggle(dialog, u"CheckCur"_s);
        closeBy(dialog, u"OK"_s);
    });
    QVERIFY(table.game.Cursor);
    QCOMPARE(table.game.cardcursor, handCursor);
    // The states met are collected to prove that the deal held all four of them. Without that
    // check the loop could pass without ever having tried a covered card, or an open one.
    QSet<int> states;
    for (int n = 1; n <= cardCount; ++n) {
        const int state = table.game.cardrec[n].state;
        states << state;
        QCOMPARE(table.form.table().cardimage(n)->cursorNumber(),
                 state == stateCovered ? 0 : int(handCursor));
    }
    QCOMPARE(states, QSet<int>({stateStock, stateWaste, stateCovered, stateFree}));
}

void OptionsTest::theCursorOptionBeforeTheFirstDealOnlySetsTheCursorToCome() {
    PlayTable table;
    openOptions(table, [](QDialog &dialog) {
        toggle(dialog, u"CheckCur"_s);
        closeBy(dialog, u"OK"_s);
    });
    QCOMPARE(table.game.cardcursor, 0);
    // No cards exist yet, so there is nothing whose cursor could be changed; the option can only
    // leave its mark in cardcursor. The deal that follows must then create the cards with cursor
    // 0.
    QVERIFY(!table.game.cardscreated);
    table.newGame();
    for (int n = 1; n <= cardCount; ++n)
        QCOMPARE(table.form.table().cardimage(n)->cursorNumber(), 0);
}

void OptionsTest::withoutTheContextMenuOptionRightClickOpensNothing() {
    PlayTable table;
    table.settings.ShowPopUp = true;
    // Brings the form in line with the setting before the dialog opens, so that the menu is really
    // enabled and the later silence is the work of the option.
    table.form.setpopup();
    dealAndDraw(table);
    openOptions(table, [](QDialog &dialog) {
        toggle(dialog, u"CheckShowMenu"_s);
        closeBy(dialog, u"OK"_s);
    });
    QVERIFY(!table.game.ShowPopUp);
    // The event carries the same point in local and in global coordinates, as a real right click
    // would. sendEvent returns only after delivery, so the menu's visibility can be checked
    // straight away.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(50, 50),
                                 table.form.mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(&table.form, &rightClick);
    QVERIFY(!child<QMenu>(table.form, "Popup1")->isVisible());
}

void OptionsTest::cancelDiscardsChangesAndTheNextShowingShowsTheSettings() {
    PlayTable table;
    table.settings.ShowPopUp = false;
    table.settings.NewCards = true;
    dealAndDraw(table);
    openOptions(table, [](QDialog &dialog) {
        for (const QString &box :
             {u"CheckCur"_s, u"CheckShowMenu"_s, u"CheckShowDialog"_s, u"Checkscore"_s})
            toggle(dialog, box);
        closeBy(dialog, u"Cancel"_s);
    });
    // The four settings keep their values from before the showing, although each box was flipped.
    QVERIFY(table.game.Cursor && !table.game.ShowPopUp && table.game.ShowDialog &&
            table.game.NewCards);
    QList<bool> shown;
    // The second showing must fill its boxes from the settings. If it kept the ticks of the
    // cancelled one, the list would read false, true, false, false instead of true, false, true,
    // true.
    openOptions(table, [&](QDialog &dialog) {
        for (const QString &box :
             {u"CheckCur"_s, u"CheckShowMenu"_s, u"CheckShowDialog"_s, u"Checkscore"_s})
            shown << in<QCheckBox>(dialog, box).isChecked();
        closeBy(dialog, u"close box"_s);
    });
    QCOMPARE(shown, QList<bool>({true, false, true, true}));
}

void OptionsTest::theOutcomeFollowsTheClosingAndThePreviousOne_data() {
    // The rule behind the rows: OK, Enter and removal take the changes, Cancel and Escape drop
    // them. The close box and the language button have no result of their own and repeat the last
    // one given, or drop the changes when there was none. In the row with "OK Cancel close box"
    // the last real result is Cancel, so a further close box still drops them.
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("removalAsked");
    QTest::addColumn<bool>("languageOffered");
    QTest::newRow("OK after Cancel") << "Cancel"
                                     << "OK" << true << false << false;
    QTest::newRow("Enter after Cancel") << "Cancel"
                                        << "Enter" << true << false << false;
    QTest::newRow("Cancel after OK") << "OK"
                                     << "Cancel" << false << false << false;
    QTest::newRow("Escape after OK") << "OK"
                                     << "Escape" << false << false << false;
    QTest::newRow("removal after Cancel") << "Cancel"
                                          << "removal" << true << true << false;
    QTest::newRow("close box first") << ""
                                     << "close box" << false << false << false;
    QTest::newRow("close box after OK") << "OK"
                                        << "close box" << true << false << false;
    QTest::newRow("close box after Cancel") << "Cancel"
                                            << "close box" << false << false << false;
    QTest::newRow("close box after removal") << "removal"
                                             << "close box" << true << false << false;
    QTest::newRow("close box after OK, Cancel, close box")
        << "OK Cancel close box"
        << "close box" << false << false << false;
    QTest::newRow("language first") << ""
                                    << "language" << false << false << true;
    QTest::newRow("language after OK") << "OK"
                                       << "language" << true << false << true;
    QTest::newRow("language after Cancel") << "Cancel"
                                           << "language" << false << false << true;
    QTest::newRow("language after removal") << "removal"
                                            << "language" << true << false << true;
}

void OptionsTest::theOutcomeFollowsTheClosingAndThePreviousOne() {
    QFETCH(QString, previous);
    QFETCH(QString, closing);
    PlayTable table;
    table.settings.ShowPopUp = false;
    table.form.setpopup();
    dealAndDraw(table);
    // Peels the earlier closings off the front of the text, passing the list once. "OK Cancel
    // close box" loses OK, then Cancel, then skips removal and ends empty after close box. Only
    // sequences in the order of this list can be written; "Cancel OK" would leave "OK" over, and
    // the check after the loop reports it.
    for (const QString &way : {u"OK"_s, u"Cancel"_s, u"removal"_s, u"close box"_s})
        if (previous.startsWith(way)) {
            openOptions(table, [way](QDialog &dialog) { closeBy(dialog, way); });
            previous = previous.mid(way.size()).trimmed();
        }
    QVERIFY2(previous.isEmpty(), qPrintable(previous));
    // An earlier removal has left its question in these lists; only the last showing may count.
    table.seams.messages.clear();
    table.seams.modalShown.clear();
    openOptions(table, [closing](QDialog &dialog) {
        // ShowPopUp starts off and the earlier showings touch no box, so it ends on exactly when
        // this one change was taken.
        toggle(dialog, u"CheckShowMenu"_s);
        closeBy(dialog, closing);
    });
    QTEST(table.game.ShowPopUp, "taken");
    QTEST(table.form.contextMenuPolicy() == Qt::CustomContextMenu, "taken");
    QTEST(!table.seams.messages.isEmpty(), "removalAsked");
    QTEST(table.seams.modalShown.contains(u"TFormSelLang"_s), "languageOffered");
    // The main window must survive whichever way the dialog was left, removal included.
    QVERIFY(table.form.isVisible());
}

void OptionsTest::escapeOnTheSecondPageDoesNothing() {
    PlayTable table;
    bool open = false;
    openOptions(table, [&](QDialog &dialog) {
        toggle(dialog, u"CheckShowDialog"_s);
        showTab(dialog, 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Read inside the callback, since Cancel closes the dialog right afterwards. Cancel also
        // drops the toggled box, which is why ShowDialog is still on at the end.
        open = dialog.isVisible();
        closeBy(dialog, u"Cancel"_s);
    });
    QVERIFY(open);
    QVERIFY(table.game.ShowDialog);
}

void OptionsTest::theTabSetSwitchesThePages() {
    PlayTable table;
    QStringList pages;
    openOptions(table, [&](QDialog &dialog) {
        QStackedWidget &notebook = in<QStackedWidget>(dialog, u"Noteopt"_s);
        pages << notebook.currentWidget()->objectName();
        showTab(dialog, 1);
        pages << notebook.currentWidget()->objectName();
        showTab(dialog, 0);
        pages << notebook.currentWidget()->objectName();
        // Leaves the dialog on the second page on purpose, so that the next showing has something
        // to reset.
        showTab(dialog, 1);
        closeBy(dialog, u"Cancel"_s);
    });
    // Every showing starts on the first page.
    openOptions(table, [&](QDialog &dialog) {
        pages << in<QStackedWidget>(dialog, u"Noteopt"_s).currentWidget()->objectName();
        // The page and the tab are two separate widgets and both have to go back to the first
        // position.
        pages << QString::number(in<QTabBar>(dialog, u"TabSet1"_s).currentIndex());
        closeBy(dialog, u"close box"_s);
    });
    QCOMPARE(pages,
             QStringList({u"gamepage"_s, u"optpage"_s, u"gamepage"_s, u"gamepage"_s, u"0"_s}));
}

void OptionsTest::removalGrowsTheDialogAndKeepsItOnTheScreen_data() {
    // BtnDop makes the dialog 32 pixels higher, from 185 to 217. The main window's top decides
    // whether that growth still fits: at 525 it just does, while 35 pixels further down it does
    // not and the dialog has to move.
    QTest::addColumn<int>("mainTop");
    QTest::addColumn<bool>("movedUp");
    // Centred over a main window 200 high, the dialog's top is a few pixels below the window's.
    QTest::newRow("room below") << 300 << false;
    QTest::newRow("bottom edge just inside") << 525 << false;
    QTest::newRow("bottom edge would leave the screen") << 560 << true;
}

void OptionsTest::removalGrowsTheDialogAndKeepsItOnTheScreen() {
    QFETCH(int, mainTop);
    QFETCH(bool, movedUp);
    PlayTable table;
    table.form.setOuterRect({300, mainTop, 400, 200});
    QList<int> heights;
    QPoint before, after;
    QSize outer;
    int bottomGap = 0;
    bool hiddenBefore = false, shownAfter = false;
    // True when the whole removal button lies within the dialog's client area. Being found by name
    // proves nothing here, as the button exists even while it is beyond the edge.
    auto uncovered = [](QDialog &dialog) {
        const QRect button = in<QPushButton>(dialog, u"BtnUninst"_s).geometry();
        return dialog.rect().contains(button);
    };
    openOptions(table, [&](QDialog &dialog) {
        heights << dialog.height();
        before = dialog.pos();
        outer = dialog.frameGeometry().size();
        hiddenBefore = !uncovered(dialog);
        showTab(dialog, 1);
        click(dialog, u"BtnDop"_s);
        heights << dialog.height();
        after = dialog.pos();
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1. On a screen 600
        // high, a frame whose bottom is 589 leaves 600 - 589 - 1 = 10 free rows.
        bottomGap = table.seams.screen.height() - dialog.frameGeometry().bottom() - 1;
        shownAfter = uncovered(dialog) && dialog.isVisible();
        closeBy(dialog, u"close box"_s);
    });
    QCOMPARE(heights, QList<int>({185, 217}));
    // Centred by its outer size, frame included, from the first showing on.
    QCOMPARE(before, QPoint(300 + (400 - outer.width()) / 2, mainTop + (200 - outer.height()) / 2));
    QVERIFY(hiddenBefore && shownAfter);
    QCOMPARE(after.x(), before.x());
    // A dialog that would cross the edge is moved up until 10 pixels are free below it; one that
    // fits must not move at all. The left edge stays put in both cases.
    if (movedUp)
        QCOMPARE(bottomGap, 10);
    else {
        QCOMPARE(after, before);
        QVERIFY(bottomGap >= 0);
    }

    // The growth lasts for one showing: the dialog opens again at its small height with the
    // removal button out of sight.
    openOptions(table, [&](QDialog &dialog) {
        heights = {dialog.height()};
        hiddenBefore = !uncovered(dialog);
        closeBy(dialog, u"close box"_s);
    });
    QCOMPARE(heights, QList<int>{185});
    QVERIFY(hiddenBefore);
}

void OptionsTest::removalAnsweredNoRemovesNothingAndTakesTheSettings() {
    PlayTable table;
    const QByteArray stored = "[Format]\nScore=1\n";
    writeStoreFile(table.seams, stored);
    table.settings.Language = 2;
    table.form.loadmyres();
    // Queues No as the answer to the question that removal asks.
    table.seams.answers = {MsgResult::No};
    openOptions(table, [](QDialog &dialog) {
        toggle(dialog, u"CheckShowDialog"_s);
        closeBy(dialog, u"removal"_s);
    });
    QCOMPARE(table.seams.messages.size(), 1);
    QCOMPARE(table.seams.messages[0].caption, table.form.packString(126));
    QCOMPARE(table.seams.messages[0].buttons, platform::MsgButtons::YesNo);
    // Compared byte for byte, so refusing the removal must neither delete nor rewrite the store.
    QCOMPARE(readStoreFile(table.seams), stored);
    QVERIFY(!table.game.uninstalled);
    QVERIFY(table.form.isVisible());
    // Leaving by removal takes the settings like OK does, even when the question is answered No,
    // so the toggled box has switched ShowDialog off.
    QVERIFY(!table.game.ShowDialog);
}

void OptionsTest::theLanguageButtonPutsTheNewTextsOnEveryWindow() {
    PlayTable table;
    table.settings.Language = 1;
    table.form.loadmyres();
    QCOMPARE(shownText(controlAt(u"FormOptions.TabSet1"_s)), u"Игра|Параметры"_s);
    // The language button repeats the result of the previous showing. This OK makes sure that the
    // change toggled below is taken.
    openOptions(table, [](QDialog &dialog) { closeBy(dialog, u"OK"_s); });
    bool takenBeforeChoice = false;
    // Installed directly, and the menu triggered by hand further down, because openOptions would
    // put in its own hook and close the language dialog without a choice.
    table.seams.onModal = [&](QDialog &dialog) {
        const QString kind = QString::fromLatin1(dialog.metaObject()->className());
        if (kind == u"TFormOptions"_s) {
            toggle(dialog, u"CheckShowDialog"_s);
            closeBy(dialog, u"language"_s);
        } else if (kind == u"TFormSelLang"_s) {
            // Noted while the language dialog is up and before a language is picked, which shows
            // that the options were applied first.
            takenBeforeChoice = !table.game.ShowDialog;
            // Radio items count from 0 and languages from 1, so item 1 gives Language 2.
            QTest::mouseClick(in<TRadioGroup>(dialog, u"RadioGroup1"_s).item(1), Qt::LeftButton);
            click(dialog, u"BtnOK"_s);
        }
    };
    child<QAction>(table.form, "menuopt")->trigger();
    QVERIFY(takenBeforeChoice);
    QCOMPARE(table.game.Language, 2);
    QCOMPARE(table.form.windowTitle(), u"Brenmoor"_s);
    QCOMPARE(table.program->Application.HelpFile, u"Brenmoor (eng).hlp"_s);
    // The options dialog is closed by now, and FormEnter was not opened by this test, yet their
    // texts must have changed too.
    QCOMPARE(shownText(controlAt(u"FormOptions"_s)), u"Options"_s);
    QCOMPARE(shownText(controlAt(u"FormOptions.TabSet1"_s)), u"Game|Parameters"_s);
    QCOMPARE(shownText(controlAt(u"FormOptions.CheckCur"_s)), u"Change cursor image"_s);
    QCOMPARE(shownText(controlAt(u"FormOptions.BitBtn4"_s)), u"Change language"_s);
    QCOMPARE(shownText(controlAt(u"FormOptions.BtnDop"_s)), u"Removal..."_s);
    QCOMPARE(shownText(controlAt(u"FormEnter"_s)), u"New player"_s);
}

void OptionsTest::theDialogStaysInsideTheScreenNearItsTopLeftCorner() {
    PlayTable table;
    // The window's centre is at (0, -20), so a dialog centred on it would start left of and above
    // the screen. Both coordinates are then raised to the margin of 10.
    table.form.setOuterRect({-150, -120, 300, 200});
    QPoint at;
    openOptions(table, [&](QDialog &dialog) {
        at = dialog.pos();
        closeBy(dialog, u"close box"_s);
    });
    QCOMPARE(at, QPoint(10, 10));
}

void OptionsTest::helpOpensTheTopicOfTheFocusedControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("topic");
    // Topics 101 and 102 go with the first and the second page, and 204 with the help button
    // itself. The tab set and BtnUninst answer with the dialog's own topic, 150, although
    // BtnUninst is only uncovered from the second page.
    QTest::newRow("check box of the first page") << "CheckCur" << 0 << 101;
    QTest::newRow("OK button") << "BitBtn1" << 0 << 101;
    QTest::newRow("help button") << "BitBtn2" << 0 << 204;
    QTest::newRow("language button") << "BitBtn4" << 1 << 102;
    QTest::newRow("removal page button") << "BtnDop" << 1 << 102;
    QTest::newRow("tab set") << "TabSet1" << 0 << 150;
    QTest::newRow("removal button") << "BtnUninst" << 1 << 150;
}

void OptionsTest::helpOpensTheTopicOfTheFocusedControl() {
    QFETCH(QString, control);
    QFETCH(int, tab);
    QFETCH(int, topic);
    PlayTable table;
    // The dialog's own topic comes from the pack.
    table.seams.extraStrings = {{2174, u"150"_s}};
    // The extra string has to be in place before loadmyres() reads the texts for this language.
    table.settings.Language = 2;
    table.form.loadmyres();
    openOptions(table, [&](QDialog &dialog) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        showTab(dialog, tab);
        // Grows the dialog first, so that the removal button is within view when it gets the
        // focus.
        if (control == u"BtnUninst"_s)
            click(dialog, u"BtnDop"_s);
        auto &focused = in<QWidget>(dialog, control);
        focused.setFocus();
        QTest::keyClick(&focused, Qt::Key_F1);
        closeBy(dialog, u"close box"_s);
    });
    QCOMPARE(table.seams.helps.size(), 1);
    QCOMPARE(table.seams.helps[0].file, u"Brenmoor (eng).hlp"_s);
    QCOMPARE(table.seams.helps[0].command, platform::HelpCommand::Context);
    QCOMPARE(table.seams.helps[0].data, topic);

    // Cleared so that the next count covers the button click alone. The click asks for the
    // button's own topic, the same one F1 gives on it.
    table.seams.helps.clear();
    openOptions(table, [](QDialog &dialog) {
        click(dialog, u"BitBtn2"_s);
        closeBy(dialog, u"close box"_s);
    });
    QCOMPARE(table.seams.helps.size(), 1);
    QCOMPARE(table.seams.helps[0].data, 204);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
