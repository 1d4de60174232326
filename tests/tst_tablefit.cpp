/*
 * Drives whole game windows with the fitted table or the gliding cards switched on and compares
 * them with what they should equal: the result of fitTable, or a second PlayTable given the same
 * inputs without the option. Inputs are written as short words that PlayTable's enter() plays. Two
 * things happen only when a test asks for them: a new layout takes effect once the posted events
 * are sent, which resized() does, and a card glides on only when timePasses() moves the animation
 * clock and calls for a frame.
 */
#include "support/play.h"
#include "support/tablelook.h"

#include "pictures/picturerenderer.h"
#include "platform/widgets/picture.h"
#include "records/tablechoices.h"
#include "table/fittedlayout.h"
#include "table/glide.h"
#include "window/cardglide.h"
#include "window/focusmark.h"
#include "window/tableview.h"

#include <QAction>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The colour of the bare table, which the edge marks must show where no other card lies beneath.
const QColor green(0, 128, 0);

// The table's options are switches, so triggering the same item a second time turns it off again.
void trigger(TForm1 &form, const char *item) {
    child<QAction>(form, item)->trigger();
}

// The window's client area made `size` large, the layout done as a window system would.
QRect resized(TForm1 &form, QSize size) {
    // Resizing only posts the request for a new layout. Without sending the posted events the
    // rectangle returned, and the controls, could still be those of the old size.
    form.resize(size);
    QCoreApplication::sendPostedEvents();
    return form.centralWidget()->rect();
}

// A card still lying on the table has a slot of its own, numbered like its control, while the
// stock's cards share one slot and the waste's another. So control 19 belongs to slot 19 until its
// state becomes stateWaste.
int slotOf(const TGameState &game, int n) {
    switch (game.cardrec[n].state) {
    case stateStock:
        return stockSlot;
    case stateWaste:
        return wasteSlot;
    default:
        return n;
    }
}

// Every logical pixel of `area` of a control's picture is `colour`.
bool allOf(const platform::TImage &card, const QRect &area, const QColor &colour) {
    // Both edges count, as QRect's bottom() and right() name the last row and column inside the
    // area.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (card.pixel(x, y) != colour)
                return false;
    return true;
}

// Lands the card gliding now by the animation clock, as the frames of a real screen would.
void timePasses(PlayTable &table, int milliseconds) {
    // The clock goes first, so that the frame sees the new time. Less than glideMilliseconds in
    // all leaves the card on its way.
    table.seams.animationTime += milliseconds;
    table.form.table().glide().frame();
}

} // namespace

// The table fitted to the window, and cards that glide to the waste.
class TestTableFit : public QObject {
    Q_OBJECT

  private slots:
    void aFittedTableFillsTheWindowWithCardsDrawnForItsSize_data();
    void aFittedTableFillsTheWindowWithCardsDrawnForItsSize();
    void aFittedTableIsPlayedByClicksAndKeysAsTheDesignedOne();
    void edgeMarksCoverTheirShareOfAFittedCard_data();
    void edgeMarksCoverTheirShareOfAFittedCard();
    void turnedOffTheFittedTableIsTheDesignedOneAgain();
    void theChoicesAreKeptInTheGamesOwnFileForTheNextRun();
    void aGlidingCardLandsWhereTheJumpPutsIt_data();
    void aGlidingCardLandsWhereTheJumpPutsIt();
    void aMoveMadeWhileACardGlidesLandsItAtOnce();
};

void TestTableFit::aFittedTableFillsTheWindowWithCardsDrawnForItsSize_data() {
    QTest::addColumn<QSize>("window");
    QTest::newRow("the default window") << QSize(730, 440);
    QTest::newRow("maximised on 1600 x 1000") << QSize(1600, 950);
    QTest::newRow("small") << QSize(420, 300);
    QTest::newRow("tall") << QSize(800, 900);
}

