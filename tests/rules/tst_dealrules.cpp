/*
 * Checks what starts, replaces and ends a deal: the layout, the order in which the view is told,
 * the questions put to the player, and what becomes of points and clock. Each test sets up a
 * ModelTable with its settings, its time and its prepared answers, then calls the model directly
 * or by simulated clicks. The time seeds the shuffle, so a test that expects other cards has to
 * move it before the next deal. Results are read from the game state, the recorded view and the
 * recorded questions.
 */
#include "support/table.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Rows: whether the question is asked and the player's answer.
void addAnswerRows() {
    QTest::addColumn<bool>("showDialog");
    QTest::addColumn<bool>("yes");
    QTest::newRow("asked, yes") << true << true;
    QTest::newRow("asked, no") << true << false;
    // The answer is false although nothing is asked. The tests using these rows expect the action
    // to go ahead here, which is what !showDialog || yes works out.
    QTest::newRow("not asked") << false << false;
}

} // namespace

// The deal, its questions and the change of player against the game model alone.
class TestDealRules : public QObject {
    Q_OBJECT

  private slots:
    void aDealLaysOutTableStockAndEmptyWaste();
    void aDealStacksTheControlsInNumberOrderAndShowsFacesLast();
    void twoDealsSeededWithTheSameTimeAreTheSame();
    void theFirstDealAsksForTheNameOnceAndNothingElse();
    void theQuestionNamesThePenaltyInThePlayersLanguage_data();
    void theQuestionNamesThePenaltyInThePlayersLanguage();
    void theAnswerDecidesWhetherTheDealIsGivenUpAndPaid_data();
    void theAnswerDecidesWhetherTheDealIsGivenUpAndPaid();
    void turningTheLastStockCardDealsAgainWithoutAQuestion();
    void pointsAndClockCarryOverOnlyWhileSaveScoreIsOn_data();
    void pointsAndClockCarryOverOnlyWhileSaveScoreIsOn();
    void standardModeEmptiesTheClockPanelAtEachDeal();
    void cardsHiddenOnTheWasteReappearAtTheNextDeal();
    void aNewPlayerOffersTheResultThenStartsFromNothing_data();
    void aNewPlayerOffersTheResultThenStartsFromNothing();
    void theScoreResetGivesTheDealUpWithoutPenalty_data();
    void theScoreResetGivesTheDealUpWithoutPenalty();
};

void TestDealRules::aDealLaysOutTableStockAndEmptyWaste() {
    ModelTable table;
    table.newGame();
    const TGameState &game = table.game;
    QCOMPARE(game.stockcount, 24);
    QCOMPARE(game.wastecount, 0);
    // A fresh chain stands at 1, not 0, in step with the one point the first played card earns.
    QCOMPARE(game.chain, 1);
    QCOMPARE(game.topsdone, 0);
    QVERIFY(game.gameon);
    QVERIFY(table.view.gameOn);
    QVERIFY(table.view.clockOn);
    QVERIFY(!table.view.stockEmpty);
    QCOMPARE(table.view.timeText, u"Time = 0"_s);
    QCOMPARE(table.view.scoreText, u"$ 0"_s);
    for (int n = 1; n <= cardCount; ++n) {
        // Controls 1 to 18 are covered, 19 to 28 lie free in the bottom row, and 29 to 52 form the
        // stock, which all share one slot.
        const bool stock = n > tableCardCount;
        const CardState state = stock                  ? stateStock
                                : n >= firstBottomSlot ? stateFree
                                                       : stateCovered;
        QCOMPARE(game.cardrec[n].state, state);
        QCOMPARE(table.view.cards[n].slot, stock ? stockSlot : n);
        QVERIFY(table.view.cards[n].shown);
        QCOMPARE(table.view.cards[n].face, state == stateFree);
        // A stock card lies face down but still has the hand cursor, because a click on it draws.
        // A covered card has cursor 0.
        QCOMPARE(table.view.cards[n].cursor, state == stateCovered ? 0 : handCursor);
        const auto position = slotPosition(table.view.cards[n].slot);
        QCOMPARE(game.place[table.view.cards[n].slot].left, position->left);
        QCOMPARE(game.place[table.view.cards[n].slot].top, position->top);
    }
    QCOMPARE(invariantBreach(game), QString());
}

