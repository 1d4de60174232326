/*
 * Checks the help around a deal: hints, replayed and chosen deals, the best result shown once a
 * deal is over, and the player's statistics. Searches go to a stepped executor, so a test decides
 * when each one runs and when its answer reaches the window, and can put a move or a pause in
 * between. Dialogs are handled by a callback in the table's seams, which must be set before the
 * command that opens them. Expected results come from the solver called directly or from rows of
 * known deals. The middle status panel is where most of the outcomes are read.
 */
#include "dialogs/frmstats.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/statusbar.h"
#include "play/dealsolver.h"
#include "play/gameposition.h"
#include "play/solver.h"
#include "support/play.h"
#include "support/settings.h"
#include "support/steppedexecutor.h"
#include "window/focusmark.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString assistedNote = u"Assisted: not for the winners table"_s;

// Panel 1 of the status bar holds the deal's number, its result and the notes. The clock is in
// panel 0 and the score in panel 2.
QString middlePanel(const PlayTable &table) {
    return child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(1);
}

void trigger(const PlayTable &table, const char *item) {
    child<QAction>(table.form, item)->trigger();
}

// Answers the deal number box with `typed`, through OK when it is available, else Cancel.
void answerDealNumber(PlayTable &table, const QString &typed, bool *okAvailable = nullptr) {
    // The callback only runs when a dialog opens, so this must be called before the command is
    // triggered. It stays in place for later dialogs too. It captures by value, but okAvailable is
    // a pointer, and what it points to must live until the dialog has been answered.
    table.seams.onModal = [=](QDialog &dialog) {
        auto *edit = dialog.findChild<QLineEdit *>(u"EditNumber"_s);
        // A dialog without the number field is some other one. It is closed, so that it cannot
        // hold up the test.
        if (!edit) {
            dialog.close();
            return;
        }
        // The text is typed key by key, as a player would, so the field's own handling of input
        // takes part.
        QTest::keyClicks(edit, typed);
        auto *ok = dialog.findChild<QPushButton *>(u"ButtonOk"_s);
        // Noted before the click, because the click ends the dialog.
        if (okAvailable)
            *okAvailable = ok->isEnabled();
        // A click on a disabled button has no effect and would leave the dialog open, hence Cancel
        // when OK is not available.
        QTest::mouseClick(ok->isEnabled() ? ok : dialog.findChild<QPushButton *>(u"ButtonCancel"_s),
                          Qt::LeftButton);
    };
}

// The position of a deal after one draw: slots 4..28 gone, the three peak tops free with the
// given ranks, the stock card turned of rank `top`, the next stock card of rank `next` and the
// rest of rank `rest`.
void setPosition(TGameState &state, int top, QList<int> peaks, int next, int rest) {
    for (int slot = 1; slot <= tableCardCount; ++slot) {
        state.cardrec[slot].state = slot <= peakCount ? stateFree : stateWaste;
        state.cardrec[slot].faceup = true;
    }
    for (int slot = 1; slot <= peakCount; ++slot)
        state.cardrec[slot].rank = static_cast<std::uint8_t>(peaks[slot - 1]);
    // Stops short of the last card, which is the one already turned. The card below it, 51, gets
    // `rest` here and is then overwritten with `next`, since the stock is drawn from the high
    // numbers down.
    for (int card = tableCardCount + 1; card < cardCount; ++card)
        state.cardrec[card].rank = static_cast<std::uint8_t>(rest);
    state.cardrec[cardCount - 1].rank = static_cast<std::uint8_t>(next);
    state.cardrec[cardCount] = {0, static_cast<std::uint8_t>(top), 0, stateWaste, true};
    // With one of the 24 cards turned, 23 remain. The stock count, the waste count, waste[1] and
    // topcard must agree with the record of card 52 set above, or the position would contradict
    // itself.
    state.stockcount = stockSize - 1;
    state.wastecount = 1;
    state.waste[1] = cardCount;
    state.topcard = cardCount;
    state.chain = 1;
}

} // namespace