void TestTableFit::aFittedTableFillsTheWindowWithCardsDrawnForItsSize() {
    QFETCH(QSize, window);
    PlayTable table;
    table.newGame();
    // Two stock cards turned leave cards in the stock, on the waste and on the table, so the loop
    // below meets each case of slotOf().
    table.enter(u"S S"_s);
    trigger(table.form, "menufit");
    const QRect area = resized(table.form, window);
    const TFittedTable fitted = fitTable(area.size());
    QCOMPARE(table.panel->geometry(), area);
    QCOMPARE(child<platform::TImage>(table.form, "ImageNew")->geometry(),
             fitted.slotRects[stockSlot]);
    // A renderer apart from the window's draws each picture anew. It needs the same scale and the
    // same device pixel ratio, or the images would differ in size and could not be equal.
    TPictureRenderer renderer;
    const TPictureSize size{fitted.scale, table.form.devicePixelRatioF()};
    // Controls and card records are numbered from 1 up to and including cardCount.
    for (int n = 1; n <= cardCount; ++n) {
        const platform::TImage *card = cardControl(table.form, n);
        QCOMPARE(card->geometry(), fitted.slotRects[std::size_t(slotOf(table.game, n))]);
        QVERIFY(area.contains(card->geometry()));
        const TCardRec &record = table.game.cardrec[n];
        const QImage *drawn = renderer.picture(
            record.faceup ? TTablePicture::face(record.suit, pictureOfRank(record.rank))
                          : TTablePicture::back(table.game.Deck),
            size);
        QVERIFY2(card->source() == *drawn, qPrintable(u"control %1"_s.arg(n)));
    }
}

// Here the table is fitted before the deal, unlike the test above, which fits it in the middle of
// a game. The inputs mix clicks on cards with keys, and the designed table's game says what they
// must lead to.
void TestTableFit::aFittedTableIsPlayedByClicksAndKeysAsTheDesignedOne() {
    const QString inputs = u"S 19 20 D Right Right Enter End"_s;
    PlayTable designed;
    designed.newGame();
    // In the test mode any free card fits on the waste, so cards 19 and 20 can be played whatever
    // their ranks are.
    designed.switchTestModeOn();
    designed.enter(inputs);

    PlayTable fitted;
    trigger(fitted.form, "menufit");
    resized(fitted.form, {1100, 700});
    fitted.newGame();
    fitted.switchTestModeOn();
    fitted.enter(inputs);

    QCOMPARE(fitted.game.wastecount, designed.game.wastecount);
    QCOMPARE(fitted.game.waste, designed.game.waste);
    QCOMPARE(fitted.game.points, designed.game.points);
    QCOMPARE(fitted.form.table().focusplace(), designed.form.table().focusplace());
    // The mark frames the marked place's card at its fitted size.
    const auto *mark = child<TFocusMark>(fitted.form, "FocusMark");
    QVERIFY(mark->isVisible());
    // The last input takes the mark to the stock, so the frame must match the stock's top card.
    QCOMPARE(mark->framed(), cardControl(fitted.form, fitted.topStockControl())->geometry());
}

void TestTableFit::edgeMarksCoverTheirShareOfAFittedCard_data() {
    QTest::addColumn<QSize>("window");
    QTest::newRow("half as large again") << QSize(1120, 700);
    QTest::newRow("more than twice as large") << QSize(1600, 950);
    QTest::newRow("smaller") << QSize(560, 360);
}

