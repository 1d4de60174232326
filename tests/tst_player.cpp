/*
 * Drives the game's main form with Qt Test to check how the player's name is asked for and taken,
 * what the new-player and reset-score commands do to points, clock and deal, and which help F1
 * opens. Tests build a PlayTable, script it, then call newGame or trigger a menu action, and
 * compare the game state with the messages, dialogs and help calls the seams recorded. The
 * scripted answers and the onModal handler must be set before the trigger, because a dialog is
 * answered while the triggering call is still running. startPlaying shortens this for tests that
 * begin with a named player and a dealt game.
 */
#include "support/controls.h"
#include "support/play.h"
#include "support/settings.h"

#include "dialogs/Smena.h"
#include "platform/widgets/statusbar.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

using platform::MsgResult;

namespace {

// The dialog must hold a line edit named Edit1, because the found pointer is dereferenced
// directly. A handler that can meet other dialogs has to look at objectName first.
QLineEdit &nameBox(QDialog &dialog) {
    return *dialog.findChild<QLineEdit *>(u"Edit1"_s);
}

// Answers the name dialog as a player would: replaces the offered name and presses Enter.
std::function<void(QDialog &)> typeName(const QString &name) {
    // The name is captured by value: the handler is stored and runs later, when the argument of
    // typeName may no longer exist.
    return [name](QDialog &dialog) {
        QLineEdit &box = nameBox(dialog);
        box.selectAll();
        // The selection is deleted by its own key press because an empty name sends no further
        // characters, and the offered name would then stay in the box.
        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClicks(&box, name);
        QTest::keyClick(&box, Qt::Key_Return);
    };
}

// A run in the given language, the first deal laid out under the player's name.
void startPlaying(PlayTable &table, int language, const QString &player) {
    // The language goes in before loadmyres and before the deal, so that the texts compared later
    // appear in it.
    table.settings.Language = static_cast<std::uint8_t>(language);
    table.form.loadmyres();
    table.seams.onModal = typeName(player);
    table.newGame();
    // The name dialog of this first deal is dropped from the record, so a test can compare
    // modalShown with just the dialogs it causes itself.
    table.seams.modalShown.clear();
    // A dialog that the test does not script is closed at once, so the call that opened it can
    // return.
    table.seams.onModal = [](QDialog &dialog) { dialog.close(); };
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the rows for the slot of the same name, which then runs once per row.
class PlayerTest : public QObject {
    Q_OBJECT

  private slots:
    void theFirstDealAsksTheNameOnceBeforeTheCardsAreDealt();
    void theNameDialogIsCentredOverTheMainWindow();
    void newPlayerAnsweredNoLeavesNamePointsClockAndDeal();
    void newPlayerStartsFromZeroOffersTheOldNameAndDealsWithoutAQuestion();
    void theNewPlayerCommandAsksAndDealsByItsMoment_data();
    void theNewPlayerCommandAsksAndDealsByItsMoment();
    void theNameIsTakenExactlyAsTyped_data();
    void theNameIsTakenExactlyAsTyped();
    void theNameBoxCountsCharactersAsThePlayerSeesThem_data();
    void theNameBoxCountsCharactersAsThePlayerSeesThem();
    void everyWayOfClosingTheNameDialogTakesItsText_data();
    void everyWayOfClosingTheNameDialogTakesItsText();
    void escapeDoesNotCloseTheNameDialog();
    void resetScoreAnsweredNoChangesNothing();
    void resetScoreWithoutQuestionsDealsAgainWithoutPenalty();
    void resetScoreAnsweredYesAsksNothingMoreAndTakesNoPenalty();
    void helpKeyOpensTheHelpOfTheLanguageInForce_data();
    void helpKeyOpensTheHelpOfTheLanguageInForce();
};

// The handler copies what it sees into locals and the checks follow after newGame, because a
// failed check inside the lambda would leave only the lambda and not the test.
void PlayerTest::theFirstDealAsksTheNameOnceBeforeTheCardsAreDealt() {
    PlayTable table;
    table.settings.Language = 1;
    table.form.loadmyres();
    table.seams.modalShown.clear();
    // Starts as true so that the test also fails when no dialog appears and the handler never
    // runs.
    bool dealtBefore = true;
    QString title, selected;
    QWidget *focused = nullptr;
    table.seams.onModal = [&](QDialog &dialog) {
        dealtBefore = table.game.cardscreated;
        title = dialog.windowTitle();
        selected = nameBox(dialog).selectedText();
        focused = dialog.focusWidget();
        // Enter without typing accepts the offered name, which must then become the gamer.
        QTest::keyClick(&nameBox(dialog), Qt::Key_Return);
    };
    table.newGame();
    QVERIFY(!dealtBefore);
    QCOMPARE(title, u"Новый игрок"_s);
    QCOMPARE(selected, u"Скромный инкогнито"_s);
    // Compares pointers: the focus was on the edit box itself, so a player can type over the
    // selected name without a click.
    QCOMPARE(focused, controlAt<QLineEdit>(u"FormEnter.Edit1"_s));
    QCOMPARE(table.game.gamer, u"Скромный инкогнито"_s);
    QVERIFY(table.game.gameon && table.game.gamerasked);
    QCOMPARE(table.seams.modalShown, QList<QString>{u"TFormEnter"_s});
    QVERIFY(table.seams.messages.isEmpty());

    // The second deal must leave the list as it was, with one entry: a name already asked by a
    // deal is not asked again.
    table.newGame();
    QCOMPARE(table.seams.modalShown, QList<QString>{u"TFormEnter"_s});
}

void PlayerTest::theNameDialogIsCentredOverTheMainWindow() {
    PlayTable table;
    startPlaying(table, 2, u"Ann"_s);
    // With questions off the command goes straight to the name dialog, so no answer has to be
    // scripted.
    table.settings.ShowDialog = false;
    // The window reaches past the left edge of the screen: it spans x from -200 to 300, with its
    // middle at 50. The dialog is still expected with its left edge at 10.
    table.form.setOuterRect({-200, 5, 500, 400});
    QPoint shownAt;
    QSize outer;
    table.seams.onModal = [&](QDialog &dialog) {
        shownAt = dialog.pos();
        // The frame geometry includes title bar and borders, so the height used below is that of
        // the whole window and not of its client area.
        outer = dialog.frameGeometry().size();
        dialog.close();
    };
    child<QAction>(table.form, "menunewgamer")->trigger();
    // The top follows from the dialog's height: a dialog 200 high would stand at 5 + (400 - 200) /
    // 2 = 105.
    QCOMPARE(shownAt, QPoint(10, 5 + (400 - outer.height()) / 2));
}

// Answering No must stop the command before it touches anything, so the state is first moved away
// from that of a fresh deal and then checked piece by piece.
void PlayerTest::newPlayerAnsweredNoLeavesNamePointsClockAndDeal() {
    PlayTable table;
    startPlaying(table, 2, u"Ann"_s);
    table.clickStock();
    // 37 points and 12 on the clock differ from the zeros of a new player, so a reset that ran in
    // spite of the No would show.
    table.alter([&](TGameState &state) { state.points = 37; });
    table.alter([&](TGameState &state) { state.gametime = 12; });
    const QList<int> deal = dealtNumbers(table.game);
    table.seams.answers = {MsgResult::No};
    child<QAction>(table.form, "menunewgamer")->trigger();

    QCOMPARE(table.seams.messages.size(), 1);
    const platform::MessageRequest &question = table.seams.messages[0];
    QCOMPARE(question.text, u"You really want to start new game?"_s);
    QCOMPARE(question.caption, u"Game is not completed"_s);
    QCOMPARE(question.buttons, platform::MsgButtons::YesNo);
    QCOMPARE(question.defaultButton, MsgResult::Yes);
    QCOMPARE(question.icon, platform::MsgIcon::Question);
    // startPlaying emptied this list, so an empty list here proves that the name dialog did not
    // open after the No.
    QVERIFY(table.seams.modalShown.isEmpty());
    QCOMPARE(table.game.gamer, u"Ann"_s);
    QCOMPARE(table.game.points, 37);
    QCOMPARE(table.game.gametime, 12);
    // The clock must be running again once the question is answered, not merely hold the old time.
    QVERIFY(child<QTimer>(table.form, "TimerGame")->isActive());
    QCOMPARE(dealtNumbers(table.game), deal);
    // The one card drawn by clickStock is still missing from the stock; a new deal would have
    // filled it up again.
    QCOMPARE(table.game.stockcount, stockSize - 1);
}

// Follows the order of the command after a Yes: the old player's score is entered under the old
// name, points and clock are reset, the new name is asked, and the cards are dealt last.
void PlayerTest::newPlayerStartsFromZeroOffersTheOldNameAndDealsWithoutAQuestion() {
    PlayTable table;
    startPlaying(table, 2, u"Ann"_s);
    table.clickStock();
    table.alter([&](TGameState &state) { state.points = 37; });
    table.alter([&](TGameState &state) { state.gametime = 12; });
    // Puts the altered points and time on the status bar, so the zeros read in the handler come
    // from a reset and are not left over from the first deal.
    table.form.model().showscore();
    table.form.model().showtime();
    table.seams.answers = {MsgResult::Yes};
    // The time of day is changed before the second deal, whose cards must come out different from
    // the first.
    table.seams.time = QTime(13, 0);
    const QList<int> deal = dealtNumbers(table.game);
    QString offered, scoreShown, timeShown;
    bool clockRan = true;
    // 37 points enter the empty winners table: the greeting and the table come first.
    table.seams.onModal = [&](QDialog &dialog) {
        // The two dialogs of the winners table come before the name dialog. They are closed here
        // because nameBox may be used only on a dialog that has Edit1.
        if (dialog.objectName() != u"FormEnter"_s) {
            dialog.close();
            return;
        }
        // These values are read while the name dialog is open. They show that the reset and the
        // stopped clock come before the new name, whereas the old name is still the one offered.
        offered = nameBox(dialog).text();
        scoreShown = child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2);
        timeShown = child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0);
        clockRan = child<QTimer>(table.form, "TimerGame")->isActive();
        // typeName returns a handler, which is called at once on this dialog.
        typeName(u"Bob"_s)(dialog);
    };
    table.seams.modalShown.clear();
    child<QAction>(table.form, "menunewgamer")->trigger();