class DealHelpTest : public QObject {
    Q_OBJECT
  private slots:
    void theDealCommandsWaitForTheFirstDeal_data();
    void theDealCommandsWaitForTheFirstDeal();
    void anAssistedRunDoesNotEnterTheWinnersTable_data();
    void anAssistedRunDoesNotEnterTheWinnersTable();
    void theHintMarksTheNextMoveOfTheBestLine_data();
    void theHintMarksTheNextMoveOfTheBestLine();
    void aDealsBestResultShowsAfterItEndsUntilTheNextMove_data();
    void aDealsBestResultShowsAfterItEndsUntilTheNextMove();
    void aDealsSearchStartsByItselfOnceTheEventLoopRuns();
    void aDealsBestLineClearsThePeaksWhereALineThatClearsEarnsAsMuch_data();
    void aDealsBestLineClearsThePeaksWhereALineThatClearsEarnsAsMuch();
    void aDealsNoteSetsWhatItsCardsEarnedBesideTheBestAndTheClocksShareApart_data();
    void aDealsNoteSetsWhatItsCardsEarnedBesideTheBestAndTheClocksShareApart();
    void onlyTheLatestEndedDealHearsOfItsBestResult_data();
    void onlyTheLatestEndedDealHearsOfItsBestResult();
    void aHintAskedWhileTheDealIsSearchedShowsWhenAnAnswerComes_data();
    void aHintAskedWhileTheDealIsSearchedShowsWhenAnAnswerComes();
    void theDealNumberBoxDealsOnlyANumber_data();
    void theDealNumberBoxDealsOnlyANumber();
    void statisticsThatCannotBeSavedAreToldOnce();
    void theNewDialogsAreTheGamesOwnCentredAndWithHelp_data();
    void theNewDialogsAreTheGamesOwnCentredAndWithHelp();
    void theStatisticsShowTheNameAsOneIsolatedLine_data();
    void theStatisticsShowTheNameAsOneIsolatedLine();
    void theStatisticsAreShownAndResetOnlyWhenConfirmed_data();
    void theStatisticsAreShownAndResetOnlyWhenConfirmed();
};

void DealHelpTest::theDealCommandsWaitForTheFirstDeal_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("moment"); // "start", "new player" (before any deal) or "dealt"
    QTest::addColumn<bool>("enabled");
    for (const char *name : {"menuhint", "menureplay", "menudealnumber"}) {
        const QString item = QString::fromLatin1(name);
        QTest::addRow("%s at the start", name) << item << u"start"_s << false;
        QTest::addRow("%s after a new player before any deal", name)
            << item << u"new player"_s << false;
        QTest::addRow("%s once dealt", name) << item << u"dealt"_s << true;
    }
}

// Each acts on the deal on the table. Before the first deal there is none: a replay would deal
// deal 0 and count the run as helped before it began.
void DealHelpTest::theDealCommandsWaitForTheFirstDeal() {
    QFETCH(QString, item);
    QFETCH(QString, moment);
    QFETCH(bool, enabled);
    PlayTable table;
    // Making a new player can open a dialog of its own, so the list of dialogs shown is cleared
    // after this step and before the command under test.
    if (moment == u"new player")
        trigger(table, "menunewgamer");
    else if (moment == u"dealt")
        table.newGame();
    table.seams.modalShown.clear();
    answerDealNumber(table, u"4242"_s);
    auto *action = child<QAction>(table.form, item.toLatin1().constData());
    QCOMPARE(action->isEnabled(), enabled);
    // Triggering a disabled action does nothing in Qt, so one sequence serves both cases, and
    // every effect below is expected exactly when the item is enabled.
    action->trigger();
    // A hint marks the run as assisted only when its answer is shown, so the searches must finish
    // before the flag is read.
    table.searches.runAll();
    QCOMPARE(table.game.gameon, enabled);
    QCOMPARE(table.game.assisted, enabled);
    // Of the three commands only the deal number opens a dialog, and only when it is enabled.
    QCOMPARE(table.seams.modalShown.isEmpty(), !enabled || item != u"menudealnumber");
    QCOMPARE(middlePanel(table).contains(assistedNote), enabled);
}

void DealHelpTest::anAssistedRunDoesNotEnterTheWinnersTable_data() {
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("enters");
    QTest::newRow("no help") << QString() << true;
    QTest::newRow("a hint") << u"menuhint"_s << false;
    QTest::newRow("a replayed deal") << u"menureplay"_s << false;
    QTest::newRow("a chosen deal") << u"menudealnumber"_s << false;
    QTest::newRow("a move taken back") << u"menuundo"_s << false;
}

void DealHelpTest::anAssistedRunDoesNotEnterTheWinnersTable() {
    QFETCH(QString, help);
    QFETCH(bool, enters);
    PlayTable table;
    table.newGame();
    // Set for each row, though only the row with the chosen deal opens the number box.
    answerDealNumber(table, u"4242"_s);
    // There is a move to take back only once one is made.
    if (help == u"menuundo")
        table.clickStock();
    if (!help.isEmpty())
        trigger(table, help.toLatin1().constData());
    table.searches.runAll();
    QCOMPARE(middlePanel(table).contains(assistedNote), !enters);
    const QWidget *notes = child<platform::TStatusBar>(table.form, "StatusGameBar")->panel(1);
    // The tooltip is split into lines and must hold the note as a whole line, while the panel's
    // text need only contain it.
    QCOMPARE(notes->toolTip().split(u'\n').contains(assistedNote), !enters);
    // The next move takes the note off the panel, but the run stays assisted: the winners table is
    // still closed to it below.
    table.clickStock();
    QVERIFY(!middlePanel(table).contains(assistedNote));

    // The score and the name are set directly, so each row brings the same result to the table and
    // only the help taken can make the difference.
    table.alter([](TGameState &state) {
        state.points = 150;
        state.gamer = u"Ann"_s;
    });
    table.seams.modalShown.clear();
    table.form.checkscore(1);
    QCOMPARE(table.seams.modalShown.contains(u"TFormVict"_s), enters);
    // The winners are read from the store file after the window is closed, which checks what was
    // kept and not just which dialog appeared.
    table.form.close();
    const QMap<QString, QString> winners = storedSection(table.seams.storeFile(), u"Winners"_s);
    QCOMPARE(winners.value(u"Name1"_s) == u"Ann"_s, enters);
}

