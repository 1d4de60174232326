/*
 * Checks dealing from the seed up to the finished table. The first tests call the plain functions
 * that turn a time into a seed, the seed into 52 keys and the keys into card numbers. The later
 * ones start deals on a PlayTable and inspect the records, controls, pictures, clock and score.
 * The time held in the table's seams decides which cards are dealt, so a test that wants a
 * different deal moves that time before calling newGame. Answers to the question about giving up a
 * deal are likewise queued before the deal that asks it.
 */
#include "support/play.h"

#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

using platform::MsgResult;

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name without that ending, which then runs once for each row, so the two names must
// be changed together.
class TestDeal : public QObject {
    Q_OBJECT

  private slots:
    void theSeedIsTheTimeOfDayInMilliseconds_data();
    void theSeedIsTheTimeOfDayInMilliseconds();
    void theKeysFollowTheLinearCongruentialGenerator();
    void everySeedGivesAPermutationOfDistinctKeys_data();
    void everySeedGivesAPermutationOfDistinctKeys();
    void eachRecordGetsThePlaceOfItsKeyInAscendingOrder();
    void twoDealsSeededWithTheSameTimeAreTheSame();
    void aDealLaysOutTableStockAndEmptyWaste();
    void aDealStacksEveryControlAboveTheSmallerNumbers_data();
    void aDealStacksEveryControlAboveTheSmallerNumbers();
    void aDealShowsBacksOnFaceDownAndFacesOnFaceUpCards();
    void aDealStartsTheClockAndSwitchesTheGameOn();
    void theFirstDealAsksNothingEvenWithCardsInTheStock();
    void theQuestionNamesThePenaltyInThePlayersLanguage_data();
    void theQuestionNamesThePenaltyInThePlayersLanguage();
    void theAnswerDecidesWhetherTheDealIsGivenUpAndPaid_data();
    void theAnswerDecidesWhetherTheDealIsGivenUpAndPaid();
    void turningTheLastStockCardDealsAgainWithoutAQuestion();
    void standardModeEmptiesTheClockPanelAtEachDeal();
    void cardsHiddenOnTheWasteReappearAtTheNextDeal();
};

void TestDeal::theSeedIsTheTimeOfDayInMilliseconds_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<uint>("seed");
    QTest::newRow("midnight") << QTime(0, 0) << 0u;
    // 1 h is 3600000 ms, 2 min 120000 and 3 s 3000, and with the last 4 ms that makes 3723004.
    QTest::newRow("one of each") << QTime(1, 2, 3, 4) << 3723004u;
    // A day has 86400000 ms, so the largest seed the time of day can give is one less.
    QTest::newRow("last millisecond") << QTime(23, 59, 59, 999) << 86399999u;
}

void TestDeal::theSeedIsTheTimeOfDayInMilliseconds() {
    QFETCH(QTime, time);
    QFETCH(uint, seed);
    QCOMPARE(seedFromTime(time), seed);
}

// Each key is the generator's new state divided by 2^32, and the state steps to state * 134775813
// + 1. From 0 the first state is 1 and the second 134775813 + 1 = 134775814. The seed itself is
// not used as a key.
void TestDeal::theKeysFollowTheLinearCongruentialGenerator() {
    const ShuffleKeys fromZero = keysFromSeed(0);
    QCOMPARE(fromZero[0], 1.0 / 4294967296.0);
    QCOMPARE(fromZero[1], 134775814.0 / 4294967296.0);
    // The state wraps around modulo 2^32.
    const ShuffleKeys fromTop = keysFromSeed(0xFFFFFFFFu);
    // The seed here is -1 modulo 2^32, so the next state is -134775813 + 1, which wraps to
    // 4160191484. The product is taken in unsigned arithmetic, where wrapping is well defined, and
    // only the result is turned into a double.
    QCOMPARE(fromTop[0], static_cast<double>(0xFFFFFFFFu * 134775813u + 1u) / 4294967296.0);
}

void TestDeal::everySeedGivesAPermutationOfDistinctKeys_data() {
    QTest::addColumn<uint>("seed");
    QTest::newRow("zero") << 0u;
    QTest::newRow("noon") << 43200000u;
    // The time of day stops at 86399999, so this seed lies beyond what the clock can give and
    // tests the generator at the end of its 32-bit range.
    QTest::newRow("largest state") << 0xFFFFFFFFu;
}