    QCOMPARE(table.seams.modalShown,
             (QList<QString>{u"TFormVict"_s, u"TFormwin"_s, u"TFormEnter"_s}));
    // The score was stored before Bob was typed, so it belongs to Ann.
    QCOMPARE(storedSection(table.seams.storeFile(), u"Winners"_s).value(u"Name1"_s), u"Ann"_s);
    QCOMPARE(offered, u"Ann"_s);
    QCOMPARE(scoreShown, u"$ 0"_s);
    QCOMPARE(timeShown, u"Time = 0"_s);
    QVERIFY(!clockRan);
    QCOMPARE(table.game.gamer, u"Bob"_s);
    // The one message is the question at the start. The deal that follows the name must not ask a
    // second time whether to leave the game.
    QCOMPARE(table.seams.messages.size(), 1);
    QVERIFY(dealtNumbers(table.game) != deal);
    QCOMPARE(table.game.stockcount, stockSize);
    QCOMPARE(table.game.wastecount, 0);
    QCOMPARE(table.game.points, 0);
    QVERIFY(table.game.gameon && child<QTimer>(table.form, "TimerGame")->isActive());
}

// The rows cross the moment of the command with the ShowDialog setting. A question is expected
// only when a deal is on the table and questions are on.
void PlayerTest::theNewPlayerCommandAsksAndDealsByItsMoment_data() {
    QTest::addColumn<bool>("dealFirst");
    QTest::addColumn<bool>("showDialog");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("during a deal") << true << true << 1 << true;
    QTest::newRow("during a deal, questions off") << true << false << 0 << true;
    // With no deal to leave, the command asks the name without a question and deals no cards.
    QTest::newRow("before the first deal") << false << true << 0 << false;
}