// The first card of the bottom row: its bottom corners and its top-left one over the bare
// table, its top-right one over the back of the card it overlaps.
void TestTableFit::edgeMarksCoverTheirShareOfAFittedCard() {
    QFETCH(QSize, window);
    PlayTable table;
    trigger(table.form, "menufit");
    resized(table.form, window);
    table.newGame();
    const platform::TImage &card = *cardControl(table.form, firstBottomSlot);
    const QSize size = card.size();
    // At the designed size each mark would cover just its own pixel and the test would say nothing
    // about fitting.
    QVERIFY(size != QSize(cardWidth, cardHeight));
    // The points are pixels of the designed card, whose last column is 70 and last row 95.
    // fittedPixels() turns each into the block it takes up on the fitted card, and the whole block
    // must show the table's colour.
    for (const QPoint corner : {QPoint(0, 95), QPoint(1, 95), QPoint(0, 94), QPoint(70, 95),
                                QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)})
        QVERIFY2(allOf(card, fittedPixels(corner, size), green),
                 qPrintable(u"(%1, %2)"_s.arg(corner.x()).arg(corner.y())));
    // Beside the corners the face shows.
    for (const QPoint inside : {QPoint(1, 94), QPoint(2, 95), QPoint(1, 1)}) {
        // One pixel of the block is enough here, since it only has to differ from the bare table.
        const QRect pixels = fittedPixels(inside, size);
        QVERIFY(card.pixel(pixels.left(), pixels.top()) != green);
    }
    // The overlapped card lies 37 designed pixels to the right and 40 higher, so the corner at
    // (70, 0) covers the point (70 - 37, 0 + 40) = (33, 40) of its back. Both points are fitted to
    // the same card size before the pixels are compared.
    const QImage &back = *table.form.table().backpicture();
    const QRect onBack = fittedPixels({33, 40}, size);
    const QRect marked = fittedPixels({70, 0}, size);
    QCOMPARE(card.pixel(marked.left(), marked.top()),
             QColor(back.pixel(onBack.left(), onBack.top())));
}

void TestTableFit::turnedOffTheFittedTableIsTheDesignedOneAgain() {
    PlayTable designed;
    designed.newGame();
    designed.enter(u"S S D Right"_s);

    PlayTable table;
    // Kept before anything is resized, so that the window can go back to exactly the size the
    // designed table has.
    const QSize window = table.form.size();
    table.newGame();
    trigger(table.form, "menufit");
    resized(table.form, {1500, 900});
    table.enter(u"S S D Right"_s);
    // The moves were made at the large size. The window shrinks while the table is still fitted
    // and only then is the option turned off, so all cards must find their designed places and
    // pictures again.
    resized(table.form, window);
    trigger(table.form, "menufit");

    QCOMPARE(table.panel->geometry(), designed.panel->geometry());
    QCOMPARE(firstDifference(lookOf(designed), lookOf(table)), QString());
}