void TestDeal::everySeedGivesAPermutationOfDistinctKeys() {
    QFETCH(uint, seed);
    const ShuffleKeys keys = keysFromSeed(seed);
    for (const double key : keys)
        QVERIFY(key >= 0.0 && key < 1.0);
    ShuffleKeys sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    // Once sorted, equal keys would stand side by side, so finding no equal neighbours proves all
    // 52 distinct. Two equal keys would leave the order of their cards undecided.
    QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    DealNumbers numbers = numbersFromKeys(keys);
    // Sorted card numbers must read 1 to 52, which rules out a number missing, repeated or out of
    // range in one pass.
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < cardCount; ++i)
        QCOMPARE(numbers[i], i + 1);
}

// The first three keys are 0.9, 0.1 and 0.5, which take places 3, 1 and 2. The others rise from
// 0.9515 to 0.9755, above all three, so the last record gets place 52. The result is the place of
// each key, not the index of the record that holds it.
void TestDeal::eachRecordGetsThePlaceOfItsKeyInAscendingOrder() {
    ShuffleKeys keys{};
    for (int i = 3; i < cardCount; ++i)
        keys[i] = 0.95 + i * 0.0005;
    keys[0] = 0.9;
    keys[1] = 0.1;
    keys[2] = 0.5;
    const DealNumbers numbers = numbersFromKeys(keys);
    QCOMPARE(numbers[0], 3);
    QCOMPARE(numbers[1], 1);
    QCOMPARE(numbers[2], 2);
    QCOMPARE(numbers[51], 52);
}

void TestDeal::twoDealsSeededWithTheSameTimeAreTheSame() {
    const QTime time(9, 41, 7, 512);
    QList<int> first, second, other;
    {
        // The inner block ends the first table before the second is built, so the equal deals come
        // from the equal time and not from anything the tables share.
        PlayTable table(time);
        table.newGame();
        first = dealtNumbers(table.game);
    }
    {
        PlayTable table(time);
        table.newGame();
        second = dealtNumbers(table.game);
        // One millisecond later is a seed one higher, which is enough for another deal. The dialog
        // is switched off because the stock still holds cards, and newGame would otherwise ask
        // before giving them up.
        table.seams.time = time.addMSecs(1);
        table.settings.ShowDialog = false;
        table.newGame();
        other = dealtNumbers(table.game);
    }
    QCOMPARE(second, first);
    QVERIFY(other != first);
    // The numbers on the table must also match the plain function's result, in the same order, so
    // the window adds no shuffling of its own.
    const DealNumbers expected = dealFromTime(time);
    QCOMPARE(first, QList<int>(expected.begin(), expected.end()));
}

void TestDeal::aDealLaysOutTableStockAndEmptyWaste() {
    PlayTable table;
    table.newGame();
    const TGameState &game = table.game;
    QCOMPARE(invariantBreach(game), QString());
    QCOMPARE(game.stockcount, 24);
    QCOMPARE(game.wastecount, 0);
    QCOMPARE(game.chain, 1);
    QCOMPARE(game.topsdone, 0);
    for (int n = 1; n <= cardCount; ++n) {
        const platform::TImage *card = table.form.table().cardimage(n);
        // Cards 1 to 28 each have a place of their own, while 29 to 52 all lie at the one stock
        // position.
        const int slot = n <= tableCardCount ? n : stockSlot;
        QCOMPARE(card->pos(), QPoint(slotPosition(slot)->left, slotPosition(slot)->top));
        QVERIFY(card->isVisible());
        // Of the table cards only the bottom row, 19 to 28, starts free, and 1 to 18 start
        // covered. The hand cursor goes with the state: free and stock cards have it, covered ones
        // show cursor 0.
        const int state = n > tableCardCount ? stateStock : n >= 19 ? stateFree : stateCovered;
        QCOMPARE(game.cardrec[n].state, state);
        QCOMPARE(card->cursorNumber(), state == stateCovered ? 0 : int(handCursor));
    }
}

void TestDeal::aDealStacksEveryControlAboveTheSmallerNumbers_data() {
    QTest::addColumn<QList<int>>("played"); // in the deal before, after one stock card
    QTest::newRow("first deal") << QList<int>{};
    QTest::newRow("after a deal with plays") << QList<int>{19, 20, 10, 21, 13};
}