void DealHelpTest::theHintMarksTheNextMoveOfTheBestLine_data() {
    QTest::addColumn<bool>("firstPosition");
    QTest::addColumn<int>("top");
    QTest::addColumn<QList<int>>("peaks");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("expected"); // the card control marked
    // 28 + 24 - 1 = 51, the top of the stock once card 52 has been turned.
    const int nextStockCard = tableCardCount + stockSize - 1;
    // Nothing has been turned in a new deal, so the best line starts with a draw and the mark goes
    // on the top stock card, 52.
    QTest::newRow("a new deal: the stock") << true << 0 << QList<int>{} << 0 << cardCount;
    // Only 6 is next to the turned 5, so slot 1 is marked. The 9 and the 11 have to wait for other
    // cards.
    QTest::newRow("the one peak top that fits") << false << 5 << QList<int>{6, 9, 11} << 12 << 1;
    // Both 6 and 4 fit on 5, but after 6 the 7 can follow, while after 4 nothing can. The longer
    // chain starts at slot 1.
    QTest::newRow("the card that the chain goes on from")
        << false << 5 << QList<int>{6, 7, 4} << 12 << 1;
    // Here the 4 leads on to the 3, and the 6 leads nowhere, so slot 2 is right although slot 1
    // fits as well.
    QTest::newRow("two tops down rather than one") << false << 5 << QList<int>{6, 4, 3} << 12 << 2;
    // None of 8, 9 and 11 is next to 5. Drawing the 7 lets the 8 and then the 9 be played, so the
    // stock is marked.
    QTest::newRow("the stock when nothing fits")
        << false << 5 << QList<int>{8, 9, 11} << 7 << nextStockCard;
}

void DealHelpTest::theHintMarksTheNextMoveOfTheBestLine() {
    QFETCH(bool, firstPosition);
    QFETCH(int, top);
    QFETCH(QList<int>, peaks);
    QFETCH(int, next);
    QFETCH(int, expected);
    PlayTable table;
    table.newGame();
    if (!firstPosition)
        table.alter([&](TGameState &state) { setPosition(state, top, peaks, next, 10); });
    // A copy and not a reference, so the later comparison shows whether the hint itself changed
    // the stock or the points.
    const TGameState before = table.game;
    trigger(table, "menuhint");
    table.searches.runAll();
    const auto *mark = table.form.findChild<TFocusMark *>(u"FocusMark"_s);
    QVERIFY(mark && mark->isVisible());
    QCOMPARE(mark->framed(), cardControl(table.form, expected)->geometry());
    // The frame surrounds one particular stock card, but the focus place names the whole stock, so
    // every number above 28 becomes stockSlot.
    QCOMPARE(table.form.table().focusplace(), expected > tableCardCount ? stockSlot : expected);
    QCOMPARE(table.game.stockcount, before.stockcount);
    QCOMPARE(table.game.points, before.points);
    QVERIFY(table.game.assisted);
    QCOMPARE(loadStatistics().value(table.game.gamer).hintsTaken, 1);

    table.clickTable();
    QVERIFY(!mark->isVisible());
}

void DealHelpTest::aDealsBestResultShowsAfterItEndsUntilTheNextMove_data() {
    QTest::addColumn<bool>("followBest");     // else the player draws the whole stock
    QTest::addColumn<bool>("searchDone");     // before the deal ends
    QTest::addColumn<bool>("movedMeanwhile"); // after the end, before the result came
    QTest::newRow("drawn through, known at the end") << false << true << false;
    QTest::newRow("drawn through, found after the end") << false << false << false;
    QTest::newRow("the best line, known at the end") << true << true << false;
    QTest::newRow("the best line, found after the end") << true << false << false;
    QTest::newRow("the best line, found after the next move") << true << false << true;
}

