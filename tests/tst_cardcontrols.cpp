/*
 * Checks the picture controls that show the cards: how they are created and reused, which face or
 * back they take from the picture store in `BankForm`, and what happens when the store lacks a
 * face. Several tests copy `form.game`, edit card records in the copy, hand it back through
 * `restore` and then call a load method on `form.table()`. Results are compared either by pointer,
 * to show that the store's own picture was chosen, or by pixels, to show what a control displays.
 */
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "support/play.h"
#include "table/failures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fresh run whose 52 card controls exist and wait at the start place.
struct CardTable {
    // Creates the controls without calling newgame, so a test can set its own position on them.
    CardTable() {
        form.model().razmetka();
        form.table().createcard();
    }
    // Members are built in this order and destroyed in reverse: the seams outlive the program, and
    // `form` can be bound because `program` exists by then.
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
};

} // namespace

class CardControlsTest : public QObject {
    Q_OBJECT
  private slots:
    void newCardControlsWaitAtTheStartPlaceShowingTheJoker();
    void aSecondDealCreatesNoNewControls();
    void aCardShowsTheFaceOfItsSuitAndRank_data();
    void aCardShowsTheFaceOfItsSuitAndRank();
    void loaddeckimageTakesTheChosenBack();
    void loadalldeckTouchesOnlyFaceDownControls();
    void paintingOnAControlLeavesTheStoreAlone();
    void aFaceTheStoreCannotGiveIsReportedOncePerCardAndPlayGoesOn();
};

void CardControlsTest::newCardControlsWaitAtTheStartPlaceShowingTheJoker() {
    CardTable table;
    TProgram &program = table.program;
    TForm1 &form = table.form;
    const QImage *joker = program.BankForm.picture("ImJoker");
    QVERIFY(joker);
    // Cards are numbered from 1, and the control's tag carries the same number.
    for (int n = 1; n <= cardCount; ++n) {
        const platform::TImage *card = form.table().cardimage(n);
        QVERIFY(card);
        QCOMPARE(card->parentWidget(), child<platform::TPanel>(form, "PanelMain"));
        QCOMPARE(card->tag(), n);
        QCOMPARE(card->geometry(), QRect(10, 10, 71, 96));
        // QImage compares images of different formats as unequal, so the joker is converted to the
        // control's format first.
        QCOMPARE(card->picture(), joker->convertToFormat(card->picture().format()));
    }
}

void CardControlsTest::aSecondDealCreatesNoNewControls() {
    SeamFixture seams;
    TProgram program;
    TForm1 &form = program.Form1;
    form.model().settings().ShowDialog = false;
    form.model().newgame(0);
    QVERIFY(form.game.cardscreated);
    // One element more than there are cards, so that a card's number is its index; element 0 stays
    // null.
    std::array<const platform::TImage *, cardCount + 1> first{};
    for (int n = 1; n <= cardCount; ++n)
        first[n] = form.table().cardimage(n);
    form.model().newgame(0);
    for (int n = 1; n <= cardCount; ++n)
        QCOMPARE(form.table().cardimage(n), first[n]);
    // The pointers above show that the old controls are still in use; this count shows that no
    // others were added beside them. PanelMain holds one more TImage than there are cards.
    QCOMPARE(child<platform::TPanel>(form, "PanelMain")->findChildren<platform::TImage *>().size(),
             cardCount + 1);
}

// A picture's name is `Imcard`, the suit, then the rank plus one. Ranks run from 1 for a two to 13
// for an ace, so suit 3 with rank 13 gives `Imcard314`, and suit 1 with rank 1 gives `Imcard12`.
void CardControlsTest::aCardShowsTheFaceOfItsSuitAndRank_data() {
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("picture");
    QTest::newRow("ace of clubs") << 3 << 13 << "Imcard314";
    QTest::newRow("two of hearts") << 1 << 1 << "Imcard12";
    QTest::newRow("ten of diamonds") << 2 << 9 << "Imcard210";
    QTest::newRow("jack of spades") << 4 << 10 << "Imcard411";
    QTest::newRow("king of hearts") << 1 << 12 << "Imcard113";
}

void CardControlsTest::aCardShowsTheFaceOfItsSuitAndRank() {
    QFETCH(int, suit);
    QFETCH(int, rank);
    QFETCH(QString, picture);
    CardTable table;
    TProgram &program = table.program;
    TForm1 &form = table.form;
    // Tests the lookup by itself first; the steps below reach the same picture through a card's
    // record.
    QCOMPARE(form.table().imageOfMD(suit, rank), program.BankForm.picture(picture));

    TGameState position = form.game;
    // A reference into the copy, so the edits reach the form only with `restore`.
    TCardRec &card = position.cardrec[5];
    card.suit = static_cast<std::uint8_t>(suit);
    card.rank = static_cast<std::uint8_t>(rank);
    card.faceup = true;
    form.model().restore(position);
    form.table().loadfrontimage(5);
    QCOMPARE(form.table().cardpicture(5), program.BankForm.picture(picture));
    QVERIFY(showsPicture(form.table().cardimage(5)->picture(), *form.table().cardpicture(5)));
}