void TestDeal::aDealStacksEveryControlAboveTheSmallerNumbers() {
    QFETCH(QList<int>, played);
    PlayTable table;
    table.settings.ShowDialog = false;
    table.switchTestModeOn();
    table.newGame();
    if (!played.isEmpty()) {
        // A played card is raised onto the waste; the next deal must put it back in its place.
        table.clickStock();
        for (const int n : played)
            table.clickCard(n);
        // The one card drawn from the stock and the five played make six. Checking this first
        // proves that the plays were accepted, as a refused click would leave nothing raised for
        // the next deal to put back.
        QCOMPARE(table.game.wastecount, played.size() + 1);
        table.newGame();
    }
    QList<int> order;
    // Qt keeps sibling widgets in stacking order, lowest first, and raising one moves it to the
    // end of the list. Tags in ascending order therefore mean that each card lies above those with
    // smaller numbers. Images with a tag of 0 or less are not counted as cards.
    for (QObject *child : child<platform::TPanel>(table.form, "PanelMain")->children())
        if (auto *card = qobject_cast<platform::TImage *>(child); card && card->tag() > 0)
            order << card->tag();
    QCOMPARE(order.size(), cardCount);
    QVERIFY(std::is_sorted(order.begin(), order.end()));
    // All the stock cards share one position, so the control found there must be the top of the
    // pile, card 52.
    QCOMPARE(child<platform::TPanel>(table.form, "PanelMain")->childAt(260, 260),
             table.form.table().cardimage(52));
    // Each card of the bottom row shows whole, over the peaks behind it.
    for (int n = 19; n <= tableCardCount; ++n) {
        const platform::TImage *card = table.form.table().cardimage(n);
        QCOMPARE(
            child<platform::TPanel>(table.form, "PanelMain")->childAt(card->geometry().center()),
            card);
        // The corner is tested as well as the centre, since a neighbour could cover one and not
        // the other. Two pixels inward keeps the point off the card's very edge.
        QCOMPARE(child<platform::TPanel>(table.form, "PanelMain")
                     ->childAt(card->geometry().topLeft() + QPoint(2, 2)),
                 card);
    }
}

void TestDeal::aDealShowsBacksOnFaceDownAndFacesOnFaceUpCards() {
    PlayTable table;
    table.settings.Deck = 7;
    // The deck's picture is loaded before the deal, so that the backs laid out can be compared
    // with back 7.
    table.form.table().loaddeckimage(table.game.Deck);
    table.newGame();
    const QImage &back = *table.program->BankForm.back(7);
    for (int n = 1; n <= cardCount; ++n) {
        const TCardRec &card = table.game.cardrec[n];
        const QImage &expected =
            card.faceup ? *table.program->BankForm.face(card.suit, card.rank + 1) : back;
        // The message carries the card number, as the failing line alone would not tell which pass
        // of the loop went wrong.
        QVERIFY2(showsPicture(table.form.table().cardimage(n)->picture(), expected),
                 qPrintable(QString::number(n)));
    }
    QVERIFY(showsPicture(child<platform::TImage>(table.form, "ImageNew")->picture(), back));
}

void TestDeal::aDealStartsTheClockAndSwitchesTheGameOn() {
    PlayTable table;
    // The state before any deal is checked first, so that the same checks afterwards show a change
    // made by newGame.
    QVERIFY(!child<QTimer>(table.form, "TimerGame")->isActive());
    QVERIFY(!child<QAction>(table.form, "menupause")->isEnabled());
    table.newGame();
    QVERIFY(child<QTimer>(table.form, "TimerGame")->isActive());
    QVERIFY(table.game.gameon);
    QVERIFY(child<QAction>(table.form, "menupause")->isEnabled());
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), u"Time = 0"_s);
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2), u"$ 0"_s);
}

void TestDeal::theFirstDealAsksNothingEvenWithCardsInTheStock() {
    PlayTable table;
    table.newGame();
    QVERIFY(table.seams.messages.isEmpty());
    // The first deal sets gamerasked without showing a message. The points stay at 0, so no
    // penalty is taken for a stock that nobody has played from.
    QVERIFY(table.game.gamerasked);
    QCOMPARE(table.game.points, 0);
}

void TestDeal::theQuestionNamesThePenaltyInThePlayersLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    // The test draws until 7 cards are left in the stock, and at 5 a card the penalty named is 35.
    QTest::newRow("english") << 2
                             << u"You really want to start new game?\nFor stayed cards you "
                                u"receive $35 of the penalty."_s
                             << u"Game is not completed"_s;
    QTest::newRow("russian") << 1
                             << u"Вы действительно хотите начать новую игру?\nЗа оставшиеся "
                                u"карты у Вас вычтут 35$."_s
                             << u"Игра не закончена"_s;
}

void TestDeal::theQuestionNamesThePenaltyInThePlayersLanguage() {
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    PlayTable table;
    table.settings.Language = static_cast<std::uint8_t>(language);
    table.newGame();
    while (table.game.stockcount > 7)
        table.clickStock();
    // The answer must be waiting before newGame is called, because the question is asked and
    // answered within that call.
    table.seams.answers << MsgResult::No;
    table.newGame();
    QCOMPARE(table.seams.messages.size(), 1);
    const platform::MessageRequest &asked = table.seams.messages.first();
    QCOMPARE(asked.text, text);
    QCOMPARE(asked.caption, caption);
    QCOMPARE(asked.buttons, platform::MsgButtons::YesNo);
    QCOMPARE(asked.icon, platform::MsgIcon::Question);
}

