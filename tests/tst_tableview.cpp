/*
 * Checks that showState() can draw the table from the game's state alone, with no help from what
 * the controls showed before. One test plays a game, notes its look with lookOf(), spoils the
 * controls with scramble() and has them redrawn; the other hands a played position to a window
 * that took no part in the moves. In both, firstDifference() must find nothing between the look
 * the moves led to and the redrawn one.
 */
#include "support/play.h"
#include "support/tablelook.h"

#include "platform/widgets/picture.h"
#include "window/focusmark.h"
#include "window/tableview.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Every control the redraw sets, set otherwise: moved, shown or hidden the other way, stacked
// the other way round, given another picture and cursor; the mark away from its card.
void scramble(PlayTable &table) {
    QImage stranger(cardWidth, cardHeight, QImage::Format_RGB32);
    stranger.fill(Qt::magenta);
    // Raising the cards from the last to the first leaves card 1 on top of the others.
    for (int n = cardCount; n >= 1; --n) {
        platform::TImage *card = cardControl(table.form, n);
        card->move(n, n);
        // isHidden() tells whether the card itself was hidden, whatever its window does, so each
        // card's state is turned round even if the window is not on screen.
        card->setVisible(card->isHidden());
        card->setPicture(stranger);
        card->setCursorNumber(card->cursorNumber() == 0 ? handCursor : 0);
        card->raise();
    }
    child<platform::TImage>(table.form, "ImageNew")->setPicture(stranger);
    child<TFocusMark>(table.form, "FocusMark")->move(0, 0);
}

} // namespace

class TestTableView : public QObject {
    Q_OBJECT

  private slots:
    void theTableDrawnWholeFromTheStateMatchesTheMovesThatLedThere_data();
    void theTableDrawnWholeFromTheStateMatchesTheMovesThatLedThere();
    void aPositionSetUpWithoutTheViewIsDrawnWhole();
};

void TestTableView::theTableDrawnWholeFromTheStateMatchesTheMovesThatLedThere_data() {
    QTest::addColumn<bool>("testMode"); // any free card fits on the waste
    QTest::addColumn<bool>("handCursor");
    QTest::addColumn<QString>("inputs");
    QTest::newRow("just dealt") << false << true << QString();
    QTest::newRow("stock cards turned") << false << true << u"S S S"_s;
    QTest::newRow("bottom cards played, a row 3 card freed") << true << true << u"S 19 20 21"_s;
    QTest::newRow("a freed card played") << true << true << u"S 19 20 10 S"_s;
    QTest::newRow("the arrow over every card") << true << false << u"S 19 20 10"_s;
    QTest::newRow("two peaks cleared")
        << true << true
        << u"S 19 20 21 22 23 24 25 26 27 28 10 11 12 13 14 15 16 17 18 4 5 6 7 8 9 1 2"_s;
    QTest::newRow("every peak cleared: the next deal")
        << true << true
        << u"S 19 20 21 22 23 24 25 26 27 28 10 11 12 13 14 15 16 17 18 4 5 6 7 8 9 1 2 3 S"_s;
    QTest::newRow("the stock all but used up") << false << true << u"S*23"_s;
    QTest::newRow("paused") << true << true << u"S 19 20 10 P"_s;
    QTest::newRow("keys: the mark on a card") << false << true << u"D Right Right"_s;
    QTest::newRow("keys: the mark on the stock") << false << true << u"D D End"_s;
}

void TestTableView::theTableDrawnWholeFromTheStateMatchesTheMovesThatLedThere() {
    QFETCH(bool, testMode);
    QFETCH(bool, handCursor);
    QFETCH(QString, inputs);
    PlayTable table;
    table.settings.Cursor = handCursor;
    // The fetched bool hides the constant of the same name, so the cursor's number needs the
    // leading "::".
    table.settings.cardcursor = handCursor ? ::handCursor : 0;
    table.newGame();
    if (testMode)
        table.switchTestModeOn();
    table.enter(inputs);
    // The look has to be taken before scramble(), as it is the only record of what the moves had
    // drawn.
    const TableLook moved = lookOf(table);

    scramble(table);
    table.form.table().showState();

    QCOMPARE(firstDifference(moved, lookOf(table)), QString());
}

// The model takes a position the view was never told of; drawn whole, the table shows it.
void TestTableView::aPositionSetUpWithoutTheViewIsDrawnWhole() {
    PlayTable played;
    played.newGame();
    played.switchTestModeOn();
    played.enter(u"S 19 S 20 10"_s);
    const TableLook moved = lookOf(played);

    PlayTable fresh;
    // Only the model is given the position here. Until showState() runs, no move has told this
    // window's view about it.
    fresh.form.model().restore(played.game);
    fresh.form.table().showState();
    QCOMPARE(firstDifference(moved, lookOf(fresh)), QString());
}

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
