#include "dialogs/frmstats.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"
#include "play/cardnames.h"
#include "support/play.h"
#include "table/dealtexts.h"
#include "window/focusmark.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A move as a test writes it: 0 turns the top stock card, n plays the card of table slot n.
using Moves = QList<int>;

const Moves firstPeak{19, 20, 21, 22, 10, 13, 16, 4, 7, 1};

// What a card control shows the player.
struct ShownCard {
    QRect geometry;
    bool visible = false;
    int cursor = 0;
    QImage picture;

    bool operator==(const ShownCard &) const = default;
};

struct ShownTable {
    std::array<ShownCard, cardCount + 1> cards;
    QList<int> stacking; // the card controls from the bottom up
    QString score;
};

ShownTable shownTable(const PlayTable &table) {
    ShownTable shown;
    for (int n = 1; n <= cardCount; ++n) {
        const platform::TImage *card = cardControl(table.form, n);
        shown.cards[n] = {card->geometry(), card->isVisibleTo(table.panel), card->cursorNumber(),
                          card->picture().convertToFormat(QImage::Format_RGB32)};
    }
    for (const QObject *child : table.panel->children())
        if (const auto *card = qobject_cast<const platform::TImage *>(child); card && card->tag())
            shown.stacking << card->tag();
    shown.score = child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2);
    return shown;
}

// The first card control that shows otherwise than it did, and how; empty when none does.
QString shownDifference(const ShownTable &shown, const ShownTable &expected) {
    for (int n = 1; n <= cardCount; ++n) {
        const ShownCard &card = shown.cards[n];
        const ShownCard &wanted = expected.cards[n];
        if (card.geometry != wanted.geometry)
            return u"card %1 lies elsewhere"_s.arg(n);
        if (card.visible != wanted.visible)
            return u"card %1 shown %2"_s.arg(n).arg(card.visible);
        if (card.cursor != wanted.cursor)
            return u"card %1 has cursor %2"_s.arg(n).arg(card.cursor);
        if (card.picture != wanted.picture) {
            for (int y = 0; y < card.picture.height(); ++y)
                for (int x = 0; x < card.picture.width(); ++x)
                    if (card.picture.pixel(x, y) != wanted.picture.pixel(x, y))
                        return u"card %1 differs at pixel (%2, %3)"_s.arg(n).arg(x).arg(y);
            return u"card %1 shows a picture of another size"_s.arg(n);
        }
    }
    if (shown.stacking != expected.stacking)
        return u"the cards lie in another stacking order"_s;
    if (shown.score != expected.score)
        return u"the score reads '%1', not '%2'"_s.arg(shown.score, expected.score);
    return {};
}

void make(PlayTable &table, int move) {
    if (move == 0)
        table.clickStock();
    else
        table.clickCard(move);
}

QAction *item(const PlayTable &table, const char *name) {
    return child<QAction>(table.form, name);
}

void undo(const PlayTable &table) {
    item(table, "menuundo")->trigger();
}

void redo(const PlayTable &table) {
    item(table, "menuredo")->trigger();
}

QString middlePanel(const PlayTable &table) {
    return child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(1);
}

QString accessibleName(QObject *control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

const TFocusMark *markOf(const PlayTable &table) {
    return table.form.findChild<TFocusMark *>(u"FocusMark"_s);
}

} // namespace

// Moves taken back and made again through the main window: what the table shows, the menu
// items and their keys, the notes, the statistics, the focus mark and the hint.
class TestUndo : public QObject {
    Q_OBJECT

  private slots:
    void theTableShowsThePositionBeforeAnUndoneMoveAndAfterARedoneOne_data();
    void theTableShowsThePositionBeforeAnUndoneMoveAndAfterARedoneOne();
    void undoAndRedoAreEnabledOnlyWhenThereIsAMoveToTakeBackOrMakeAgain_data();
    void undoAndRedoAreEnabledOnlyWhenThereIsAMoveToTakeBackOrMakeAgain();
    void theKeysTakeAMoveBackAndMakeItAgain_data();
    void theKeysTakeAMoveBackAndMakeItAgain();
    void theFirstUndoIsNotedOnceAndEveryUndoIsCounted();
    void theFocusMarkAndTheNamesFollowAnUndo();
    void theHintFollowsTheRestoredPosition();
};

