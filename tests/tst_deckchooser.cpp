/*
 * Opens the deck dialog through the main window's "menudeck" action and checks its layout, its
 * pictures, its keys and what each way of closing it does to the chosen back. A test builds its
 * own PlayTable, puts a handler in seams.onModal and then triggers the action; the handler
 * receives the open dialog, reads or drives it, and closes it. Values wanted afterwards are copied
 * into locals captured by reference and compared once the trigger has returned. The chosen back
 * travels from settings.Deck into the dialog's highlight and ends up in game.Deck and on the
 * face-down cards.
 */
#include "dialogs/Smena.h"
#include "pictures/Formbank.h"
#include "platform/widgets/picture.h"
#include "support/play.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Finds a thumbnail by object name, with k counted from 1, so 9 looks up "rubimage9". findChild
// gives null for an unknown name and callers use the result directly, so renaming the controls
// breaks these tests at once.
platform::TImage *thumbnail(QDialog &dialog, int k) {
    return dialog.findChild<platform::TImage *>(u"rubimage"_s + QString::number(k));
}

QWidget *frame(QDialog &dialog) {
    return dialog.findChild<QWidget *>(u"Bevel1"_s);
}

// The back the highlight frame surrounds, 0 when it surrounds none.
int highlighted(QDialog &dialog) {
    // The frame lies 3 pixels outside its thumbnail on all sides: thumbnail 2 at (81, 4), 71 by
    // 96, gives a frame at (78, 1), 77 by 102. A frame that is off by one pixel counts as no
    // highlight.
    for (int k = 1; k <= backCount; ++k)
        if (frame(dialog)->geometry() == thumbnail(dialog, k)->geometry().adjusted(-3, -3, 3, 3))
            return k;
    return 0;
}

// Face-up cards are skipped, so this tells something about the back only while some cards lie face
// down.
bool cardsShowBack(PlayTable &table, int back) {
    const QImage *picture = table.program->BankForm.back(back);
    for (int n = 1; n <= cardCount; ++n)
        if (!table.game.cardrec[n].faceup &&
            !showsPicture(table.form.table().cardimage(n)->picture(), *picture))
            return false;
    return true;
}

} // namespace

class DeckChooserTest : public QObject {
    Q_OBJECT
  private slots:
    void theThumbnailsFrameAndButtonsArePlacedByTheBackSize_data();
    void theThumbnailsFrameAndButtonsArePlacedByTheBackSize();
    void eachThumbnailShowsItsBackWithBluntedCornersAndTheStoreKeepsItsOwn();
    void theArrowKeysMoveTheHighlightRoundTheRowsAndColumns_data();
    void theArrowKeysMoveTheHighlightRoundTheRowsAndColumns();
    void theWayTheChooserClosesDecidesTheBack_data();
    void theWayTheChooserClosesDecidesTheBack();
    void aBackChosenBeforeTheFirstDealIsTheFirstDealsBack();
    void openingTheChooserAgainKeepsTwelveThumbnailsAndStartsFromTheCurrentBack();
    void theChooserIsCentredOverTheMainWindowAndKeptOnScreen();
};

// Six thumbnails to a row, 6 pixels apart: columns step by 71 + 6 = 77 and the second row starts
// at 4 + 96 + 6 = 106. For k = 8, (8 - 1) % 6 = 1 picks left 81, and 8 > 6 picks top 106.
void DeckChooserTest::theThumbnailsFrameAndButtonsArePlacedByTheBackSize_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QRect>("bounds");
    const int lefts[] = {4, 81, 158, 235, 312, 389};
    for (int k = 1; k <= backCount; ++k)
        QTest::addRow("thumbnail %d", k)
            << k << QRect(lefts[(k - 1) % 6], k <= 6 ? 4 : 106, 71, 96);
}

void DeckChooserTest::theThumbnailsFrameAndButtonsArePlacedByTheBackSize() {
    QFETCH(int, k);
    QFETCH(QRect, bounds);
    PlayTable table;
    // Deck is set before the dialog opens, so the frame is expected round thumbnail 2 in every
    // data row, whichever thumbnail k that row measures.
    table.settings.Deck = 2;
    QRect shown, framed, ok, cancel;
    QSize client;
    table.seams.onModal = [&](QDialog &dialog) {
        shown = thumbnail(dialog, k)->geometry();
        framed = frame(dialog)->geometry();
        ok = dialog.findChild<QWidget *>(u"BitBtn1"_s)->geometry();
        cancel = dialog.findChild<QWidget *>(u"BitBtn2"_s)->geometry();
        client = dialog.size();
        dialog.close();
    };
    child<QAction>(table.form, "menudeck")->trigger();
    QCOMPARE(shown, bounds);
    QCOMPARE(framed, QRect(78, 1, 77, 102));
    QCOMPARE(ok, QRect(10, 210, 213, 26));
    QCOMPARE(cancel, QRect(241, 210, 213, 26));
    // The width is the last thumbnail's right edge plus the same gap: 389 + 71 + 6 = 466. The
    // height leaves 6 pixels below the buttons: 210 + 26 + 6 = 242.
    QCOMPARE(client, QSize(466, 242));
}

