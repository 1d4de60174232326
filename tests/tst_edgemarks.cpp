/*
 * Checks the pixels that round the corners of the cards on the table: three at each corner,
 * painted either in the table colour or with the pixels of the back lying beneath. The tests bring
 * a PlayTable to some state by dealing, playing, pausing or changing the screen ratio, then
 * compare a control's picture with the marks expected at its top left and top right; the bottom
 * corners are expected in the table colour throughout. The breach helpers return an empty string
 * when all pixels match and otherwise name the first wrong one, so comparing with QString() puts
 * the pixel into the failure message. Further helpers do the same on denser pictures, device pixel
 * by device pixel.
 */
#include "support/play.h"

#include "platform/widgets/picture.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Where a corner's pixels come from: Table is the table's current colour, Back is the picture of
// the back in force, read at the matching CornerPoint.
enum class Mark { Table, Back };

// Pairs a pixel of the covering card with the point of the back whose colour it takes as a back
// mark. Both are logical pixels; the density helpers scale them.
struct CornerPoint {
    QPoint card;
    QPoint back;
};

// The two corners are not sampled by one common offset. At the left, the back's x falls as the
// card's x rises (0 takes 37, 1 takes 36); at the right both move together, 37 apart (70 takes 33,
// 69 takes 32).
const QList<CornerPoint> topLeft{{{0, 0}, {37, 40}}, {{1, 0}, {36, 40}}, {{0, 1}, {37, 41}}};
const QList<CornerPoint> topRight{{{70, 0}, {33, 40}}, {{69, 0}, {32, 40}}, {{70, 1}, {33, 41}}};
const QList<QPoint> bottom{{0, 95}, {1, 95}, {0, 94}, {70, 95}, {69, 95}, {70, 94}};

// Which pixel of the corner broke, if any.
QString cornerBreach(const platform::TImage &image, const QList<CornerPoint> &corner, Mark mark,
                     const QColor &table, const QImage &back) {
    for (const CornerPoint &point : corner) {
        // The back's point is looked up per pixel, so the three pixels of a back mark may have
        // three different colours.
        const QColor expected = mark == Mark::Table ? table : QColor(back.pixel(point.back));
        if (image.pixel(point.card.x(), point.card.y()) != expected)
            return u"pixel (%1, %2)"_s.arg(point.card.x()).arg(point.card.y());
    }
    return {};
}

// Works at one device pixel per logical pixel. The bottom is looked at first, then the left and
// the right corner, and the first breach found is the one reported.
QString marksBreach(const PlayTable &table, int control, Mark left, Mark right) {
    const platform::TImage &image = *table.form.table().cardimage(control);
    const QColor green = table.form.tableColor();
    const QImage &back = *table.form.table().backpicture();
    for (const QPoint &point : bottom)
        if (image.pixel(point.x(), point.y()) != green)
            return u"bottom pixel (%1, %2)"_s.arg(point.x()).arg(point.y());
    const QString breach = cornerBreach(image, topLeft, left, green, back);
    return breach.isEmpty() ? cornerBreach(image, topRight, right, green, back) : breach;
}

// A back whose sampled points differ from the table green, so a back mark and a table mark
// cannot be told apart by chance.
bool backStandsOutFromTheTable(const PlayTable &table) {
    // Must hold before a result of marksBreach says anything about Back against Table, so tests
    // check it after the back they use is in force.
    for (const auto &corner : {topLeft, topRight})
        for (const CornerPoint &point : corner)
            if (QColor(table.form.table().backpicture()->pixel(point.back)) == table.form.tableColor())
                return false;
    return true;
}

// Plays the two cards that cover control 10 in a fresh deal, which turns it face up.
void uncoverControlTen(PlayTable &table) {
    // Clicking 19 and then 20 clears both cards lying on control 10. The deal must come after test
    // mode is switched on and before the clicks.
    table.switchTestModeOn();
    table.newGame();
    table.clickStock();
    table.clickCard(19);
    table.clickCard(20);
}