void TestDealRules::aDealStacksTheControlsInNumberOrderAndShowsFacesLast() {
    ModelTable table;
    table.settings.ShowDialog = false;
    table.newGame();
    table.model.setalwaysright(true);
    // The draw and the play raise cards 52 and 19 out of number order, so the new deal has a
    // disturbed stack to put right. They also leave the score at -5 + 1 = -4, which the log's end
    // shows carried over.
    table.clickStock();
    table.clickCard(19);
    table.view.log.clear();
    table.newGame();
    const QStringList &log = table.view.log;
    const qsizetype first = log.indexOf(u"raised 1"_s);
    // Above 0, not merely found: the view must have been told something before the stacking
    // begins.
    QVERIFY(first > 0);
    for (int n = 1; n <= cardCount; ++n)
        QCOMPARE(log[first + n - 1], u"raised %1"_s.arg(n));
    QCOMPARE(log[first + cardCount], u"backs 0"_s);
    QCOMPARE(log[first + cardCount + 1], u"back 1"_s);
    // With first as 0, the raises take entries 0 to 51, the two back entries 52 and 53, and the
    // turns 54 to 105. Faces come after the stacking, and a 1 is expected for the bottom row
    // alone.
    for (int n = 1; n <= cardCount; ++n)
        QCOMPARE(log[first + cardCount + 1 + n], u"turned %1 %2"_s.arg(n).arg(n >= 19 && n <= 28));
    // Skips the 52 raises, 52 turns and two back entries, so the rest must be exactly these five
    // and nothing may follow them.
    QCOMPARE(log.mid(first + 2 * cardCount + 2),
             (QStringList{u"all corners"_s, u"stock image 0"_s, u"time 'Time = 0'"_s,
                          u"score '$ -4'"_s, u"game on 1"_s}));
    // The list runs from the lowest control to the topmost one, so number order puts 52 on top,
    // where the first draw takes it.
    QCOMPARE(table.view.stacking, [] {
        QList<int> order;
        for (int n = 1; n <= cardCount; ++n)
            order << n;
        return order;
    }());
}

void TestDealRules::twoDealsSeededWithTheSameTimeAreTheSame() {
    ModelTable table(QTime(10, 20, 30, 456));
    table.settings.ShowDialog = false;
    table.newGame();
    const QList<int> first = dealtNumbers(table.game);
    table.newGame();
    QCOMPARE(dealtNumbers(table.game), first);
    // A single millisecond has to be enough to change the cards.
    table.time = table.time.addMSecs(1);
    table.newGame();
    QVERIFY(dealtNumbers(table.game) != first);
}

void TestDealRules::theFirstDealAsksForTheNameOnceAndNothingElse() {
    ModelTable table;
    table.questions.name = u"Ann"_s;
    table.newGame();
    QCOMPARE(table.questions.namesAsked, 1);
    QCOMPARE(table.questions.winnersPrepared, 1);
    QVERIFY(table.questions.asked.isEmpty());
    QVERIFY(table.game.gamerasked);
    QCOMPARE(table.game.gamer, u"Ann"_s);
    // By the second deal a game is running, so the question about giving it up appears. The name
    // is known by then, and neither it nor the winners are called for again.
    table.questions.answers = {true};
    table.newGame();
    QCOMPARE(table.questions.namesAsked, 1);
    QCOMPARE(table.questions.winnersPrepared, 1);
    QCOMPARE(table.questions.asked.size(), 1);
}

void TestDealRules::theQuestionNamesThePenaltyInThePlayersLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("asked");
    QTest::newRow("English") << 2
                             << u"You really want to start new game?\n\rFor stayed cards you "
                                u"receive $35 of the penalty. | Game is not completed"_s;
    QTest::newRow("Russian") << 1
                             << u"Вы действительно хотите начать новую игру?\n\rЗа оставшиеся "
                                u"карты у Вас вычтут 35$. | Игра не закончена"_s;
}