void DealHelpTest::aDealsBestResultShowsAfterItEndsUntilTheNextMove() {
    QFETCH(bool, followBest);
    QFETCH(bool, searchDone);
    QFETCH(bool, movedMeanwhile);
    PlayTable table(QTime(8, 30, 15, 250));
    table.newGame();
    const quint32 number = table.game.dealnumber;
    QCOMPARE(middlePanel(table), u"Deal %1"_s.arg(number));
    if (searchDone)
        table.searches.runAll();
    // The expected best is found here from the deal number alone, through the same steps that deal
    // the cards, and apart from the search the window runs.
    const solver::BestLine best =
        solver::bestLine(solver::Position::ofDeal(numbersFromKeys(keysFromSeed(number))));
    // The comparison only makes sense if the solver has proved its line to be the best and not
    // just the best met so far.
    QVERIFY(best.proven);

    // Moved before the deal ends, because the last move deals again at once and takes the new seed
    // from this time.
    table.seams.time = QTime(9, 0);
    if (followBest) {
        // The moves are made as clicks on the table, a draw on the stock and any other on the card
        // in the move's slot. The last one ends the deal.
        for (const solver::Move move : best.line)
            move.isDraw() ? table.clickStock() : table.clickCard(move.slot);
    } else {
        for (int draws = 0; draws < stockSize; ++draws)
            table.clickStock();
    }
    QCOMPARE(table.game.dealnumber, seedFromTime(QTime(9, 0)));
    // Drawing the whole stock without a play scores 24 * -5 = -120. No clock tick is sent in this
    // test, so no time share comes into either figure.
    const int own = followBest ? best.score : -stockSize * drawCost;
    const QString done = u"You %1, "_s.arg(own);
    // "(cleared)" tells that some line of the deal clears the peaks. It says nothing about what
    // the player did, so it depends on the deal and not on followBest.
    const bool clearable =
        solver::clearingLine(solver::Position::ofDeal(numbersFromKeys(keysFromSeed(number))))
            .clearable;
    QString expected = done + u"best %1"_s.arg(best.score);
    if (clearable)
        expected += u" (cleared)"_s;
    if (!searchDone) {
        QCOMPARE(middlePanel(table), done + u"best: working it out…"_s);
        // This move belongs to the new deal and replaces the old note with the new number. The
        // result that arrives afterwards must not bring the old note back.
        if (movedMeanwhile)
            table.clickStock();
        table.searches.runAll();
    }
    const QString next = u"Deal %1"_s.arg(table.game.dealnumber);
    QCOMPARE(middlePanel(table), movedMeanwhile ? next : expected);
    // A change of language rewords what the panel shows.
    table.settings.Language = 1;
    table.form.loadmyres();
    QString russian = movedMeanwhile ? u"Расклад %1"_s.arg(table.game.dealnumber)
                                     : u"Вы %1, макс. %2"_s.arg(own).arg(best.score);
    if (!movedMeanwhile && clearable)
        russian += u" (все пики)"_s;
    QCOMPARE(middlePanel(table), russian);
    table.settings.Language = 2;
    table.form.loadmyres();

    table.clickStock();
    QCOMPARE(middlePanel(table), next);
    const TPlayerStats stats = loadStatistics().value(table.game.gamer);
    QCOMPARE(stats.dealsPlayed, 1);
    QCOMPARE(stats.bestDealScore, own);
    // The count goes up even when the result came after the next move and was never shown: the row
    // with movedMeanwhile follows the best line too.
    QCOMPARE(stats.bestReached, best.score == own ? 1 : 0);
}

// The search of a new deal waits until the window is back in its event loop, with the deal laid
// out, and then finds the deal's best line by itself.
void DealHelpTest::aDealsSearchStartsByItselfOnceTheEventLoopRuns() {
    const solver::Position first = solver::Position::ofDeal(numbersFromKeys(keysFromSeed(7)));
    SteppedExecutor executor;
    DealSolver solver(nullptr, executor);
    solver.start(first);
    // start() only posts the work. Nothing reaches the executor until the posted event is
    // delivered, and even then solved() stays false until the search has been run.
    QCOMPARE(executor.waiting(), 0);
    SteppedExecutor::deliver();
    QCOMPARE(executor.waiting(), 1);
    QVERIFY(!solver.solved());
    executor.runAll();
    QVERIFY(solver.solved());
    // finishDeal returns the result when the search is done, and an empty optional when it is
    // still outstanding.
    const std::optional<DealBest> best = solver.finishDeal();
    QVERIFY(best);
    QCOMPARE(best->best.score, solver::bestLine(first).score);
}

// Deals whose best line and whose clearing of the three peaks tell different stories: a best
// line that leaves a peak standing while a poorer line clears them all, a best line that leaves
// one while another line earns as much and clears, and deals where the two agree.
void DealHelpTest::aDealsBestLineClearsThePeaksWhereALineThatClearsEarnsAsMuch_data() {
    QTest::addColumn<quint32>("deal");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("clears");    // the best line reported
    QTest::addColumn<bool>("clearable"); // by any line
    // The best line earns 91 and leaves a peak standing. Another line clears all three but earns
    // less, so clearable is true while clears is false.
    QTest::newRow("only a poorer line clears") << 4146017u << 91 << false << true;
    QTest::newRow("a line as good clears, high score") << 4085886u << 148 << true << true;
    QTest::newRow("a line as good clears, low score") << 52992243u << 6 << true << true;
    QTest::newRow("the best line clears") << 7u << 92 << true << true;
    // A best result can be negative: here even the best play loses 35 points, and no line clears
    // the peaks.
    QTest::newRow("no line clears") << 133u << -35 << false << false;
}