void TestTableFit::theChoicesAreKeptInTheGamesOwnFileForTheNextRun() {
    // The fixture outlives both programs, so the second finds the files the first has left.
    SeamFixture seams;
    {
        // The inner block ends the first program before the second one starts, as in two separate
        // runs.
        TProgram program;
        program.Form1.show();
        trigger(program.Form1, "menufit");
        trigger(program.Form1, "menuglide");
        program.Form1.close();
    }
    QCOMPARE(loadTableChoices(), (TTableChoices{true, true}));
    // The settings file keeps the layout it has.
    QFile settings(seams.storeFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // Lowering the case first finds the word however it is spelt in a key's name.
    QVERIFY(!settings.readAll().toLower().contains("fit"));

    TProgram again;
    QVERIFY(child<QAction>(again.Form1, "menufit")->isChecked());
    QVERIFY(child<QAction>(again.Form1, "menuglide")->isChecked());
    // Gliding holds as soon as the program is made, but the fitted table is asked for only after
    // the window is shown and its layout events are sent.
    QVERIFY(again.Form1.table().gliding());
    again.Form1.show();
    QCoreApplication::sendPostedEvents();
    QVERIFY(again.Form1.table().fitted());
    QCOMPARE(child<platform::TPanel>(again.Form1, "PanelMain")->geometry(),
             again.Form1.centralWidget()->rect());
}

void TestTableFit::aGlidingCardLandsWhereTheJumpPutsIt_data() {
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("a stock card turned") << u"S"_s << false;
    QTest::newRow("a card played") << u"S 19"_s << false;
    QTest::newRow("a freed card played") << u"S 19 20 10"_s << false;
    QTest::newRow("stock cards turned one on the other") << u"S S S"_s << false;
    // A key let go ends the test mode: the keys turn stock cards and play what fits.
    QTest::newRow("the keyboard") << u"D Right Enter D End Enter Home Enter"_s << false;
    QTest::newRow("on a fitted table") << u"S 19 20 10 S"_s << true;
}

void TestTableFit::aGlidingCardLandsWhereTheJumpPutsIt() {
    QFETCH(QString, inputs);
    QFETCH(bool, fitted);
    // Both tables get the same inputs one by one. The jumping one moves its cards at once and so
    // gives the place, the stacking and the final look that the gliding one must reach.
    PlayTable jumping, gliding;
    trigger(gliding.form, "menuglide");
    for (PlayTable *table : {&jumping, &gliding}) {
        if (fitted) {
            trigger(table->form, "menufit");
            resized(table->form, {1200, 720});
        }
        table->newGame();
        table->switchTestModeOn();
    }
    TCardGlide &glide = gliding.form.table().glide();
    for (const QString &input : inputs.split(u' ')) {
        // An input that leaves the count of waste cards as it was, such as a key that only moves
        // the mark, must not start a glide.
        const int before = jumping.game.wastecount;
        jumping.enter(input);
        gliding.enter(input);
        if (jumping.game.wastecount == before) {
            QVERIFY(!glide.gliding());
            continue;
        }
        // The waste is counted from 1, so its count is also the index of its top card.
        const int top = jumping.game.waste[jumping.game.wastecount];
        const QRect waste = cardControl(jumping.form, top)->geometry();
        // On its way, between where it lay and the waste, and above every other card.
        QVERIFY2(glide.gliding(), qPrintable(input));
        const platform::TImage *card = cardControl(gliding.form, top);
        QVERIFY(card->pos() != waste.topLeft());
        timePasses(gliding, glideMilliseconds / 2);
        QVERIFY(glide.gliding());
        QVERIFY(card->pos() != waste.topLeft());
        // The order of a panel's children is their stacking order, later ones on top, so an equal
        // index means the card already lies as high as it will after landing.
        QCOMPARE(gliding.panel->children().indexOf(card),
                 jumping.panel->children().indexOf(cardControl(jumping.form, top)));
        // Two halves make up the whole time only if glideMilliseconds is even: 150 gives 75 and
        // 75, but 151 would give the same and fall one short.
        timePasses(gliding, glideMilliseconds / 2);
        QVERIFY(!glide.gliding());
        QCOMPARE(card->geometry(), waste);
    }
    QCOMPARE(gliding.game.waste, jumping.game.waste);
    QCOMPARE(firstDifference(lookOf(jumping), lookOf(gliding)), QString());
}

void TestTableFit::aMoveMadeWhileACardGlidesLandsItAtOnce() {
    PlayTable jumping, gliding;
    trigger(gliding.form, "menuglide");
    for (PlayTable *table : {&jumping, &gliding}) {
        table->newGame();
        table->switchTestModeOn();
    }
    jumping.enter(u"S S 19"_s);
    // The second S comes while the first card is still gliding, as no time passes in between. That
    // must land the first card and send the second on its way.
    gliding.enter(u"S S"_s);
    // The first card lies on the waste, in sight until the second covers it.
    const int first = tableCardCount + stockSize;
    // The stock is turned from the highest card number down, so this is the card turned first and
    // the next one is numbered one lower.
    QCOMPARE(cardControl(gliding.form, first)->geometry(),
             cardControl(jumping.form, first)->geometry());
    QVERIFY(cardControl(gliding.form, first)->isVisible());
    QVERIFY(gliding.form.table().glide().gliding());
    // Playing 19 lands the second stock card at once, and lying on the waste it now hides the
    // first.
    gliding.enter(u"19"_s);
    QVERIFY(cardControl(gliding.form, first)->isHidden());
    QCOMPARE(cardControl(gliding.form, first - 1)->geometry(),
             cardControl(jumping.form, first - 1)->geometry());
    // Card 19 is still under way, so its whole time must pass before the two tables can look
    // alike.
    timePasses(gliding, glideMilliseconds);
    QCOMPARE(firstDifference(lookOf(jumping), lookOf(gliding)), QString());
}

QTEST_MAIN(TestTableFit)
#include "tst_tablefit.moc"