void TestUndo::theTableShowsThePositionBeforeAnUndoneMoveAndAfterARedoneOne_data() {
    QTest::addColumn<Moves>("moves");
    QTest::newRow("a stock card") << Moves{0};
    QTest::newRow("stock cards in a row") << Moves{0, 0, 0};
    QTest::newRow("a card played") << Moves{0, 19};
    QTest::newRow("a card that turns another face up") << Moves{0, 19, 20, 21};
    QTest::newRow("a card uncovered and played") << Moves{0, 19, 20, 10, 0};
    QTest::newRow("a peak top") << Moves{0} + firstPeak;
}

// Pixel for pixel, edge marks included: each card control shows after an undo what it showed
// before the move, and after a redo what it showed after it.
void TestUndo::theTableShowsThePositionBeforeAnUndoneMoveAndAfterARedoneOne() {
    QFETCH(Moves, moves);
    PlayTable table;
    table.newGame();
    table.switchTestModeOn();
    QList<ShownTable> shown{shownTable(table)};
    for (int move : moves) {
        make(table, move);
        shown << shownTable(table);
    }
    QCOMPARE(int(table.game.wastecount), int(moves.size()));
    for (qsizetype back = moves.size() - 1; back >= 0; --back) {
        undo(table);
        const QString difference = shownDifference(shownTable(table), shown[back]);
        QVERIFY2(difference.isEmpty(), qPrintable(u"undo %1: "_s.arg(back + 1) + difference));
    }
    for (qsizetype forth = 1; forth <= moves.size(); ++forth) {
        redo(table);
        const QString difference = shownDifference(shownTable(table), shown[forth]);
        QVERIFY2(difference.isEmpty(), qPrintable(u"redo %1: "_s.arg(forth) + difference));
    }
}

void TestUndo::undoAndRedoAreEnabledOnlyWhenThereIsAMoveToTakeBackOrMakeAgain_data() {
    QTest::addColumn<QString>("script"); // d draws, pN plays, u undoes, r redoes, P pauses, N deals
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("redo");
    QTest::newRow("before the first deal") << u"-"_s << false << false;
    QTest::newRow("dealt") << u""_s << false << false;
    QTest::newRow("a draw") << u"d"_s << true << false;
    QTest::newRow("a draw taken back") << u"d u"_s << false << true;
    QTest::newRow("a play taken back") << u"d p19 u"_s << true << true;
    QTest::newRow("a new move after an undo") << u"d p19 u p20"_s << true << false;
    QTest::newRow("paused") << u"d p19 u P"_s << false << false;
    QTest::newRow("resumed") << u"d p19 u P P"_s << true << true;
    QTest::newRow("a new deal") << u"d p19 u N"_s << false << false;
}

void TestUndo::undoAndRedoAreEnabledOnlyWhenThereIsAMoveToTakeBackOrMakeAgain() {
    QFETCH(QString, script);
    QFETCH(bool, undo);
    QFETCH(bool, redo);
    PlayTable table;
    if (script != u"-") {
        table.newGame();
        table.switchTestModeOn();
    }
    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts)) {
        if (word == u"d")
            table.clickStock();
        else if (word.startsWith(u'p'))
            table.clickCard(word.mid(1).toInt());
        else if (word == u"u")
            ::undo(table);
        else if (word == u"r")
            ::redo(table);
        else if (word == u"P")
            table.togglePause();
        else if (word == u"N")
            table.newGame();
    }
    QCOMPARE(item(table, "menuundo")->isEnabled(), undo);
    QCOMPARE(item(table, "menuredo")->isEnabled(), redo);
}