void DealHelpTest::aDealsBestLineClearsThePeaksWhereALineThatClearsEarnsAsMuch() {
    QFETCH(quint32, deal);
    QFETCH(int, score);
    QFETCH(bool, clears);
    QFETCH(bool, clearable);
    const solver::Position first = solver::Position::ofDeal(numbersFromKeys(keysFromSeed(deal)));
    SteppedExecutor executor;
    DealSolver solver(nullptr, executor);
    solver.start(first);
    executor.runAll();
    const std::optional<DealBest> found = solver.finishDeal();
    QVERIFY(found);
    QCOMPARE(found->best.score, score);
    QCOMPARE(found->best.clears, clears);
    QCOMPARE(found->clearable, clearable);
    solver::Position position = first;
    int earned = 0;
    // The reported line is replayed under the game's rules. Each move must be legal, none may
    // follow the end of the deal, and the points added up must equal the score, so a right score
    // with a wrong line would be caught.
    for (const solver::Move move : found->best.line) {
        QVERIFY(!position.over() && position.isLegal(move));
        earned += position.apply(move);
    }
    // The line must run to the end of the deal. One that stopped early could still add up to the
    // score.
    QVERIFY(position.over());
    QCOMPARE(earned, score);
    QCOMPARE(position.topsdone() == peakCount, clears);
    // A hint away from the reported line searches afresh, and breaks ties the same way.
    solver::Solver fresh;
    // This solver has nothing stored from the search above, so the preference for clearing has to
    // come from the function itself.
    const solver::BestLine hinted = bestLineClearingFirst(fresh, first);
    QCOMPARE(hinted.score, score);
    QCOMPARE(hinted.clears, clears);
}

void DealHelpTest::aDealsNoteSetsWhatItsCardsEarnedBesideTheBestAndTheClocksShareApart_data() {
    QTest::addColumn<quint32>("deal");
    QTest::addColumn<bool>("hints");  // the player makes the move of each hint, else draws alone
    // Each full ten seconds costs a point: 45 s takes 4, 30 s takes 3 and 20 s takes 2. The 9 s of
    // one row take nothing, and the time is then left out of the note altogether.
    QTest::addColumn<int>("seconds"); // of the clock, after the first move
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<bool>("bestReached");
    QTest::addColumn<bool>("cleared");
    // The text and the last column speak of different things. The note says "(cleared)" because
    // some line of this deal clears the peaks, while `cleared` is false because the line played
    // here does not.
    QTest::newRow("only a poorer line clears, the best line")
        << 4146017u << true << 0 << u"You 91, best 91 (cleared)"_s
        << u"Вы 91, макс. 91 (все пики)"_s << true << false;
    QTest::newRow("only a poorer line clears, the best line in 45 s")
        << 4146017u << true << 45 << u"You 91, time -4, best 91 (cleared)"_s
        << u"Вы 91, часы -4, макс. 91 (все пики)"_s << true << false;
    // The draws earn -120 and the clock's -4 is shown beside it, not added to make -124.
    QTest::newRow("only a poorer line clears, drawn through in 45 s")
        << 4146017u << false << 45 << u"You -120, time -4, best 91 (cleared)"_s
        << u"Вы -120, часы -4, макс. 91 (все пики)"_s << false << false;
    QTest::newRow("a line as good clears, high score")
        << 4085886u << true << 0 << u"You 148, best 148 (cleared)"_s
        << u"Вы 148, макс. 148 (все пики)"_s << true << true;
    QTest::newRow("a line as good clears, low score, in 30 s")
        << 52992243u << true << 30 << u"You 6, time -3, best 6 (cleared)"_s
        << u"Вы 6, часы -3, макс. 6 (все пики)"_s << true << true;
    QTest::newRow("the best line clears, in 9 s, which cost nothing")
        << 7u << true << 9 << u"You 92, best 92 (cleared)"_s << u"Вы 92, макс. 92 (все пики)"_s
        << true << true;
    QTest::newRow("no line clears, the best line in 20 s")
        << 133u << true << 20 << u"You -35, time -2, best -35"_s << u"Вы -35, часы -2, макс. -35"_s
        << true << false;
    QTest::newRow("no line clears, drawn through") << 133u << false << 0 << u"You -120, best -35"_s
                                                   << u"Вы -120, макс. -35"_s << false << false;
}