void PlayerTest::theNewPlayerCommandAsksAndDealsByItsMoment() {
    QFETCH(bool, dealFirst);
    QFETCH(bool, showDialog);
    QFETCH(int, questions);
    QFETCH(bool, dealt);
    PlayTable table;
    table.settings.ShowDialog = showDialog;
    if (dealFirst)
        startPlaying(table, 2, u"Ann"_s);
    // Needed for the row without a deal, where startPlaying has not emptied the list.
    table.seams.modalShown.clear();
    table.seams.answers = {MsgResult::Yes};
    table.seams.onModal = typeName(u"Bob"_s);
    child<QAction>(table.form, "menunewgamer")->trigger();
    QCOMPARE(table.seams.messages.size(), questions);
    QCOMPARE(table.seams.modalShown, QList<QString>{u"TFormEnter"_s});
    QCOMPARE(table.game.gamer, u"Bob"_s);
    // cardscreated and gameon share one expected value: the command either starts a game in full
    // or starts none.
    QCOMPARE(table.game.cardscreated, dealt);
    QCOMPARE(table.game.gameon, dealt);
    // A name given before the first deal does not set gamerasked. That flag decides whether the
    // next newGame asks.
    QCOMPARE(table.game.gamerasked, dealFirst);

    // Only a name asked by a deal counts: the first deal asks once more.
    table.seams.modalShown.clear();
    table.seams.onModal = typeName(u"Cy"_s);
    table.newGame();
    // After a deal no dialog opens and Bob stays. Without one, the dialog opens once more and Cy
    // replaces Bob.
    QCOMPARE(table.seams.modalShown.size(), dealFirst ? 0 : 1);
    QCOMPARE(table.game.gamer, dealFirst ? u"Bob"_s : u"Cy"_s);
}

void PlayerTest::theNameIsTakenExactlyAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // An empty name is accepted as it is; the offered name must not come back in its place.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks kept") << u"  Ann  "_s << u"  Ann  "_s;
    // The name is plain text: neither the tags nor the entity may be interpreted or stripped.
    QTest::newRow("markup kept") << u"<b>x</b> &amp;"_s << u"<b>x</b> &amp;"_s;
    // Of 35 typed letters the first 30 are kept and the last 5 are ignored.
    QTest::newRow("cut at 30") << QString(35, u'n') << QString(30, u'n');
}

void PlayerTest::theNameIsTakenExactlyAsTyped() {
    QFETCH(QString, typed);
    PlayTable table;
    table.seams.onModal = typeName(typed);
    table.newGame();
    // QTEST compares with the row's "name" column by itself, so that column needs no QFETCH.
    QTEST(table.game.gamer, "name");
}

void PlayerTest::theNameBoxCountsCharactersAsThePlayerSeesThem_data() {
    QTest::addColumn<QStringList>("keys"); // the text of each key pressed, in order
    QTest::addColumn<QString>("pasted");   // then put in at the cursor at once
    QTest::addColumn<QString>("name");
    // One list entry is one key press, so these fill the box to one short of the limit and to the
    // limit.
    const QStringList n29(29, u"n"_s), n30(30, u"n"_s);
    // The three samples differ in UTF-16 length: the face takes 2 units, the flag 4, and the
    // family 2 + 1 + 2 + 1 + 2 = 8. After 29 letters the family makes 37 units but still counts as
    // the 30th character, so a limit on units would cut it.
    const QString face = u"\U0001F600"_s, flag = u"\U0001F1F3\U0001F1F4"_s,
                  family = u"\U0001F469\u200D\U0001F469\u200D\U0001F467"_s;
    QTest::newRow("an emoji as the 30th character stays whole")
        << (n29 + QStringList{face}) << QString() << QString(29, u'n') + face;
    QTest::newRow("an emoji as the 31st is left out whole")
        << (n30 + QStringList{face}) << QString() << QString(30, u'n');
    QTest::newRow("a flag of two letters is one character")
        << (n29 + QStringList{flag}) << QString() << QString(29, u'n') + flag;
    QTest::newRow("a family joined of three is one character")
        << (n29 + QStringList{family}) << QString() << QString(29, u'n') + family;
    // The accent arrives as a key of its own when the box already holds 30 characters. It must
    // still join the e, while the x would be the 31st character and is refused.
    QTest::newRow("a letter and its accent are one character, the next is left out")
        << (n29 + QStringList{u"e"_s, u"\u0301"_s, u"x"_s}) << QString()
        << QString(29, u'n') + u"e\u0301"_s;
    // 28 letters leave room for two characters, so two of the three faces go in and the third is
    // dropped whole.
    QTest::newRow("a paste keeps what fits, whole")
        << QStringList(28, u"n"_s) << face + face + face << QString(28, u'n') + face + face;
    QTest::newRow("a paste into a full box takes nothing")
        << n30 << face + u"abc"_s << QString(30, u'n');
}

// Thirty characters, each as the player sees it, however many UTF-16 units it takes: no key
// and no paste cuts one in half, which would leave the player under a name of broken text.
void PlayerTest::theNameBoxCountsCharactersAsThePlayerSeesThem() {
    QFETCH(QStringList, keys);
    QFETCH(QString, pasted);
    PlayTable table;
    table.seams.onModal = [&](QDialog &dialog) {
        QLineEdit &box = nameBox(dialog);
        // The offered name is removed first, as it would use up part of the 30 characters.
        box.clear();
        // Each event carries its text directly, because an emoji or a lone accent has no key code
        // that keyClick could send.
        for (const QString &key : keys)
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, key, Qt::NoModifier);
        // Inserts the whole text at the cursor in one step, as a paste does. For rows without a
        // paste the string is empty and the box stays as it is.
        box.insert(pasted);
        QTest::keyClick(&box, Qt::Key_Return);
    };
    table.newGame();
    QTEST(table.game.gamer, "name");
}