void DeckChooserTest::eachThumbnailShowsItsBackWithBluntedCornersAndTheStoreKeepsItsOwn() {
    PlayTable table;
    const TBankForm &bank = table.program->BankForm;
    QList<QImage> stored;
    // copy() detaches the pixels from the store, so blunting done on the store's own image would
    // show up in the comparison at the end.
    for (int k = 1; k <= backCount; ++k)
        stored << bank.back(k)->copy();
    QList<QImage> shown;
    QColor background;
    table.seams.onModal = [&](QDialog &dialog) {
        for (int k = 1; k <= backCount; ++k)
            shown << thumbnail(dialog, k)->picture();
        // The colour is read from the open dialog's palette and not written as a constant, because
        // it depends on the style and platform in use.
        background = dialog.palette().color(QPalette::Window);
        dialog.close();
    };
    child<QAction>(table.form, "menudeck")->trigger();
    // Three pixels per corner: the corner itself and its neighbour along either edge. A back is 71
    // by 96, so the last column is 70 and the last row 95.
    const QList<QPoint> blunted{{0, 0},   {1, 0},   {0, 1},   {70, 0}, {69, 0}, {70, 1},
                                {70, 95}, {69, 95}, {70, 94}, {0, 95}, {1, 95}, {0, 94}};
    for (int k = 1; k <= backCount; ++k) {
        QVERIFY(showsPicture(shown[k - 1], stored[k - 1]));
        for (const QPoint &p : blunted)
            QCOMPARE(QColor(shown[k - 1].pixel(p)), background);
        // The pixels next to the blunted ones keep the back's own.
        QCOMPARE(shown[k - 1].pixel(2, 0),
                 stored[k - 1].convertToFormat(QImage::Format_RGB32).pixel(2, 0));
        // Pixel (1, 1) is the diagonal neighbour of the corner, which a larger rounding would take
        // as well. The stored back is converted to RGB32 so that both values carry an opaque
        // alpha.
        QCOMPARE(shown[k - 1].pixel(1, 1),
                 stored[k - 1].convertToFormat(QImage::Format_RGB32).pixel(1, 1));
        QCOMPARE(*bank.back(k), stored[k - 1]);
    }
}

// Up and Down change the row and keep the column, a step of 6 either way. Left and Right wrap
// inside their row, so 7 goes left to 12 and not to 6, and 6 goes right to 1 and not to 7.
void DeckChooserTest::theArrowKeysMoveTheHighlightRoundTheRowsAndColumns_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("6 up to 12") << 6 << int(Qt::Key_Up) << 12;
    QTest::newRow("12 down to 6") << 12 << int(Qt::Key_Down) << 6;
    QTest::newRow("1 up to 7") << 1 << int(Qt::Key_Up) << 7;
    QTest::newRow("3 down to 9") << 3 << int(Qt::Key_Down) << 9;
    QTest::newRow("1 left to 6") << 1 << int(Qt::Key_Left) << 6;
    QTest::newRow("7 left to 12") << 7 << int(Qt::Key_Left) << 12;
    QTest::newRow("8 left to 7") << 8 << int(Qt::Key_Left) << 7;
    QTest::newRow("12 right to 7") << 12 << int(Qt::Key_Right) << 7;
    QTest::newRow("6 right to 1") << 6 << int(Qt::Key_Right) << 1;
    QTest::newRow("4 right to 5") << 4 << int(Qt::Key_Right) << 5;
}

void DeckChooserTest::theArrowKeysMoveTheHighlightRoundTheRowsAndColumns() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    PlayTable table;
    table.settings.Deck = start;
    // 0 is no valid back number, so the comparisons fail if the handler never runs.
    int before = 0, after = 0;
    table.seams.onModal = [&](QDialog &dialog) {
        before = highlighted(dialog);
        // The keys reach the dialog through the focused OK button, as a player's do.
        QTest::keyClick(dialog.findChild<QWidget *>(u"BitBtn1"_s), Qt::Key(key));
        after = highlighted(dialog);
        // Return accepts the dialog, which lets the last check see that the moved highlight, and
        // not just the frame on screen, becomes the game's back.
        QTest::keyClick(dialog.findChild<QWidget *>(u"BitBtn1"_s), Qt::Key_Return);
    };
    child<QAction>(table.form, "menudeck")->trigger();
    QCOMPARE(before, start);
    QCOMPARE(after, expected);
    QCOMPARE(table.game.Deck, expected);
}