void TestDealRules::theQuestionNamesThePenaltyInThePlayersLanguage() {
    QFETCH(int, language);
    QFETCH(QString, asked);
    ModelTable table;
    table.settings.Language = static_cast<std::uint8_t>(language);
    table.newGame();
    // Seven cards stay in the stock, and at 5 for each the question must name 7 * 5 = 35.
    while (table.game.stockcount > 7)
        table.clickStock();
    table.questions.answers = {false};
    table.newGame();
    QCOMPARE(table.questions.asked, QStringList{asked});
    // The recorded question joins text and caption with a bar; the state must hold the same two
    // parts.
    QCOMPARE(table.game.msgtext + u" | "_s + table.game.msgcaption, asked);
}

void TestDealRules::theAnswerDecidesWhetherTheDealIsGivenUpAndPaid_data() {
    QTest::addColumn<bool>("showDialog");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("penalty");
    QTest::addColumn<bool>("dealtAgain");
    QTest::newRow("asked, yes") << true << true << 50 << true;
    QTest::newRow("asked, no") << true << false << 0 << false;
    // With the question switched off the deal is replaced free of charge, so the penalty belongs
    // to a confirmed question and not to giving up as such.
    QTest::newRow("not asked") << false << false << 0 << true;
}

void TestDealRules::theAnswerDecidesWhetherTheDealIsGivenUpAndPaid() {
    QFETCH(bool, showDialog);
    QFETCH(bool, yes);
    QFETCH(int, penalty);
    QFETCH(bool, dealtAgain);
    ModelTable table;
    table.newGame();
    table.settings.ShowDialog = showDialog;
    // Fourteen draws leave ten stock cards and -70 points. A yes costs another 10 * 5 and ends at
    // -120; the other two rows stay at -70.
    while (table.game.stockcount > 10)
        table.clickStock();
    const int points = table.game.points;
    table.questions.answers = {yes};
    table.newGame();
    QCOMPARE(table.questions.asked.size(), showDialog ? 1 : 0);
    QCOMPARE(table.game.points, points - penalty);
    QCOMPARE(table.game.stockcount, dealtAgain ? 24 : 10);
    QCOMPARE(table.game.wastecount, dealtAgain ? 0 : 14);
    QCOMPARE(table.view.scoreText, u"$ %1"_s.arg(points - penalty));
}

void TestDealRules::turningTheLastStockCardDealsAgainWithoutAQuestion() {
    ModelTable table;
    table.newGame();
    const QList<int> numbers = dealtNumbers(table.game);
    // The last draw deals by itself, and without a later time it would lay out the same cards and
    // fail the final comparison.
    table.time = table.time.addSecs(5);
    while (table.game.stockcount > 1)
        table.clickStock();
    table.view.log.clear();
    table.clickStock();
    QVERIFY(table.questions.asked.isEmpty());
    // The draw itself makes five entries, 0 to 4, so the empty stock is shown right after the card
    // is placed. The deal that follows shows the stock as filled again.
    QCOMPARE(table.view.log.indexOf(u"stock image 1"_s), 5);
    QVERIFY(!table.view.stockEmpty);
    QCOMPARE(table.game.stockcount, 24);
    QCOMPARE(table.game.wastecount, 0);
    // 24 draws at 5 each. No card is left in the stock, so nothing is added for giving up.
    QCOMPARE(table.game.points, -120);
    QVERIFY(dealtNumbers(table.game) != numbers);
}

void TestDealRules::pointsAndClockCarryOverOnlyWhileSaveScoreIsOn_data() {
    QTest::addColumn<bool>("saveScore");
    QTest::newRow("carried over") << true;
    QTest::newRow("reset each deal") << false;
}