// The best line knows nothing of the player's pace: what the moves earned is set beside it,
// and what the clock took is told apart, in the note and in the count of best results alike.
void DealHelpTest::aDealsNoteSetsWhatItsCardsEarnedBesideTheBestAndTheClocksShareApart() {
    QFETCH(quint32, deal);
    QFETCH(bool, hints);
    QFETCH(int, seconds);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    QFETCH(bool, bestReached);
    QFETCH(bool, cleared);
    PlayTable table;
    // Without this, leaving the first deal for the chosen one could raise the question about the
    // cards still in the stock.
    table.settings.ShowDialog = false;
    table.newGame();
    table.form.model().playDeal(deal);
    table.searches.runAll();
    // Read once the chosen deal is on the table, so that the differences below count this deal
    // alone.
    const TPlayerStats before = table.form.statistics().value(table.game.gamer);
    // The deal's last move lays out the next deal, so a changed deal number is the sign that it
    // has ended.
    for (bool first = true; table.game.dealnumber == deal; first = false) {
        int place = stockSlot;
        if (hints) {
            trigger(table, "menuhint");
            table.searches.runAll();
            // The hint's mark gives the move to make. Without hints the place stays at the stock,
            // and the deal is simply drawn through.
            place = table.form.table().focusplace();
        }
        place == stockSlot ? table.clickStock() : table.clickCard(place);
        // All the seconds are spent right after the first move, while the deal is still on, so
        // they count towards this deal and not the next.
        for (int tick = 0; first && tick < seconds; ++tick)
            table.form.TimerGameTimer();
    }
    QCOMPARE(middlePanel(table), english);
    const TPlayerStats after = table.form.statistics().value(table.game.gamer);
    QCOMPARE(after.dealsPlayed - before.dealsPlayed, 1);
    // The best is reached by what the moves earned. The row with 45 s still counts, although its
    // score with the clock's share would be 87.
    QCOMPARE(after.bestReached - before.bestReached, bestReached ? 1 : 0);
    QCOMPARE(after.dealsCleared - before.dealsCleared, cleared ? 1 : 0);
    table.settings.Language = 1;
    table.form.loadmyres();
    QCOMPARE(middlePanel(table), russian);
}

void DealHelpTest::onlyTheLatestEndedDealHearsOfItsBestResult_data() {
    QTest::addColumn<bool>("olderFound"); // when the next deal ends, else not searched yet
    QTest::newRow("the older result on its way") << true;
    QTest::newRow("the older search not started") << false;
}

// A deal that ends while the search of a deal that ended before it still runs calls that
// search off: only the latest result is still wanted, and the new deal does not wait for the
// old search to stop.
void DealHelpTest::onlyTheLatestEndedDealHearsOfItsBestResult() {
    QFETCH(bool, olderFound);
    const auto deal = [](quint32 number) {
        return solver::Position::ofDeal(numbersFromKeys(keysFromSeed(number)));
    };
    SteppedExecutor executor;
    DealSolver solver(nullptr, executor);
    QList<DealBest> heard;
    // The test object is the context of the connection, and each answer heard is kept, so an
    // unwanted one for the older deal would show up in the list.
    connect(&solver, &DealSolver::endedDealSolved, this,
            [&](const DealBest &best) { heard << best; });
    solver.start(deal(43512345));
    // The search has not run, so there is nothing to return yet, and the result is to follow
    // through the signal.
    QVERIFY(!solver.finishDeal());
    // Runs the search without delivering its answer, so the result of the older deal is already on
    // its way when the next deal starts.
    if (olderFound)
        executor.run();
    solver.start(deal(7));
    QVERIFY(!solver.finishDeal());
    executor.runAll();
    QCOMPARE(heard.size(), 1);
    const int latest = solver::bestLine(deal(7)).score;
    // The two deals must differ in their best score, or the last check could not tell which of
    // them was heard.
    QVERIFY(solver::bestLine(deal(43512345)).score != latest);
    QCOMPARE(heard.first().best.score, latest);
}

void DealHelpTest::aHintAskedWhileTheDealIsSearchedShowsWhenAnAnswerComes_data() {
    QTest::addColumn<QString>("meanwhile"); // what happens after the hint is asked
    QTest::newRow("the deal's search ends first") << u"deal"_s;
    QTest::newRow("the hint's own short search ends first") << u"own"_s;
    QTest::newRow("the player draws before an answer") << u"draw"_s;
    QTest::newRow("the player pauses before an answer") << u"pause"_s;
}

// The window never waits for a search: the hint is asked, the player may go on, and the mark
// moves when the first answer comes, the deal's best line or, if a short search of the
// position's own ends first, the best that one found. An answer to a position the player has
// left, or to a paused game, shows nothing and counts no hint.
void DealHelpTest::aHintAskedWhileTheDealIsSearchedShowsWhenAnAnswerComes() {
    QFETCH(QString, meanwhile);
    PlayTable table;
    table.newGame();
    // Lets the posted start of the deal's search reach the executor, where it waits first in line.
    SteppedExecutor::deliver();
    QCOMPARE(table.searches.waiting(), 1);
    const solver::Position first = solver::positionOf(table.game);
    trigger(table, "menuhint");
    // The hint adds a short search for the position behind the deal's own. Index 0 is therefore
    // the deal's search and index 1 the hint's, which the call to run below relies on.
    QCOMPARE(table.searches.waiting(), 2);
    const auto *mark = table.form.findChild<TFocusMark *>(u"FocusMark"_s);
    QVERIFY(!mark->isVisible());
    // Asking is not yet help: the run becomes assisted only when an answer is shown.
    QVERIFY(!table.game.assisted);
    if (meanwhile == u"draw")
        table.clickStock();
    else if (meanwhile == u"pause")
        table.togglePause();
    table.searches.run(meanwhile == u"own" ? 1 : 0);
    SteppedExecutor::deliver();
    const bool shown = meanwhile == u"deal" || meanwhile == u"own";
    QCOMPARE(mark->isVisible(), shown);
    if (meanwhile == u"deal") {
        solver::Solver fresh;
        // The exact move is checked only when the deal's own search answers. The short search may
        // settle for another move, so for that one it is enough that the move is legal.
        const solver::Move best = solveDeal(fresh, first)->best.line.front();
        QCOMPARE(table.form.table().focusplace(), best.isDraw() ? stockSlot : best.slot);
    }
    const int marked = table.form.table().focusplace();
    // A move with slot 0 stands for a draw, so a mark on the stock is turned into 0 before it is
    // checked.
    if (shown)
        QVERIFY(first.isLegal(solver::Move{marked == stockSlot ? 0 : marked}));
    table.searches.runAll();
    // The search that finishes second must neither move the mark nor count a second hint.
    QCOMPARE(table.form.table().focusplace(), marked);
    QCOMPARE(table.game.assisted, shown);
    QCOMPARE(loadStatistics().value(table.game.gamer).hintsTaken, shown ? 1 : 0);
}