void PlayerTest::everyWayOfClosingTheNameDialogTakesItsText_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Enter in the edit box") << u"edit Enter"_s;
    QTest::newRow("keypad Enter in the edit box") << u"edit keypad"_s;
    QTest::newRow("Ctrl+Alt+Shift+Enter in the edit box") << u"edit modifiers"_s;
    // Here the key goes to the dialog itself and not to the box, so the dialog has to react
    // without the help of the edit control.
    QTest::newRow("Enter to the window") << u"window Enter"_s;
    QTest::newRow("Shift+Enter to the window") << u"window modifiers"_s;
    QTest::newRow("OK button") << u"button"_s;
    QTest::newRow("close box") << u"close box"_s;
}

void PlayerTest::everyWayOfClosingTheNameDialogTakesItsText() {
    QFETCH(QString, way);
    PlayTable table;
    bool closed = false;
    table.seams.onModal = [&](QDialog &dialog) {
        QLineEdit &box = nameBox(dialog);
        // The text is set directly; this test is about closing, and the typing is covered by
        // others.
        box.setText(u"Dee"_s);
        if (way == u"edit Enter"_s)
            QTest::keyClick(&box, Qt::Key_Return);
        else if (way == u"edit keypad"_s)
            QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
        else if (way == u"edit modifiers"_s)
            QTest::keyClick(&box, Qt::Key_Return,
                            Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        else if (way == u"window Enter"_s)
            QTest::keyClick(&dialog, Qt::Key_Return);
        else if (way == u"window modifiers"_s)
            QTest::keyClick(&dialog, Qt::Key_Return, Qt::ShiftModifier);
        else if (way == u"button"_s)
            QTest::mouseClick(dialog.findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
        else
            dialog.close();
        // Read before the handler returns, so it is the key, the click or the close that must have
        // hidden the dialog, not something that happens after the modal call.
        closed = !dialog.isVisible();
    };
    table.newGame();
    QVERIFY(closed);
    QCOMPARE(table.game.gamer, u"Dee"_s);
}

// QDialog by itself rejects on Escape. This dialog must ignore the key, since the name box is to
// be left by accepting its text.
void PlayerTest::escapeDoesNotCloseTheNameDialog() {
    PlayTable table;
    bool openAfterEscape = false;
    table.seams.onModal = [&](QDialog &dialog) {
        // No deletion is needed first: the offered name is selected when the dialog opens, so the
        // first letter replaces it.
        QTest::keyClicks(&nameBox(dialog), u"Eve"_s);
        QTest::keyClick(&nameBox(dialog), Qt::Key_Escape);
        // Escape is sent to the box and then to the window, so both routes are covered before
        // visibility is read.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        dialog.close();
    };
    table.newGame();
    QVERIFY(openAfterEscape);
    QCOMPARE(table.game.gamer, u"Eve"_s);
}

// The counterpart of the refused new-player command: points, cards and the running game must
// outlive the No.
void PlayerTest::resetScoreAnsweredNoChangesNothing() {
    PlayTable table;
    startPlaying(table, 1, u"Ann"_s);
    table.clickStock();
    table.alter([&](TGameState &state) { state.points = 37; });
    const QList<int> deal = dealtNumbers(table.game);
    table.seams.answers = {MsgResult::No};
    child<QAction>(table.form, "menunilscore")->trigger();
    QCOMPARE(table.seams.messages.size(), 1);
    QCOMPARE(table.seams.messages[0].text,
             u"Вы хотите обнулить счет и начать новую игру? Неужели все так безнадежно?"_s);
    QCOMPARE(table.seams.messages[0].caption, u"Обнуление счета"_s);
    QCOMPARE(table.seams.messages[0].defaultButton, MsgResult::Yes);
    QCOMPARE(table.game.points, 37);
    // menunilscore is shown while a game is on, so it must not have been hidden by a command that
    // was called off.
    QVERIFY(table.game.gameon && child<QAction>(table.form, "menunilscore")->isVisible());
    QCOMPARE(dealtNumbers(table.game), deal);
}

void PlayerTest::resetScoreWithoutQuestionsDealsAgainWithoutPenalty() {
    PlayTable table;
    startPlaying(table, 2, u"Ann"_s);
    table.clickStock();
    table.alter([&](TGameState &state) { state.points = 37; });
    table.alter([&](TGameState &state) { state.gametime = 40; });
    // Switched off after startPlaying, so that the reset runs without a question, and the empty
    // message list proves it.
    table.settings.ShowDialog = false;
    table.seams.time = QTime(13, 0);
    const QList<int> deal = dealtNumbers(table.game);
    child<QAction>(table.form, "menunilscore")->trigger();
    QVERIFY(table.seams.messages.isEmpty());
    QVERIFY(table.seams.modalShown.isEmpty());
    QCOMPARE(table.game.points, 0);
    // Unlike the new-player command, which sets the time to 0, a score reset leaves the time at
    // 40.
    QCOMPARE(table.game.gametime, 40);
    QVERIFY(dealtNumbers(table.game) != deal);
    // A full stock, together with the changed cards, shows that the command dealt again and did
    // not just clear the points.
    QCOMPARE(table.game.stockcount, stockSize);
    QVERIFY(table.game.gameon && child<QAction>(table.form, "menunilscore")->isVisible());
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2), u"$ 0"_s);
}

