#include "support/play.h"

#include "platform/widgets/picture.h"
#include "window/focusmark.h"
#include "window/tableview.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What one picture control shows, as a player and the tests see it.
struct ControlLook {
    QRect geometry;
    bool hidden = false;
    qsizetype stacking = 0; // its place among the table's controls, from the bottom
    QImage picture;
    int cursor = 0;
};

struct TableLook {
    std::array<ControlLook, cardCount + 1> cards; // 1..52
    QImage stock;
    bool markShown = false;
    QRect marked;
};

TableLook lookOf(PlayTable &table) {
    TableLook look;
    const QObjectList stacking = table.panel->children();
    for (int n = 1; n <= cardCount; ++n) {
        const platform::TImage *card = cardControl(table.form, n);
        look.cards[n] = {card->geometry(), card->isHidden(), stacking.indexOf(card),
                         card->picture(), card->cursorNumber()};
    }
    look.stock = child<platform::TImage>(table.form, "ImageNew")->picture();
    const auto *mark = child<TFocusMark>(table.form, "FocusMark");
    look.markShown = mark->isVisible();
    look.marked = look.markShown ? mark->framed() : QRect();
    return look;
}

// The first thing `got` shows otherwise than `want`, or nothing.
QString firstDifference(const TableLook &want, const TableLook &got) {
    for (int n = 1; n <= cardCount; ++n) {
        const ControlLook &a = want.cards[n];
        const ControlLook &b = got.cards[n];
        const QString card = u"control %1: "_s.arg(n);
        if (a.geometry != b.geometry)
            return card + u"geometry"_s;
        if (a.hidden != b.hidden)
            return card + u"shown"_s;
        if (a.stacking != b.stacking)
            return card + u"stacking order"_s;
        if (a.picture != b.picture)
            return card + u"picture"_s;
        if (a.cursor != b.cursor)
            return card + u"cursor"_s;
    }
    if (want.stock != got.stock)
        return u"stock image"_s;
    if (want.markShown != got.markShown || want.marked != got.marked)
        return u"focus mark"_s;
    return {};
}

// Every control the redraw sets, set otherwise: moved, shown or hidden the other way, stacked
// the other way round, given another picture and cursor; the mark away from its card.
void scramble(PlayTable &table) {
    QImage stranger(cardWidth, cardHeight, QImage::Format_RGB32);
    stranger.fill(Qt::magenta);
    for (int n = cardCount; n >= 1; --n) {
        platform::TImage *card = cardControl(table.form, n);
        card->move(n, n);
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
    table.settings.cardcursor = handCursor ? ::handCursor : 0;
    table.newGame();
    if (testMode)
        table.switchTestModeOn();
    table.enter(inputs);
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
    fresh.form.model().restore(played.game);
    fresh.form.table().showState();
    QCOMPARE(firstDifference(moved, lookOf(fresh)), QString());
}

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