void DealHelpTest::theDealNumberBoxDealsOnlyANumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("a number") << u"43512345"_s << true;
    // The digit in this text must not be picked out as deal 7; the whole entry is refused.
    QTest::newRow("letters") << u"deal 7"_s << false;
    // This is 2^32, one more than the largest number a quint32 can hold, so accepting it would
    // wrap round to deal 0.
    QTest::newRow("too large") << u"4294967296"_s << false;
    QTest::newRow("nothing") << QString() << false;
}

void DealHelpTest::theDealNumberBoxDealsOnlyANumber() {
    QFETCH(QString, typed);
    QFETCH(bool, dealt);
    PlayTable table;
    table.newGame();
    const quint32 before = table.game.dealnumber;
    bool okAvailable = false;
    answerDealNumber(table, typed, &okAvailable);
    trigger(table, "menudealnumber");
    // A number refused means OK is disabled, and the helper then leaves by Cancel. The old deal
    // must stay, and the run must not count as assisted.
    QCOMPARE(okAvailable, dealt);
    QCOMPARE(table.game.dealnumber, dealt ? typed.toUInt() : before);
    QCOMPARE(table.game.assisted, dealt);
}

void DealHelpTest::statisticsThatCannotBeSavedAreToldOnce() {
    PlayTable table;
    // A directory stands where the statistics file should go, so every attempt to write the file
    // fails. It is made before the first deal, ahead of anything being saved.
    QVERIFY(QDir().mkpath(statisticsPath()));
    const QString unsaved = u"The statistics could not be saved"_s;
    table.newGame();
    // The window hears of a failed write once the writer has made it.
    auto written = [&] {
        // The writer has to finish first, as its report is only posted then. After that just the
        // calls queued for the form are delivered, and other events are left waiting.
        settleStatistics();
        QCoreApplication::sendPostedEvents(&table.form, QEvent::MetaCall);
    };
    for (int draws = 0; draws < stockSize; ++draws)
        table.clickStock();
    written();
    QVERIFY(middlePanel(table).contains(unsaved));
    table.clickStock();
    QVERIFY(!middlePanel(table).contains(unsaved));
    // Counting starts at 1 because the draw above already took one of the 24 cards. The deal ends
    // on the last draw, and its statistics fail to save a second time.
    for (int draws = 1; draws < stockSize; ++draws)
        table.clickStock();
    written();
    // The second deal's result is shown, so the panel was renewed and the warning is missing
    // because it had been given before.
    QVERIFY(middlePanel(table).startsWith(u"You"_s));
    QVERIFY(!middlePanel(table).contains(unsaved));
    // The directory is still in place, so the second save had no better chance than the first, and
    // the silence does not come from a write that worked.
    QVERIFY(QFileInfo(statisticsPath()).isDir());
}

void DealHelpTest::theNewDialogsAreTheGamesOwnCentredAndWithHelp_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("deal number") << u"menudealnumber"_s;
    QTest::newRow("statistics") << u"menustats"_s;
}

// Owned by the game and modal to it alone, centred over it and kept on the screen, and F1 opens
// the topic that tells about them.
void DealHelpTest::theNewDialogsAreTheGamesOwnCentredAndWithHelp() {
    QFETCH(QString, item);
    PlayTable table;
    table.newGame();
    // The window reaches from -300 to 200, with its middle at -50. A dialog centred there would
    // start off the left side of the screen, so it is held at the margin of 10, which makes the
    // left edge predictable.
    table.form.setOuterRect({-300, 100, 500, 400});
    QRect shown;
    const QWidget *owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    table.seams.onModal = [&](QDialog &dialog) {
        // The values are copied out while the dialog is open, since the checks come after it has
        // been closed.
        shown = dialog.frameGeometry();
        owner = dialog.parentWidget();
        modality = dialog.windowModality();
        QTest::keyClick(&dialog, Qt::Key_F1);
        dialog.close();
    };
    trigger(table, item.toLatin1().constData());
    QCOMPARE(owner, &table.form);
    QCOMPARE(modality, Qt::WindowModal);
    const QRect outer = table.form.outerRect();
    QCOMPARE(shown.topLeft(), platform::centerwindow(outer, shown.size(), table.seams.screen, 10));
    QCOMPARE(shown.left(), 10);
    QCOMPARE(table.seams.helps.size(), 1);
    // Both dialogs must lead to the same help topic, whichever item opened them.
    QCOMPARE(table.seams.helps.first().data, 501);
}

