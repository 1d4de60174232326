/*
 * Checks that a deal can be named by a number: the clock's seed becomes the number of an ordinary
 * deal, and giving a number back lays out the same cards again. The tests that play build their
 * own ModelTable, drive its model through newGame, playDeal, replayDeal or newgamer, and read the
 * result from the table's game, view and questions. Others follow the assisted mark through a run,
 * the outcome reported when a deal ends, and the parsing of a typed number.
 */
#include "play/dealnumber.h"
#include "support/table.h"

#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Controls count from 1 and DealNumbers from 0, so control 52 lands in element 51. The result is a
// copy, so it can still be compared after a later deal has rewritten cardrec.
DealNumbers cardsOf(const TGameState &game) {
    DealNumbers numbers{};
    for (int n = 1; n <= cardCount; ++n)
        numbers[n - 1] = game.cardrec[n].number;
    return numbers;
}

} // namespace

class DealNumbersTest : public QObject {
    Q_OBJECT
  private slots:
    void aClockDealIsNumberedByItsSeedAndKeepsItsShuffle();
    void theSameNumberGivesTheSameCards_data();
    void theSameNumberGivesTheSameCards();
    void aChosenDealMarksTheRunAssistedOnce_data();
    void aChosenDealMarksTheRunAssistedOnce();
    void keepingTheRunningDealLeavesDealAndRunAsTheyWere();
    void aNewPlayerStartsARunWithoutTheMark();
    void theEndOfADealReportsWhatTheDealItselfEarned();
    void aChangeOfPlayerEndsNoDeal();
    void aTypedDealNumberIsReadOnlyWhenItIsOne_data();
    void aTypedDealNumberIsReadOnlyWhenItIsOne();
};

void DealNumbersTest::aClockDealIsNumberedByItsSeedAndKeepsItsShuffle() {
    const QTime time(13, 42, 7, 345);
    ModelTable table(time);
    table.newGame();
    QCOMPARE(table.game.dealnumber, seedFromTime(time));
    QCOMPARE(cardsOf(table.game), dealFromTime(time));
    QVERIFY(!table.game.assisted);
}

void DealNumbersTest::theSameNumberGivesTheSameCards_data() {
    QTest::addColumn<quint32>("number");
    QTest::newRow("zero") << 0u;
    QTest::newRow("a clock value") << 43512345u;
    // 24 * 60 * 60 * 1000 - 1, the highest count of milliseconds a time of day can reach; the next
    // row shows that a chosen number may lie beyond it.
    QTest::newRow("the last millisecond of a day") << 86399999u;
    QTest::newRow("beyond any clock value") << std::numeric_limits<quint32>::max();
}

void DealNumbersTest::theSameNumberGivesTheSameCards() {
    QFETCH(quint32, number);
    ModelTable table;
    table.newGame();
    table.model.playDeal(number);
    QCOMPARE(table.game.dealnumber, number);
    const DealNumbers chosen = cardsOf(table.game);
    QCOMPARE(chosen, numbersFromKeys(keysFromSeed(number)));

    // One card leaves the stock first, so that the full stock checked below proves the replay laid
    // the deal out afresh.
    table.clickStock();
    table.model.replayDeal();
    QCOMPARE(table.game.dealnumber, number);
    QCOMPARE(cardsOf(table.game), chosen);
    QCOMPARE(table.game.stockcount, stockSize);

    // A clock deal after it is the clock's again.
    table.time = QTime(9, 0);
    table.newGame();
    QCOMPARE(table.game.dealnumber, seedFromTime(QTime(9, 0)));
}

void DealNumbersTest::aChosenDealMarksTheRunAssistedOnce_data() {
    QTest::addColumn<bool>("replay");
    QTest::newRow("replay") << true;
    QTest::newRow("deal number") << false;
}

void DealNumbersTest::aChosenDealMarksTheRunAssistedOnce() {
    QFETCH(bool, replay);
    ModelTable table;
    table.newGame();
    QVERIFY(!table.game.assisted);
    // The second round chooses a deal in a run that is already marked. The view must still have
    // been told once, so the mark is reported when it is set and not at each chosen deal.
    for (int times = 0; times < 2; ++times)
        replay ? table.model.replayDeal() : table.model.playDeal(77);
    QVERIFY(table.game.assisted);
    QCOMPARE(table.view.assistedMarks, 1);
    // The next clock deal does not make the run unassisted again.
    table.newGame();
    QVERIFY(table.game.assisted);
}