void TestDeal::theAnswerDecidesWhetherTheDealIsGivenUpAndPaid_data() {
    QTest::addColumn<bool>("showDialog");
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("dealtAgain");
    QTest::addColumn<int>("penalty");
    // With 10 cards left, Yes costs 10 * 5 = 50. In the last row the queued No is never used: with
    // the dialog off the deal is given up unasked and nothing is charged.
    QTest::newRow("yes pays 5 a stock card") << true << MsgResult::Yes << true << true << 50;
    QTest::newRow("no keeps the deal") << true << MsgResult::No << true << false << 0;
    QTest::newRow("no question, no penalty") << false << MsgResult::No << false << true << 0;
}

void TestDeal::theAnswerDecidesWhetherTheDealIsGivenUpAndPaid() {
    QFETCH(bool, showDialog);
    QFETCH(MsgResult, answer);
    QFETCH(bool, asked);
    QFETCH(bool, dealtAgain);
    QFETCH(int, penalty);
    PlayTable table;
    table.newGame();
    table.settings.ShowDialog = showDialog;
    while (table.game.stockcount > 10)
        table.clickStock();
    const int points = table.game.points;
    const int topcard = table.game.topcard;
    // A second later gives another seed, so a new deal would not just repeat the cards already on
    // the table.
    table.seams.time = table.seams.time.addSecs(1);
    table.seams.answers << answer;
    table.newGame();
    QCOMPARE(table.seams.messages.size(), asked ? 1 : 0);
    QCOMPARE(table.game.points, points - penalty);
    QCOMPARE(table.game.stockcount, dealtAgain ? 24 : 10);
    // Drawing from 24 down to 10 puts 14 cards on the waste, and they stay there only if the deal
    // is kept.
    QCOMPARE(table.game.wastecount, dealtAgain ? 0 : 14);
    // This is compared in all three rows, so a new deal too is expected to leave topcard at its
    // old value.
    QCOMPARE(table.game.topcard, topcard);
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2),
             u"$ %1"_s.arg(points - penalty));
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestDeal::turningTheLastStockCardDealsAgainWithoutAQuestion() {
    PlayTable table;
    table.newGame();
    const QList<int> numbers = dealtNumbers(table.game);
    table.seams.time = table.seams.time.addSecs(1);
    // 23 draws leave one card. Turning that one ends the deal and starts the next within the same
    // click, so no state with an empty stock is seen from here.
    for (int draw = 1; draw <= 23; ++draw)
        table.clickStock();
    QCOMPARE(table.game.stockcount, 1);
    table.clickStock();
    QVERIFY(table.seams.messages.isEmpty());
    QCOMPARE(table.game.stockcount, 24);
    QCOMPARE(table.game.wastecount, 0);
    // 24 draws at 5 points each. The total carries over into the new deal, and no penalty is
    // added, as no card was left in the stock.
    QCOMPARE(table.game.points, -120);
    // One card may fall in the same place in both deals, so a difference in either of the first
    // two is enough.
    QVERIFY(table.game.cardrec[1].number != numbers[0] ||
            table.game.cardrec[2].number != numbers[1]);
    QCOMPARE(invariantBreach(table.game), QString());
}

void TestDeal::standardModeEmptiesTheClockPanelAtEachDeal() {
    PlayTable table;
    table.newGame();
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), u"Time = 0"_s);
    // The mode is changed between deals and takes effect on the panels with the next one: the time
    // goes, and the score loses its dollar sign.
    table.settings.Score = 1;
    table.settings.ShowDialog = false;
    table.newGame();
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(0), QString());
    QCOMPARE(child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2), u"0"_s);
}

void TestDeal::cardsHiddenOnTheWasteReappearAtTheNextDeal() {
    PlayTable table;
    table.settings.ShowDialog = false;
    table.newGame();
    for (int draw = 0; draw < 5; ++draw)
        table.clickStock();
    // The stock is drawn from card 52 downwards, so after five draws card 52 is the deepest of the
    // drawn cards and is hidden. This makes sure there is something for the next deal to bring
    // back.
    QVERIFY(!table.form.table().cardimage(52)->isVisible());
    table.newGame();
    for (int n = 1; n <= cardCount; ++n)
        QVERIFY(table.form.table().cardimage(n)->isVisible());
}

QTEST_MAIN(TestDeal)
#include "tst_deal.moc"