void TestDealRules::pointsAndClockCarryOverOnlyWhileSaveScoreIsOn() {
    QFETCH(bool, saveScore);
    ModelTable table;
    table.settings.SaveScore = saveScore;
    table.settings.ShowDialog = false;
    table.newGame();
    table.clickStock();
    table.clickStock();
    // Four ticks stay below the ten that would cost a point, so the score holds the two draws
    // alone.
    for (int i = 0; i < 4; ++i)
        table.model.TimerGameTimer();
    table.newGame();
    QCOMPARE(table.game.points, saveScore ? -10 : 0);
    QCOMPARE(table.game.gametime, saveScore ? 4 : 0);
    QCOMPARE(table.view.scoreText, saveScore ? u"$ -10"_s : u"$ 0"_s);
}

void TestDealRules::standardModeEmptiesTheClockPanelAtEachDeal() {
    ModelTable table;
    table.newGame();
    // The panel has to carry text first; otherwise the empty text checked later could mean that it
    // was not written at all.
    QCOMPARE(table.view.timeText, u"Time = 0"_s);
    table.settings.Score = scoreStandard;
    table.settings.ShowDialog = false;
    table.newGame();
    QCOMPARE(table.view.timeText, QString());
    QCOMPARE(table.view.scoreText, u"0"_s);
}

void TestDealRules::cardsHiddenOnTheWasteReappearAtTheNextDeal() {
    ModelTable table;
    table.settings.ShowDialog = false;
    table.newGame();
    table.clickStock();
    table.clickStock();
    // Card 51 now lies on 52, and a card under the top of the waste is hidden. The next deal has
    // to undo that for it.
    QVERIFY(!table.view.cards[52].shown);
    table.newGame();
    for (int n = 1; n <= cardCount; ++n)
        QVERIFY(table.view.cards[n].shown);
}

void TestDealRules::aNewPlayerOffersTheResultThenStartsFromNothing_data() {
    addAnswerRows();
}

void TestDealRules::aNewPlayerOffersTheResultThenStartsFromNothing() {
    QFETCH(bool, showDialog);
    QFETCH(bool, yes);
    ModelTable table;
    table.newGame();
    table.clickStock();
    table.model.TimerGameTimer();
    // Set after the first deal, which is then the same in each row.
    table.settings.ShowDialog = showDialog;
    table.questions.answers = {yes};
    table.questions.name = u"Bo"_s;
    // Moves the seed, so that different numbers mean a new deal and equal ones mean that the old
    // deal was kept.
    table.time = table.time.addSecs(3);
    const QList<int> numbers = dealtNumbers(table.game);
    table.model.newgamer(1);
    const bool changed = !showDialog || yes;
    QCOMPARE(table.questions.asked.size(), showDialog ? 1 : 0);
    // Refusing leaves everything as it was: no result is offered, and name, points, clock and
    // cards stay.
    QCOMPARE(table.questions.resultsOffered, changed ? 1 : 0);
    QCOMPARE(table.game.gamer, changed ? u"Bo"_s : u"Tester"_s);
    QCOMPARE(table.game.points, changed ? 0 : -5);
    QCOMPARE(table.game.gametime, changed ? 0 : 1);
    QCOMPARE(dealtNumbers(table.game) != numbers, changed);
    QVERIFY(table.view.clockOn);
}

void TestDealRules::theScoreResetGivesTheDealUpWithoutPenalty_data() {
    addAnswerRows();
}

void TestDealRules::theScoreResetGivesTheDealUpWithoutPenalty() {
    QFETCH(bool, showDialog);
    QFETCH(bool, yes);
    ModelTable table;
    table.newGame();
    table.clickStock();
    table.settings.ShowDialog = showDialog;
    table.questions.answers = {yes};
    table.model.resetscore();
    const bool reset = !showDialog || yes;
    QCOMPARE(table.questions.asked.size(), showDialog ? 1 : 0);
    // Charging the 23 cards left in the stock would take off 23 * 5 = 115. A plain 0 shows that
    // neither this nor the earlier draw survives the reset.
    QCOMPARE(table.game.points, reset ? 0 : -5);
    QCOMPARE(table.game.stockcount, reset ? 24 : 23);
    QVERIFY(table.game.gameon);
}

QTEST_GUILESS_MAIN(TestDealRules)
#include "tst_dealrules.moc"