void DealNumbersTest::keepingTheRunningDealLeavesDealAndRunAsTheyWere() {
    ModelTable table;
    table.newGame();
    table.clickStock();
    const DealNumbers before = cardsOf(table.game);
    const quint32 number = table.game.dealnumber;
    // The refusal answers the question playDeal asks about the running deal. The card drawn above
    // makes an accidental new layout visible in the comparison.
    table.questions.answers = {false};
    table.model.playDeal(5);
    QCOMPARE(table.game.dealnumber, number);
    QCOMPARE(cardsOf(table.game), before);
    QVERIFY(!table.game.assisted);
    // The refused number is not kept for the next deal either.
    table.time = QTime(10, 0);
    table.newGame();
    QCOMPARE(table.game.dealnumber, seedFromTime(QTime(10, 0)));
}

void DealNumbersTest::aNewPlayerStartsARunWithoutTheMark() {
    ModelTable table;
    table.newGame();
    table.model.replayDeal();
    QVERIFY(table.game.assisted);
    table.model.newgamer(1);
    QVERIFY(!table.game.assisted);
}

void DealNumbersTest::theEndOfADealReportsWhatTheDealItselfEarned() {
    // The first stock card turned fits the bottom card of slot 19.
    const QTime time = findDeal([](const DealNumbers &deal) {
        // Adding 13 keeps the left side of % from going negative, and the result is the distance
        // on a ring of 13. Ranks 13 and 1 give 25 % 13 = 12, ranks 1 and 13 give 1: both are
        // neighbours across the ring's ends.
        const int apart = (rankOfControl(deal, cardCount) - rankOfControl(deal, 19) + 13) % 13;
        return apart == 1 || apart == 12;
    });
    ModelTable table(time);
    table.newGame();
    // Both fields get the same value, so the deal starts with nothing earned of its own. If the
    // run's score leaked into the outcome, it would be 1000 too high.
    table.model.restore([&] {
        TGameState state = table.game;
        state.points = 1000; // the run's score before this deal does not count
        state.dealpoints = 1000;
        return state;
    }());
    table.clickStock();
    table.clickCard(19);
    while (table.view.outcomes.isEmpty())
        table.clickStock();
    QCOMPARE(table.view.outcomes.size(), 1);
    const TDealOutcome outcome = table.view.outcomes.first();
    QCOMPARE(outcome.number, seedFromTime(time));
    // One point for the card from slot 19, then the whole stock drawn: 1 - 24 * 5 = -119.
    QCOMPARE(outcome.points, 1 - stockSize * drawCost);
    QCOMPARE(outcome.topsdone, 0);
    QCOMPARE(outcome.longestchain, 1);
    QVERIFY(!outcome.assisted);
}

void DealNumbersTest::aChangeOfPlayerEndsNoDeal() {
    ModelTable table;
    table.newGame();
    table.clickStock();
    table.model.newgamer(1);
    QVERIFY(table.view.outcomes.isEmpty());
    // The deal begun for the new player is given up untouched, and that one is reported: a single
    // outcome, not two.
    table.newGame();
    QCOMPARE(table.view.outcomes.size(), 1);
}

void DealNumbersTest::aTypedDealNumberIsReadOnlyWhenItIsOne_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("number"); // -1: no deal number
    QTest::newRow("zero") << u"0"_s << qint64{0};
    QTest::newRow("blanks around") << u"  43512345 "_s << qint64{43512345};
    QTest::newRow("leading zeros") << u"00012"_s << qint64{12};
    QTest::newRow("the largest") << u"4294967295"_s << qint64{4294967295};
    QTest::newRow("one too large") << u"4294967296"_s << qint64{-1};
    QTest::newRow("far too large") << u"99999999999999999999"_s << qint64{-1};
    QTest::newRow("empty") << QString() << qint64{-1};
    QTest::newRow("negative") << u"-1"_s << qint64{-1};
    QTest::newRow("plus sign") << u"+5"_s << qint64{-1};
    QTest::newRow("letters after") << u"12a"_s << qint64{-1};
    QTest::newRow("blank inside") << u"1 2"_s << qint64{-1};
    QTest::newRow("exponent") << u"1e5"_s << qint64{-1};
    QTest::newRow("other digits") << u"\u0663\u0664"_s << qint64{-1};
}

void DealNumbersTest::aTypedDealNumberIsReadOnlyWhenItIsOne() {
    QFETCH(QString, typed);
    QFETCH(qint64, number);
    const std::optional<std::uint32_t> read = parseDealNumber(typed);
    QCOMPARE(read.has_value(), number >= 0);
    // The test asks whether a value is present, so a parsed 0 still counts as read. Widening to
    // qint64 gives both sides one type and leaves -1 free as the mark for no number.
    if (read)
        QCOMPARE(qint64{*read}, number);
}

QTEST_GUILESS_MAIN(DealNumbersTest)
#include "tst_dealnumbers.moc"