// On a picture of `density` device pixels to a logical one: every device pixel of a table mark
// is the table colour, and every device pixel of a back mark the back's device pixel at the
// same place of the logical point beneath.
QString cornerBreachAtDensity(const QImage &card, const QList<CornerPoint> &corner, Mark mark,
                              const QColor &table, const QImage &back, int density) {
    for (const CornerPoint &point : corner) {
        for (int j = 0; j < density; ++j) {
            for (int i = 0; i < density; ++i) {
                // With density 2, card point (70, 0) and i = j = 1, the device pixel is (141, 1);
                // a back mark there must equal the back's device pixel (33 * 2 + 1, 40 * 2 + 1) =
                // (67, 81). table.rgb() is opaque, so a table mark has to be opaque too.
                const QRgb expected =
                    mark == Mark::Table
                        ? table.rgb()
                        : back.pixel(point.back.x() * density + i, point.back.y() * density + j);
                const QPoint device(point.card.x() * density + i, point.card.y() * density + j);
                if (card.pixel(device) != expected)
                    return u"device pixel (%1, %2)"_s.arg(device.x()).arg(device.y());
            }
        }
    }
    return {};
}

QString marksBreachAtDensity(const PlayTable &table, int control, Mark left, Mark right,
                             int density) {
    const QImage &card = table.form.table().cardimage(control)->picture();
    const QImage &back = *table.form.table().backpicture();
    // Pictures of another density would be read at the wrong places, so this is reported as a
    // breach of its own before pixels are compared.
    if (card.devicePixelRatio() != density || back.devicePixelRatio() != density)
        return u"the pictures are not drawn at %1x"_s.arg(density);
    const QColor green = table.form.tableColor();
    // The bottom points are wrapped with an empty back point to reuse the corner helper. That
    // point is never read, because the mark passed with them is Table.
    QList<CornerPoint> bottomCorners;
    for (const QPoint &point : bottom)
        bottomCorners.append({point, {}});
    QString breach = cornerBreachAtDensity(card, bottomCorners, Mark::Table, green, back, density);
    if (breach.isEmpty())
        breach = cornerBreachAtDensity(card, topLeft, left, green, back, density);
    return breach.isEmpty() ? cornerBreachAtDensity(card, topRight, right, green, back, density)
                            : breach;
}

// Whether the back's device pixels under some logical point differ, so that a back mark taken
// device pixel by device pixel can be told from one colour per logical pixel.
bool backVariesWithinALogicalPixel(const QImage &back, int density) {
    for (const auto &corner : {topLeft, topRight}) {
        for (const CornerPoint &point : corner) {
            // The first device pixel of the logical point's block; k then walks the rest of the
            // block row by row. With density 3, k = 5 is the offset (5 % 3, 5 / 3) = (2, 1).
            const QRgb first = back.pixel(point.back * density);
            for (int k = 1; k < density * density; ++k)
                if (back.pixel(point.back * density + QPoint(k % density, k / density)) != first)
                    return true;
        }
    }
    return false;
}

} // namespace

class TestEdgemarks : public QObject {
    Q_OBJECT

  private slots:
    void theTableIsPaintedInTheWindowsGreen();
    void afterADealTopCornersFollowTheSlotAndBottomCornersTheTable_data();
    void afterADealTopCornersFollowTheSlotAndBottomCornersTheTable();
    void aCardTurnedFromTheStockIsRoundedAllRoundInTheTableColour();
    void aPlayedCardGetsTableColouredTopCorners();
    void anUncoveredCardIsRoundedAllRoundUntilTheNextRepaintOfAllCorners();
    void aWasteCardTakesTheMarksOfItsSlotAtTheNextRepaintOfAllCorners();
    void backMarksTakeTheBackInForceWhenTheyArePainted();
    void marksTakeTheTableColourInForceWhenTheyArePainted();
    void paintingMarksNeverChangesTheStoredPictures();
    void onADenserScreenEveryMarkedPixelIsABlockOfDevicePixels_data();
    void onADenserScreenEveryMarkedPixelIsABlockOfDevicePixels();
    void anUncoveredCardKeepsItsMarksWhenTheScreenChanges();
};

// Pins the default green to a number, since the other tests take whatever tableColor() returns as
// their expectation.
void TestEdgemarks::theTableIsPaintedInTheWindowsGreen() {
    PlayTable table;
    QCOMPARE(table.form.tableColor(), QColor(0, 128, 0));
}