void PlayerTest::resetScoreAnsweredYesAsksNothingMoreAndTakesNoPenalty() {
    PlayTable table;
    startPlaying(table, 2, u"Ann"_s);
    table.clickStock();
    table.alter([&](TGameState &state) { state.points = 37; });
    // Two answers are supplied though one question is expected: a second question would then be
    // answered too and would show up as a message count of 2.
    table.seams.answers = {MsgResult::Yes, MsgResult::Yes};
    child<QAction>(table.form, "menunilscore")->trigger();
    QCOMPARE(table.seams.messages.size(), 1);
    // Exactly 0, not a negative number: nothing is taken off for the game that was given up.
    QCOMPARE(table.game.points, 0);
    QCOMPARE(table.game.stockcount, stockSize);
    QVERIFY(table.game.gameon);
}

void PlayerTest::helpKeyOpensTheHelpOfTheLanguageInForce_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("Russian") << 1 << u"Brenmoor (rus).hlp"_s;
    QTest::newRow("English") << 2 << u"Brenmoor (eng).hlp"_s;
    QTest::newRow("German") << 3 << u"Brenmoor (deu).hlp"_s;
    QTest::newRow("French") << 4 << u"Brenmoor (fra).hlp"_s;
    QTest::newRow("Spanish") << 5 << u"Brenmoor (spa).hlp"_s;
    QTest::newRow("Ukrainian") << 6 << u"Brenmoor (ukr).hlp"_s;
}

void PlayerTest::helpKeyOpensTheHelpOfTheLanguageInForce() {
    QFETCH(int, language);
    QFETCH(QString, file);
    PlayTable table;
    startPlaying(table, language, u"Ann"_s);
    // The form has to be the active window when F1 arrives; if it does not become active in time,
    // the test stops here.
    table.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table.form));
    QTest::keyClick(&table.form, Qt::Key_F1);
    QCOMPARE(table.seams.helps.size(), 1);
    QCOMPARE(table.seams.helps[0].file, file);
    QCOMPARE(table.seams.helps[0].command, platform::HelpCommand::Contents);

    // The first help call is dropped, so the count of 1 below belongs to the name dialog.
    table.seams.helps.clear();
    table.seams.answers = {MsgResult::Yes};
    table.seams.onModal = [](QDialog &dialog) {
        dialog.activateWindow();
        // Inside the lambda a failed QVERIFY leaves just the handler, but the test is still marked
        // as failed.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&nameBox(dialog), Qt::Key_F1);
        dialog.close();
    };
    child<QAction>(table.form, "menunewgamer")->trigger();
    QCOMPARE(table.seams.helps.size(), 1);
    QCOMPARE(table.seams.helps[0].file, file);
    QCOMPARE(table.seams.helps[0].command, platform::HelpCommand::Context);
    // The dialog opens the same file as the main window, but with the Context command and number
    // 401 in place of the contents page.
    QCOMPARE(table.seams.helps[0].data, 401);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc code has
// to be included below, after the definition.
QTEST_MAIN(PlayerTest)
#include "tst_player.moc"