void CardControlsTest::loaddeckimageTakesTheChosenBack() {
    SeamFixture seams;
    TProgram program;
    for (int back = 1; back <= 12; ++back) {
        program.Form1.table().loaddeckimage(back);
        // Compares pointers: the table must refer to the store's own back, not to an equal copy.
        QCOMPARE(program.Form1.table().backpicture(), program.BankForm.back(back));
    }
}

void CardControlsTest::loadalldeckTouchesOnlyFaceDownControls() {
    CardTable table;
    TProgram &program = table.program;
    TForm1 &form = table.form;
    TGameState position = form.game;
    // Even cards lie face up and odd ones face down.
    for (int n = 1; n <= cardCount; ++n)
        position.cardrec[n].faceup = n % 2 == 0;
    form.model().restore(position);
    form.table().loaddeckimage(4);
    form.table().loadalldeck();
    const QImage &joker = *program.BankForm.picture("ImJoker");
    const QImage &back = *program.BankForm.back(4);
    for (int n = 1; n <= cardCount; ++n) {
        const QImage &shown = form.table().cardimage(n)->picture();
        // Card 1 must show back 4, while card 2 keeps the joker it was created with, which shows
        // that loadalldeck passed it over.
        QCOMPARE(shown, (n % 2 == 0 ? joker : back).convertToFormat(shown.format()));
    }
}

void CardControlsTest::paintingOnAControlLeavesTheStoreAlone() {
    CardTable table;
    TProgram &program = table.program;
    TForm1 &form = table.form;
    form.table().loaddeckimage(1);
    form.table().loadalldeck();
    // A deep copy, so it cannot change along with the store's picture.
    const QImage before = program.BankForm.back(1)->copy();
    cardControl(form, 3)->setPixel(0, 0, Qt::magenta);
    cardControl(form, 3)->setPixel(35, 48, Qt::magenta);
    QCOMPARE(*program.BankForm.back(1), before);
    // Card 4 shows the same back as the store. If controls shared pixels, painting on card 3 would
    // turn this one magenta too.
    QCOMPARE(form.table().cardimage(4)->pixel(35, 48), QColor(before.pixel(35, 48)));
}

void CardControlsTest::aFaceTheStoreCannotGiveIsReportedOncePerCardAndPlayGoesOn() {
    CardTable table;
    TProgram &program = table.program;
    TForm1 &form = table.form;
    // A store that lacks the ace of clubs.
    QTemporaryDir folder;
    for (const QString &name : TBankForm::pictureNames())
        if (name != "Imcard314")
            QVERIFY(program.BankForm.picture(name)->save(folder.filePath(name + ".png")));
    // A missing picture makes `load` return false. The checks below need the store to have dropped
    // the ace it held before.
    QVERIFY(!program.BankForm.load(folder.path()));

    TGameState position = form.game;
    // Two cards with the same missing face: two messages are expected, so reports are counted by
    // card and not by face.
    for (const int n : {2, 9}) {
        TCardRec &card = position.cardrec[n];
        card.suit = 3;
        card.rank = 13;
        card.faceup = true;
    }
    form.model().restore(position);
    // Kept to show that a failed load leaves the control's picture as it was.
    const QImage shownBefore = form.table().cardimage(2)->picture();
    form.table().loadfrontimage(2);
    form.table().loadfrontimage(9);
    QCOMPARE(table.seams.messages.size(), 2);
    for (const platform::MessageRequest &message : table.seams.messages) {
        QCOMPARE(message.caption, QString("Тестовое окно"));
        // The opening words are written out besides the comparison with the constant, which alone
        // would still pass if the constant's wording changed.
        QVERIFY(message.text.startsWith("Ошибка загрузки карт. Сообщите о ней, пожалуйста, "
                                        "разработчику, и укажите, что произошло. E-mail: "));
        QCOMPARE(message.text, failures::cardLoadText);
        QCOMPARE(message.icon, platform::MsgIcon::Stop);
        QCOMPARE(message.buttons, platform::MsgButtons::Ok);
    }
    QCOMPARE(form.table().cardimage(2)->picture(), shownBefore);
    // A card whose face is there loads as ever.
    position = form.game;
    // Suit 1 and rank 13 lead to `Imcard114`, which the reduced store still has.
    position.cardrec[3] = TCardRec{1, 13, 12, stateFree, true};
    form.model().restore(position);
    form.table().loadfrontimage(3);
    // Still the two earlier messages, so this load reported nothing.
    QCOMPARE(table.seams.messages.size(), 2);
    QVERIFY(showsPicture(form.table().cardimage(3)->picture(), *program.BankForm.picture("Imcard114")));
}

QTEST_MAIN(CardControlsTest)
#include "tst_cardcontrols.moc"