// A top corner is Back where a card of the row above lies under it and Table where nothing does.
// Control numbers in row 3 do not run from left to right: 11 is the left card of peak 2, while 13
// is the middle card of peak 1. Take the expected marks from the slot's place, not from the order
// of the numbers.
void TestEdgemarks::afterADealTopCornersFollowTheSlotAndBottomCornersTheTable_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<Mark>("left");
    QTest::addColumn<Mark>("right");
    const Mark T = Mark::Table, B = Mark::Back;
    QTest::newRow("peak top 1") << 1 << T << T;
    QTest::newRow("peak top 3") << 3 << T << T;
    QTest::newRow("row 2 left of peak 1") << 4 << T << B;
    QTest::newRow("row 2 right of peak 3") << 9 << B << T;
    QTest::newRow("row 3 left of peak 2") << 11 << T << B;
    QTest::newRow("row 3 middle of peak 1") << 13 << B << B;
    QTest::newRow("row 3 right of peak 2") << 17 << B << T;
    QTest::newRow("bottom row left end") << 19 << T << B;
    QTest::newRow("bottom row inside") << 20 << B << B;
    QTest::newRow("bottom row between peaks") << 22 << B << B;
    QTest::newRow("bottom row right end") << 28 << B << T;
    // The stock takes controls 29 to 52, and its first and last stand for the pile: its cards have
    // table colour at all corners although they lie on one another.
    QTest::newRow("stock bottom") << 29 << T << T;
    QTest::newRow("stock top") << 52 << T << T;
}

void TestEdgemarks::afterADealTopCornersFollowTheSlotAndBottomCornersTheTable() {
    QFETCH(int, control);
    QFETCH(Mark, left);
    QFETCH(Mark, right);
    PlayTable table;
    table.newGame();
    QVERIFY(backStandsOutFromTheTable(table));
    QCOMPARE(marksBreach(table, control, left, right), QString());
}

void TestEdgemarks::aCardTurnedFromTheStockIsRoundedAllRoundInTheTableColour() {
    PlayTable table;
    table.newGame();
    table.clickStock();
    // The first card turned is the stock's top one, control 52, and it keeps that number on the
    // waste.
    QCOMPARE(marksBreach(table, 52, Mark::Table, Mark::Table), QString());
}

void TestEdgemarks::aPlayedCardGetsTableColouredTopCorners() {
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    table.clickStock();
    // Control 24 sits inside the bottom row, where cards are dealt with back marks, so the table
    // marks expected here must have been painted by the move.
    table.clickCard(24);
    QCOMPARE(marksBreach(table, 24, Mark::Table, Mark::Table), QString());
}

void TestEdgemarks::anUncoveredCardIsRoundedAllRoundUntilTheNextRepaintOfAllCorners() {
    PlayTable table;
    uncoverControlTen(table);
    // Turning a card face up paints all its corners in the table colour at once, whatever its
    // slot.
    QCOMPARE(marksBreach(table, 10, Mark::Table, Mark::Table), QString());
    // Pausing and resuming repaints all corners by slot. Control 10 is the left card of its row in
    // peak 1, so its right corner goes back to Back while the left stays Table.
    table.togglePause();
    table.togglePause();
    QCOMPARE(marksBreach(table, 10, Mark::Table, Mark::Back), QString());
}

void TestEdgemarks::aWasteCardTakesTheMarksOfItsSlotAtTheNextRepaintOfAllCorners() {
    PlayTable table;
    table.switchTestModeOn();
    table.newGame();
    table.clickStock();
    table.clickCard(21);
    table.togglePause();
    table.togglePause();
    // The repaint goes by the control's dealt slot and not by where the card lies now: 21 is on
    // the waste, yet gets the back marks of the bottom row. Control 52, whose slot is the stock,
    // keeps table marks.
    QCOMPARE(marksBreach(table, 21, Mark::Back, Mark::Back), QString());
    QCOMPARE(marksBreach(table, 52, Mark::Table, Mark::Table), QString());
}

void TestEdgemarks::backMarksTakeTheBackInForceWhenTheyArePainted() {
    PlayTable table;
    table.newGame();
    table.togglePause();
    // The back changes while the game is paused, so the resuming toggle is the repaint that has to
    // pick it up.
    table.settings.Deck = 11;
    table.togglePause();
    // Compares pointers: the table refers to the store's own picture of back 11, not to a copy of
    // it.
    QCOMPARE(table.form.table().backpicture(), table.program->BankForm.back(11));
    QVERIFY(backStandsOutFromTheTable(table));
    for (const int control : {5, 13, 20})
        QCOMPARE(marksBreach(table, control, control == 5 ? Mark::Table : Mark::Back, Mark::Back),
                 QString());
}