void TestUndo::theKeysTakeAMoveBackAndMakeItAgain_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("undoes");
    QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << true;
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y) << false;
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << false;
}

void TestUndo::theKeysTakeAMoveBackAndMakeItAgain() {
    QFETCH(QKeySequence, key);
    QFETCH(bool, undoes);
    PlayTable table;
    table.newGame();
    table.clickStock();
    if (!undoes)
        ::undo(table);
    QCOMPARE(int(table.game.stockcount), undoes ? stockSize - 1 : stockSize);
    table.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table.form));
    QTest::keyClick(&table.form, key[0].key(), key[0].keyboardModifiers());
    QCOMPARE(int(table.game.stockcount), undoes ? stockSize : stockSize - 1);
}

// The note says once that the run no longer counts for the winners; the statistics count the
// moves taken back, not those made again, and show them beside the hints.
void TestUndo::theFirstUndoIsNotedOnceAndEveryUndoIsCounted() {
    PlayTable table;
    table.newGame();
    table.switchTestModeOn();
    table.clickStock();
    table.clickCard(19);
    const QString assisted = table.form.packString(packtext::assistedNote);
    QVERIFY(!middlePanel(table).contains(assisted));
    undo(table);
    QVERIFY(table.game.assisted);
    QVERIFY(middlePanel(table).contains(assisted));
    undo(table);
    QVERIFY(!middlePanel(table).contains(assisted));
    redo(table);
    settleStatistics();
    QCOMPARE(loadStatistics().value(table.game.gamer).undosTaken, 2);

    table.seams.modalShown.clear();
    table.seams.onModal = [&](QDialog &dialog) {
        QCOMPARE(dialog.findChild<QLabel *>(u"LabelStat7"_s)->text(), u"2"_s);
        dialog.close();
    };
    item(table, "menustats")->trigger();
    QCOMPARE(table.seams.modalShown.size(), 1);
}

// A card marked that an undo covers again hands the mark on to a free card, as a move that
// takes the marked card away does; the names follow the cards.
void TestUndo::theFocusMarkAndTheNamesFollowAnUndo() {
    PlayTable table;
    table.newGame();
    table.switchTestModeOn();
    table.clickStock();
    table.clickCard(19);
    table.clickCard(20);
    table.form.table().showMark(10);
    undo(table);
    const int place = table.form.table().focusplace();
    QVERIFY(place != 10);
    QCOMPARE(table.game.cardrec[place].state, stateFree);
    QVERIFY(markOf(table)->isVisible());
    QCOMPARE(markOf(table)->framed(), cardControl(table.form, place)->geometry());
    QAccessibleInterface *covered =
        QAccessible::queryAccessibleInterface(cardControl(table.form, 10));
    QVERIFY(!covered->state().focused);
    QCOMPARE(covered->text(QAccessible::Name), u"Face-down card"_s);
    QVERIFY(QAccessible::queryAccessibleInterface(cardControl(table.form, place))->state().focused);
    QCOMPARE(accessibleName(cardControl(table.form, 20)), cardnames::cardName(table.game, 20));
    QVERIFY(accessibleName(cardControl(table.form, 20)) != u"Face-down card"_s);
    QCOMPARE(accessibleName(cardControl(table.form, 19)), cardnames::wasteName(table.game));
}

// A hint asked before an undo answers a position that is no more; asked after it, the hint
// answers the restored one, where at a deal's first position the only move is a draw.
void TestUndo::theHintFollowsTheRestoredPosition() {
    PlayTable table;
    table.newGame();
    table.clickStock();
    item(table, "menuhint")->trigger();
    undo(table);
    table.searches.runAll();
    QVERIFY(!markOf(table)->isVisible());
    item(table, "menuhint")->trigger();
    table.searches.runAll();
    QVERIFY(markOf(table)->isVisible());
    QCOMPARE(table.form.table().focusplace(), stockSlot);
    QCOMPARE(markOf(table)->framed(), cardControl(table.form, cardCount)->geometry());
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