void DeckChooserTest::theWayTheChooserClosesDecidesTheBack_data() {
    QTest::addColumn<QString>("closing");
    QTest::addColumn<int>("deck");
    QTest::addColumn<bool>("repainted");
    // The test clicks thumbnail 9 before closing. The close box keeps that choice just as OK does;
    // Cancel and Escape stay with back 1.
    QTest::newRow("OK") << u"ok"_s << 9 << true;
    QTest::newRow("Enter") << u"enter"_s << 9 << true;
    QTest::newRow("close box") << u"close box"_s << 9 << true;
    QTest::newRow("Cancel") << u"cancel"_s << 1 << false;
    QTest::newRow("Escape") << u"escape"_s << 1 << false;
}

void DeckChooserTest::theWayTheChooserClosesDecidesTheBack() {
    QFETCH(QString, closing);
    QFETCH(int, deck);
    QFETCH(bool, repainted);
    PlayTable table;
    table.newGame();
    QVERIFY(cardsShowBack(table, 1));
    table.seams.onModal = [&](QDialog &dialog) {
        QTest::mouseClick(thumbnail(dialog, 9), Qt::LeftButton);
        // A click on a thumbnail selects it without closing the dialog.
        QVERIFY(dialog.isVisible());
        QWidget *ok = dialog.findChild<QWidget *>(u"BitBtn1"_s);
        if (closing == u"ok")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (closing == u"enter")
            QTest::keyClick(ok, Qt::Key_Return);
        else if (closing == u"close box")
            dialog.close();
        else if (closing == u"cancel")
            QTest::mouseClick(dialog.findChild<QWidget *>(u"BitBtn2"_s), Qt::LeftButton);
        else
            QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    };
    child<QAction>(table.form, "menudeck")->trigger();
    QCOMPARE(table.game.Deck, deck);
    // Showing back 9 is checked in both directions: it must be there after an accepting close and
    // absent after a cancelling one. The next check then makes sure that the cards show the
    // expected back, not merely something other than 9.
    QCOMPARE(cardsShowBack(table, 9), repainted);
    QVERIFY(cardsShowBack(table, deck));
}

void DeckChooserTest::aBackChosenBeforeTheFirstDealIsTheFirstDealsBack() {
    PlayTable table;
    table.seams.onModal = [&](QDialog &dialog) {
        QTest::mouseClick(thumbnail(dialog, 5), Qt::LeftButton);
        dialog.close();
    };
    child<QAction>(table.form, "menudeck")->trigger();
    QCOMPARE(table.game.Deck, 5);
    // Replaces the handler before dealing, as the old one would look for thumbnail 5 in whatever
    // dialog came up.
    table.seams.onModal = [](QDialog &dialog) { dialog.close(); };
    table.newGame();
    QVERIFY(cardsShowBack(table, 5));
}

void DeckChooserTest::openingTheChooserAgainKeepsTwelveThumbnailsAndStartsFromTheCurrentBack() {
    PlayTable table;
    table.settings.Deck = 4;
    QList<int> startedAt;
    // Selects 11 and then cancels, so a choice that outlived Cancel would make the next opening
    // start at 11 instead of 4.
    table.seams.onModal = [&](QDialog &dialog) {
        startedAt << highlighted(dialog);
        QTest::mouseClick(thumbnail(dialog, 11), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QWidget *>(u"BitBtn2"_s), Qt::LeftButton);
    };
    for (int i = 0; i < 3; ++i)
        child<QAction>(table.form, "menudeck")->trigger();
    QCOMPARE(startedAt, (QList<int>{4, 4, 4}));
    // The same Formsmena serves all three openings; building the thumbnails anew each time without
    // removing the old ones would leave 36 here.
    QCOMPARE(table.program->Formsmena.findChildren<platform::TImage *>().size(), backCount);
}

void DeckChooserTest::theChooserIsCentredOverTheMainWindowAndKeptOnScreen() {
    PlayTable table;
    // Puts the window's centre at x = -300 + 250 = -50. A dialog at least 466 wide centred there
    // would start near -283, so it has to be pushed back onto the screen.
    table.form.setOuterRect({-300, 100, 500, 400});
    QRect shown;
    table.seams.onModal = [&](QDialog &dialog) {
        shown = dialog.frameGeometry();
        dialog.close();
    };
    child<QAction>(table.form, "menudeck")->trigger();
    const QRect outer = table.form.outerRect();
    QCOMPARE(shown.topLeft(), platform::centerwindow(outer, shown.size(), table.seams.screen, 10));
    // A fixed number beside the comparison with centerwindow, which by itself would agree with any
    // mistake shared by both sides.
    QCOMPARE(shown.left(), 10);
}

QTEST_MAIN(DeckChooserTest)
#include "tst_deckchooser.moc"