void TestEdgemarks::marksTakeTheTableColourInForceWhenTheyArePainted() {
    PlayTable table;
    table.newGame();
    // tableColor() follows the Window colour of the central widget's palette, so the palette is
    // changed there and not on the form.
    QWidget *client = table.form.centralWidget();
    QPalette colours = client->palette();
    colours.setColor(QPalette::Window, QColor(10, 20, 30));
    client->setPalette(colours);
    QCOMPARE(table.form.tableColor(), QColor(10, 20, 30));
    // Turning a card after the change paints fresh marks; two opposite corners of it are enough to
    // show the new colour at the top and at the bottom.
    table.clickStock();
    QCOMPARE(table.form.table().cardimage(52)->pixel(0, 0), QColor(10, 20, 30));
    QCOMPARE(table.form.table().cardimage(52)->pixel(70, 95), QColor(10, 20, 30));
}

void TestEdgemarks::paintingMarksNeverChangesTheStoredPictures() {
    PlayTable table;
    table.switchTestModeOn();
    // Deep copies, taken before any mark is painted with these pictures, so that a change made in
    // the store cannot reach the reference as well.
    const QImage back = table.program->BankForm.back(1)->copy();
    table.newGame();
    const TCardRec &bottomCard = table.game.cardrec[19];
    // The store's face number is one above the record's rank: a card with rank 5 is looked up as
    // face 6. The suit is passed unchanged.
    const QImage *face = table.program->BankForm.face(bottomCard.suit, bottomCard.rank + 1);
    const QImage faceBefore = face->copy();
    // Turning, playing and repainting take the pictures through the different ways marks get
    // painted before the store is compared.
    table.clickStock();
    table.clickCard(19);
    table.togglePause();
    table.togglePause();
    QCOMPARE(*table.program->BankForm.back(1), back);
    QCOMPARE(*face, faceBefore);
    // Shows that marks really were painted: the stock card's corner differs from the stored
    // back's. Without this, the test would also pass if nothing had been drawn at all.
    QVERIFY(table.program->BankForm.back(1)->pixel(0, 0) !=
            table.form.table().cardimage(29)->picture().pixel(0, 0));
}

void TestEdgemarks::onADenserScreenEveryMarkedPixelIsABlockOfDevicePixels_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("control");
    QTest::addColumn<Mark>("left");
    QTest::addColumn<Mark>("right");
    const Mark T = Mark::Table, B = Mark::Back;
    for (const int density : {2, 3}) {
        QTest::addRow("%dx bottom row left end", density) << density << 19 << T << B;
        QTest::addRow("%dx bottom row inside", density) << density << 20 << B << B;
        QTest::addRow("%dx row 3 right of peak 2", density) << density << 17 << B << T;
        QTest::addRow("%dx stock", density) << density << 40 << T << T;
    }
}

// The marks painted at 1x move to the denser pictures with them, and marks painted there anew
// (a pause repaints them all) come out the same.
void TestEdgemarks::onADenserScreenEveryMarkedPixelIsABlockOfDevicePixels() {
    QFETCH(int, density);
    QFETCH(int, control);
    QFETCH(Mark, left);
    QFETCH(Mark, right);
    PlayTable table;
    table.settings.Deck = 3;
    table.newGame();
    // Called after the deal, so the marks already exist at 1x and have to be carried over to the
    // denser pictures.
    table.form.table().picturesForRatio(density);
    // If the back had one colour per logical pixel, copying a single pixel over the whole block
    // would pass as well.
    QVERIFY(backVariesWithinALogicalPixel(*table.form.table().backpicture(), density));
    QCOMPARE(marksBreachAtDensity(table, control, left, right, density), QString());
    table.togglePause();
    table.togglePause();
    QCOMPARE(marksBreachAtDensity(table, control, left, right, density), QString());
    // Going back to ratio 1 must give the plain marks again, so the change of density is tested in
    // both directions.
    table.form.table().picturesForRatio(1);
    QCOMPARE(marksBreach(table, control, left, right), QString());
}

void TestEdgemarks::anUncoveredCardKeepsItsMarksWhenTheScreenChanges() {
    PlayTable table;
    uncoverControlTen(table);
    // The uncovered card has Table at both corners although its slot calls for Back at the right.
    // A change of ratio has to keep the marks as painted; working them out from the slot is left
    // to the repaint after the pause.
    table.form.table().picturesForRatio(2);
    QCOMPARE(marksBreachAtDensity(table, 10, Mark::Table, Mark::Table, 2), QString());
    table.togglePause();
    table.togglePause();
    QCOMPARE(marksBreachAtDensity(table, 10, Mark::Table, Mark::Back, 2), QString());
}

QTEST_MAIN(TestEdgemarks)
#include "tst_edgemarks.moc"