void DealHelpTest::theStatisticsShowTheNameAsOneIsolatedLine_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // U+2068 starts a directional isolate and U+2069 ends it, so the direction of the letters
    // between them does not affect the text around the name.
    QTest::newRow("plain") << u"Ann"_s << u"\u2068Ann\u2069"_s;
    // The override character is replaced by a space, not dropped. The line feed and the paragraph
    // separator in the next rows become spaces in the same way.
    QTest::newRow("right-to-left override")
        << u"\u202Egnp.exe Ann"_s << u"\u2068 gnp.exe Ann\u2069"_s;
    QTest::newRow("line feed") << u"Ann\nBob"_s << u"\u2068Ann Bob\u2069"_s;
    QTest::newRow("paragraph separator") << u"Ann\u2029Bob"_s << u"\u2068Ann Bob\u2069"_s;
    QTest::newRow("right-to-left letters") << u"سامي"_s << u"\u2068سامي\u2069"_s;
    // An empty name stays empty and gets no isolating marks.
    QTest::newRow("empty") << QString() << QString();
}

// As the winners table shows it: the name cannot turn round or break what is around it, in the
// dialog or in its question, and stays the player's as typed.
void DealHelpTest::theStatisticsShowTheNameAsOneIsolatedLine() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    PlayTable table;
    table.newGame();
    table.alter([&](TGameState &state) { state.gamer = name; });
    QString label;
    table.seams.onModal = [&](QDialog &dialog) {
        label = dialog.findChild<QLabel *>(u"LabelPlayer"_s)->text();
        // The answer is set before the click, because the click asks the question at once and
        // needs the answer there.
        table.seams.answers = {platform::MsgResult::No};
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"ButtonReset"_s), Qt::LeftButton);
        dialog.close();
    };
    table.seams.messages.clear();
    trigger(table, "menustats");
    QCOMPARE(label, shown);
    QCOMPARE(table.seams.messages.size(), 1);
    QCOMPARE(table.seams.messages.first().text, u"Reset the statistics of %1?"_s.arg(shown));
    // The marks and the replaced characters belong to the display alone; the name in the game must
    // come through unchanged.
    QCOMPARE(table.game.gamer, name);
}

void DealHelpTest::theStatisticsAreShownAndResetOnlyWhenConfirmed_data() {
    QTest::addColumn<platform::MsgResult>("answer");
    QTest::newRow("yes") << platform::MsgResult::Yes;
    QTest::newRow("no") << platform::MsgResult::No;
}

void DealHelpTest::theStatisticsAreShownAndResetOnlyWhenConfirmed() {
    QFETCH(platform::MsgResult, answer);
    const bool reset = answer == platform::MsgResult::Yes;
    PlayTable table;
    table.newGame();
    // A name that looks like markup has to appear in the label and in the question letter for
    // letter.
    table.alter([](TGameState &state) { state.gamer = u"<i>Ann</i>"_s; });
    // One whole deal is drawn through, so there is a count of 1 for the reset to bring down.
    for (int draws = 0; draws < stockSize; ++draws)
        table.clickStock();
    QStringList shown;
    table.seams.onModal = [&](QDialog &dialog) {
        // The label is looked up anew at each call, so the second reading shows what the open
        // dialog displays after the answer.
        auto played = [&] { return dialog.findChild<QLabel *>(u"LabelStat0"_s)->text(); };
        shown << dialog.findChild<QLabel *>(u"LabelPlayer"_s)->text() << played();
        table.seams.answers = {answer};
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"ButtonReset"_s), Qt::LeftButton);
        shown << played();
        dialog.close();
    };
    table.seams.messages.clear();
    trigger(table, "menustats");
    QCOMPARE(shown, (QStringList{u"\u2068<i>Ann</i>\u2069"_s, u"1"_s, reset ? u"0"_s : u"1"_s}));
    QCOMPARE(table.seams.messages.size(), 1);
    QCOMPARE(table.seams.messages.first().text,
             u"Reset the statistics of \u2068<i>Ann</i>\u2069?"_s);
    // Confirming removes the player's entry from the stored statistics altogether, so the name is
    // no longer found there, and refusing leaves it in place.
    QCOMPARE(loadStatistics().contains(u"<i>Ann</i>"_s), !reset);
}

// Supplies main() and runs the class's slots. The .moc file is included at the end because a
// Q_OBJECT class defined in a .cpp file needs its generated code compiled into that same file.
QTEST_MAIN(DealHelpTest)
#include "tst_dealhelp.moc"
