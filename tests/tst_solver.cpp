#include "play/gameposition.h"
#include "play/runbound.h"
#include "play/solver.h"
#include "play/tablemasks.h"
#include "support/play.h"

#include <QtTest>
#include <climits>
#include <optional>

using namespace solver;
using namespace Qt::StringLiterals;

namespace {

enum Rank { two = 1, three, four, five, six, seven, eight, nine, ten, jack, queen, king, ace };

// The test's own account of a deal, written from the rules of play and not from the solver: the
// cover table as the layout gives it, the rank ring, what a draw and a play earn, and when the
// deal ends.
struct Play {
    static constexpr int covers[19][2] = {{0, 0},   {4, 7},   {5, 8},   {6, 9},   {10, 13},
                                          {11, 14}, {12, 15}, {13, 16}, {14, 17}, {15, 18},
                                          {19, 20}, {22, 23}, {25, 26}, {20, 21}, {23, 24},
                                          {26, 27}, {21, 22}, {24, 25}, {27, 28}};

    std::array<int, 53> rank{}; // by control
    std::array<bool, 29> gone{};
    int stock = 24;
    int top = 0;
    int chain = 1;
    int tops = 0;
    bool ended = false;

    static bool neighbours(int rank, int other) {
        const int apart = (rank - other + 13) % 13;
        return apart == 1 || apart == 12;
    }

    bool free(int slot) const {
        return !gone[slot] && (slot > 18 || (gone[covers[slot][0]] && gone[covers[slot][1]]));
    }

    bool canPlay(int slot) const {
        return !ended && stock < 24 && free(slot) && neighbours(rank[slot], rank[top]);
    }

    int draw() {
        chain = 1;
        top = 28 + stock;
        --stock;
        ended = stock == 0;
        return -5;
    }

    int play(int slot) {
        int points = chain++;
        gone[slot] = true;
        top = slot;
        if (slot <= 3) {
            ++tops;
            points += 10 * tops;
            ended = tops == 3;
        }
        return points;
    }
};

Position positionOf(const Play &play) {
    Position position;
    for (int n = 1; n <= 52; ++n)
        position.rank[n] = static_cast<std::uint8_t>(play.rank[n]);
    for (int slot = 1; slot <= 28; ++slot)
        if (play.gone[slot])
            position.gone |= 1u << (slot - 1);
    position.stockcount = play.stock;
    position.topcard = play.top;
    position.chain = play.chain;
    return position;
}

Play playOf(const DealNumbers &deal) {
    Play play;
    for (int n = 1; n <= 52; ++n)
        play.rank[n] = deal[n - 1] % 13 + 1;
    return play;
}

struct Outcome {
    int best = INT_MIN;
    bool clearable = false;
};

// Every line, one by one, without remembering anything.
Outcome exhaustive(const Play &play) {
    if (play.ended)
        return {0, play.tops == 3};
    Outcome outcome;
    const auto tryMove = [&](auto move) {
        Play next = play;
        const int points = move(next);
        const Outcome rest = exhaustive(next);
        outcome.best = std::max(outcome.best, points + rest.best);
        outcome.clearable = outcome.clearable || rest.clearable;
    };
    for (int slot = 1; slot <= 28; ++slot)
        if (play.canPlay(slot))
            tryMove([slot](Play &next) { return next.play(slot); });
    tryMove([](Play &next) { return next.draw(); });
    return outcome;
}

// What the line earns when played move by move, or why it cannot be played to the deal's end.
struct Replayed {
    int points = 0;
    bool cleared = false;
    QString fault;
};

Replayed replay(Play play, const Line &line) {
    Replayed replayed;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Move move = line[i];
        if (play.ended)
            return {0, false, u"move %1 comes after the deal ended"_s.arg(i)};
        if (!move.isDraw() && !play.canPlay(move.slot))
            return {0, false, u"move %1 plays slot %2, which cannot go"_s.arg(i).arg(move.slot)};
        replayed.points += move.isDraw() ? play.draw() : play.play(move.slot);
    }
    if (!play.ended)
        return {0, false, u"the line stops before the deal ends"_s};
    replayed.cleared = play.tops == 3;
    return replayed;
}

// The simple player: the lowest slot that fits, or else a draw.
int greedyMove(const Play &play) {
    for (int slot = 1; slot <= 28; ++slot)
        if (play.canPlay(slot))
            return slot;
    return 0;
}

int greedyScore(Play play) {
    int points = 0;
    while (!play.ended) {
        const int slot = greedyMove(play);
        points += slot ? play.play(slot) : play.draw();
    }
    return points;
}

// The greedy player's position once it has turned `draws` stock cards, if the deal lasts.
std::optional<Play> afterDraws(Play play, int draws) {
    while (play.stock > 24 - draws) {
        const int slot = greedyMove(play);
        if (slot)
            play.play(slot);
        else
            play.draw();
        if (play.ended)
            return std::nullopt;
    }
    return play;
}

QTime dealTime(int index) {
    // Times of day spread over the day, far from each other.
    return QTime(0, 0).addMSecs(int((std::int64_t(index) * 7919 * 104729) % 86400000));
}

// The greedy player's positions right after `draws` draws, in the first 30 deals from
// `firstDeal` on that last so long, by deal.
QList<QPair<int, Play>> nearTheEnd(int draws, int firstDeal) {
    QList<QPair<int, Play>> positions;
    for (int i = firstDeal; positions.size() < 30; ++i)
        if (const std::optional<Play> play = afterDraws(playOf(dealFromTime(dealTime(i))), draws))
            positions.append({i, *play});
    return positions;
}

// Rows of positions near the end, after 15, 17, 19 and 21 draws, each row from deals of its own.
void addRowsNearTheEnd(int firstDeal) {
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("firstDeal");
    for (const int draws : {15, 17, 19, 21})
        QTest::newRow(qPrintable(u"after %1 draws"_s.arg(draws)))
            << draws << firstDeal + 10 * draws;
}

// A position near a deal's end: the table slots left with their ranks, the stock's ranks with
// the next card to be turned first, the top card's rank, and the chain. With a chain of 1 the top
// card is the stock card turned last; otherwise it is a table card played since.
using Cards = QList<QPair<int, int>>; // slot, rank

Play playOf(const Cards &left, const QList<int> &stock, int topRank, int chain) {
    Play play;
    play.rank.fill(queen);
    play.gone.fill(true);
    play.gone[0] = false;
    for (const auto &[slot, rank] : left) {
        play.gone[slot] = false;
        play.rank[slot] = rank;
    }
    play.stock = int(stock.size());
    for (int i = 0; i < stock.size(); ++i)
        play.rank[28 + play.stock - i] = stock[i];
    for (int slot = 1; slot <= 3; ++slot)
        play.tops += play.gone[slot] ? 1 : 0;
    play.chain = chain;
    play.top = chain == 1 ? 29 + play.stock : 28;
    play.rank[play.top] = topRank;
    return play;
}

} // namespace

class TestSolver : public QObject {
    Q_OBJECT

  private slots:
    void theBestLineScoresWhatEveryLineTriedInTurnAllows_data();
    void theBestLineScoresWhatEveryLineTriedInTurnAllows();
    void clearingIsFoundExactlyWhereSomeLineClears_data();
    void clearingIsFoundExactlyWhereSomeLineClears();
    void nearTheEndOfRealDealsTheBestLineMatchesEveryLineTried();
    void inMidDealTheBestLineBeatsASimplePlayerAndEarnsWhatItClaims();
    void noTableCardGoesBeforeTheFirstDraw();
    void aSpentBudgetStillGivesALineToTheDealsEnd_data();
    void aSpentBudgetStillGivesALineToTheDealsEnd();
    void askingAgainGoesOnWhereTheBudgetStopped();
    void aSolvedDealAnswersItsLaterPositionsRightly_data();
    void aSolvedDealAnswersItsLaterPositionsRightly();
    void positionsThatNoDealReachesGetNoLine_data();
    void positionsThatNoDealReachesGetNoLine();
    void theGameScoresTheBestLineOfItsStateAsTheSolverClaims_data();
    void theGameScoresTheBestLineOfItsStateAsTheSolverClaims();
    void noLineAfterADrawEarnsMoreThanTheBoundAllows_data();
    void noLineAfterADrawEarnsMoreThanTheBoundAllows();
    void theClearQuestionAgreesWithEveryLineTriedNearTheEnd_data();
    void theClearQuestionAgreesWithEveryLineTriedNearTheEnd();
    void aNumberedSetOfGoneSlotsFreesWhatTheCoversAllow_data();
    void aNumberedSetOfGoneSlotsFreesWhatTheCoversAllow();
    void theNumberedSetsAreEveryOneADealCanLeave();
};

void TestSolver::theBestLineScoresWhatEveryLineTriedInTurnAllows_data() {
    QTest::addColumn<Cards>("left");
    QTest::addColumn<QList<int>>("stock");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("chain");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("clearable");
    // 6 + 7 + 8 on a five: 1 + 10, 2 + 20, 3 + 30.
    QTest::newRow("a won deal: the three peak tops in one run")
        << Cards{{1, six}, {2, seven}, {3, eight}} << QList<int>{king, queen} << int(five) << 1
        << 66 << true;
    // Five on four (1), draw (-5), nine on ten (1), draw (-5): the seven never fits.
    QTest::newRow("a lost deal") << Cards{{1, seven}, {4, five}, {7, nine}} << QList<int>{ten, king}
                                 << int(four) << 1 << -8 << false;
    // Six or four on the five (1), then two draws; either card first.
    QTest::newRow("a tie between two lines")
        << Cards{{1, queen}, {4, six}, {7, four}} << QList<int>{jack, two} << int(five) << 1 << -9
        << false;
    // Six on five with the chain at 3 (3 + 20), draw (-5), ten on jack from 1 (1 + 30).
    QTest::newRow("the chain starts again from 1 after a draw")
        << Cards{{2, six}, {3, ten}} << QList<int>{jack, nine} << int(five) << 3 << 49 << true;
    QTest::newRow("the last stock card ends the deal before anything goes on it")
        << Cards{{1, king}} << QList<int>{queen} << int(five) << 1 << -5 << false;
    QTest::newRow("clearing leaves the rest of the stock unpaid")
        << Cards{{1, six}} << QList<int>{two, three, four} << int(five) << 1 << 31 << true;
    // Ace on king (1 + 20), two on ace (2 + 30).
    QTest::newRow("an ace goes on a king and a two on an ace")
        << Cards{{1, ace}, {2, two}} << QList<int>{five, six} << int(king) << 1 << 53 << true;
    // Six, seven, then the peak top eight (3 + 20) and the nine it uncovered (4 + 30); the eight
    // taken at once would leave the nine out of reach.
    QTest::newRow("a peak top taken later in the run clears the deal")
        << Cards{{1, eight}, {2, nine}, {5, seven}, {8, six}} << QList<int>{king, king}
        << int(seven) << 1 << 60 << true;
    // Eight on nine (1); ace (-5), then king, queen and the peak top jack they uncover (1, 2,
    // 3 + 20); six (-5); five (-5), four on it (1); ten (-5). The two on the ace instead would
    // cost that run, and without it the three and the first peak stay covered.
    QTest::newRow("two peaks and a longer stock")
        << Cards{{1, nine},  {4, seven}, {7, three}, {10, eight}, {13, two},
                 {16, four}, {2, jack},  {5, king},  {8, queen}}
        << QList<int>{ace, six, five, ten} << int(nine) << 1 << 8 << false;
    // Positions whose best line earns exactly what the solver's bound on them allows, so that a
    // bound one point too tight would cut the line off. Six, five, then the peak top six on it
    // (1, 2, 3 + 30): a run that steps back onto the rank it came from.
    QTest::newRow("a run turns back on a rank")
        << Cards{{1, six}, {4, five}, {7, six}} << QList<int>{king, king} << int(seven) << 1 << 36
        << true;
    // King (-5): nothing fits it; five (-5), and the six on it (1 + 30).
    QTest::newRow("a stock card with no neighbour left starts no run")
        << Cards{{1, six}} << QList<int>{king, five, queen} << int(two) << 1 << 21 << true;
    // The five is the last stock card: turning it ends the deal before the six can go.
    QTest::newRow("the last stock card starts no run")
        << Cards{{1, six}} << QList<int>{king, queen, five} << int(two) << 1 << -15 << false;
    // Eight on the nine with the chain at 4 (4 + 20), then the peak top seven (5 + 30), all
    // before a draw.
    QTest::newRow("a long chain carries on to the end")
        << Cards{{2, eight}, {3, seven}} << QList<int>{two, two} << int(nine) << 4 << 59 << true;
}

void TestSolver::theBestLineScoresWhatEveryLineTriedInTurnAllows() {
    QFETCH(Cards, left);
    QFETCH(QList<int>, stock);
    QFETCH(int, top);
    QFETCH(int, chain);
    QFETCH(int, score);
    const Play play = playOf(left, stock, top, chain);
    QVERIFY(positionOf(play).isSound());
    QCOMPARE(exhaustive(play).best, score);
    const BestLine best = bestLine(positionOf(play));
    QVERIFY(best.proven);
    QCOMPARE(best.score, score);
    const Replayed replayed = replay(play, best.line);
    QVERIFY2(replayed.fault.isEmpty(), qPrintable(replayed.fault));
    QCOMPARE(replayed.points, score);
    QCOMPARE(best.clears, replayed.cleared);
}

void TestSolver::clearingIsFoundExactlyWhereSomeLineClears_data() {
    theBestLineScoresWhatEveryLineTriedInTurnAllows_data();
}

void TestSolver::clearingIsFoundExactlyWhereSomeLineClears() {
    QFETCH(Cards, left);
    QFETCH(QList<int>, stock);
    QFETCH(int, top);
    QFETCH(int, chain);
    QFETCH(bool, clearable);
    const Play play = playOf(left, stock, top, chain);
    QCOMPARE(exhaustive(play).clearable, clearable);
    const Clearing clearing = clearingLine(positionOf(play));
    QVERIFY(clearing.proven);
    QCOMPARE(clearing.clearable, clearable);
    if (!clearable)
        return;
    const Replayed replayed = replay(play, clearing.line);
    QVERIFY2(replayed.fault.isEmpty(), qPrintable(replayed.fault));
    QVERIFY(replayed.cleared);
}

void TestSolver::nearTheEndOfRealDealsTheBestLineMatchesEveryLineTried() {
    int compared = 0;
    for (int i = 0; compared < 25; ++i) {
        const std::optional<Play> play = afterDraws(playOf(dealFromTime(dealTime(i))), 17);
        if (!play)
            continue;
        ++compared;
        const Outcome outcome = exhaustive(*play);
        const BestLine best = bestLine(positionOf(*play));
        QVERIFY(best.proven);
        QCOMPARE(best.score, outcome.best);
        QCOMPARE(clearingLine(positionOf(*play)).clearable, outcome.clearable);
        const Replayed replayed = replay(*play, best.line);
        QVERIFY2(replayed.fault.isEmpty(), qPrintable(replayed.fault));
        QCOMPARE(replayed.points, best.score);
    }
}

void TestSolver::inMidDealTheBestLineBeatsASimplePlayerAndEarnsWhatItClaims() {
    for (int i = 0; i < 12; ++i) {
        const std::optional<Play> play = afterDraws(playOf(dealFromTime(dealTime(100 + i))), 9);
        if (!play)
            continue;
        const BestLine best = bestLine(positionOf(*play));
        QVERIFY(best.proven);
        QVERIFY2(greedyScore(*play) <= best.score, qPrintable(u"deal %1"_s.arg(100 + i)));
        const Replayed replayed = replay(*play, best.line);
        QVERIFY2(replayed.fault.isEmpty(), qPrintable(replayed.fault));
        QCOMPARE(replayed.points, best.score);
        QCOMPARE(best.clears, replayed.cleared);
        const Clearing clearing = clearingLine(positionOf(*play));
        QVERIFY(clearing.proven);
        QVERIFY(clearing.clearable || !best.clears);
        if (clearing.clearable)
            QVERIFY(replay(*play, clearing.line).cleared);
    }
}

void TestSolver::noTableCardGoesBeforeTheFirstDraw() {
    for (int i = 0; i < 20; ++i) {
        Position position = Position::ofDeal(dealFromTime(dealTime(200 + i)));
        // A new deal leaves the last deal's top card in place until the first draw.
        position.topcard = 19 + i % 10;
        for (int slot = 1; slot <= tableCardCount; ++slot)
            QVERIFY(!position.canPlay(slot));
        const BestLine best = bestLine(position, Budget{100});
        QVERIFY(best.line.front().isDraw());
        QCOMPARE(replay(playOf(dealFromTime(dealTime(200 + i))), best.line).points, best.score);
        position.apply(Move::draw());
        const Play play = afterDraws(playOf(dealFromTime(dealTime(200 + i))), 1).value();
        for (int slot = 1; slot <= tableCardCount; ++slot)
            QCOMPARE(position.canPlay(slot), play.canPlay(slot));
    }
}

void TestSolver::aSpentBudgetStillGivesALineToTheDealsEnd_data() {
    QTest::addColumn<int>("nodes");
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("one position") << 1 << 0 << false;
    QTest::newRow("a thousand positions") << 1000 << 0 << false;
    QTest::newRow("cancelled before the start") << 0 << 0 << true;
    QTest::newRow("one millisecond") << 0 << 1 << false;
}

void TestSolver::aSpentBudgetStillGivesALineToTheDealsEnd() {
    QFETCH(int, nodes);
    QFETCH(int, milliseconds);
    QFETCH(bool, cancelled);
    // From its first position a deal takes far more than a millisecond to solve.
    const DealNumbers deal = dealFromTime(dealTime(300));
    const std::atomic<bool> cancel{cancelled};
    const Budget budget{nodes, std::chrono::milliseconds(milliseconds), &cancel};
    const BestLine best = bestLine(Position::ofDeal(deal), budget);
    QVERIFY(!best.proven);
    QVERIFY(!best.line.empty());
    QVERIFY(best.line.front().isDraw());
    const Replayed replayed = replay(playOf(deal), best.line);
    QVERIFY2(replayed.fault.isEmpty(), qPrintable(replayed.fault));
    QCOMPARE(replayed.points, best.score);
}

void TestSolver::askingAgainGoesOnWhereTheBudgetStopped() {
    const Play play = afterDraws(playOf(dealFromTime(dealTime(400))), 6).value();
    const BestLine exact = bestLine(positionOf(play));
    QVERIFY(exact.proven);
    QVERIFY(exact.nodes > 2000);
    Solver solver;
    BestLine found;
    int asked = 0;
    std::int64_t nodes = 0;
    do {
        found = solver.bestLine(positionOf(play), Budget{200});
        QVERIFY(found.score <= exact.score);
        QCOMPARE(replay(play, found.line).points, found.score);
        nodes += found.nodes;
        ++asked;
    } while (!found.proven && asked < 1000);
    QVERIFY(asked > 1);
    QCOMPARE(found.score, exact.score);
    // Each question expands a handful of positions again on its way down to where it stopped.
    QVERIFY(nodes < exact.nodes + 100 * asked);
}

void TestSolver::aSolvedDealAnswersItsLaterPositionsRightly_data() {
    QTest::addColumn<bool>("alongTheBest");
    QTest::newRow("along the best line, known without a search") << true;
    // Off the best line a finished search may know a position by a bound only, and search it
    // again; what it answers must still be exact.
    QTest::newRow("along a greedy line") << false;
}

void TestSolver::aSolvedDealAnswersItsLaterPositionsRightly() {
    QFETCH(bool, alongTheBest);
    Play play = afterDraws(playOf(dealFromTime(dealTime(500))), 10).value();
    Solver solver;
    const BestLine first = solver.bestLine(positionOf(play));
    QVERIFY(first.proven);
    int score = 0;
    for (std::size_t step = 0; !play.ended; ++step) {
        const BestLine fresh = bestLine(positionOf(play));
        const BestLine known = solver.bestLine(positionOf(play));
        if (alongTheBest)
            QCOMPARE(known.nodes, std::int64_t(0));
        QVERIFY(known.proven);
        QCOMPARE(known.score, fresh.score);
        int slot = greedyMove(play);
        if (alongTheBest) {
            QVERIFY(step < first.line.size());
            slot = first.line[step].slot;
        }
        score += slot ? play.play(slot) : play.draw();
    }
    QVERIFY(alongTheBest ? score == first.score : score <= first.score);
}

void TestSolver::positionsThatNoDealReachesGetNoLine_data() {
    QTest::addColumn<int>("gone");
    QTest::addColumn<int>("stock");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("chain");
    QTest::newRow("a card gone before its covers") << int(slotBit(10)) << 20 << 10 << 2;
    QTest::newRow("a card played before the first draw") << int(slotBit(19)) << 24 << 19 << 2;
    QTest::newRow("a top card still on the table") << 0 << 20 << 19 << 2;
    QTest::newRow("a drawn top card with a running chain") << 0 << 20 << 49 << 3;
    QTest::newRow("a stock card below the top as the top") << 0 << 20 << 48 << 1;
    QTest::newRow("a chain longer than the cards played") << int(slotBit(19)) << 20 << 19 << 3;
    QTest::newRow("a stock too large") << 0 << 25 << 0 << 1;
}

void TestSolver::positionsThatNoDealReachesGetNoLine() {
    QFETCH(int, gone);
    QFETCH(int, stock);
    QFETCH(int, top);
    QFETCH(int, chain);
    Position position = Position::ofDeal(dealFromTime(dealTime(600)));
    position.gone = std::uint32_t(gone);
    position.stockcount = stock;
    position.topcard = top;
    position.chain = chain;
    QVERIFY(!position.isSound());
    const BestLine best = bestLine(position);
    QVERIFY(!best.proven);
    QVERIFY(best.line.empty());
    QVERIFY(!clearingLine(position).proven);
}

void TestSolver::theGameScoresTheBestLineOfItsStateAsTheSolverClaims_data() {
    QTest::addColumn<int>("deal");
    QTest::addColumn<int>("draws");
    for (const int deal : {700, 701, 702, 703})
        for (const int draws : {0, 8, 16})
            QTest::newRow(qPrintable(u"deal %1 after %2 draws"_s.arg(deal).arg(draws)))
                << deal << draws;
}

// The real game, played by clicks: its state converts to the position the test's own account
// of the same clicks reaches, and the best line played from there earns what the solver says.
void TestSolver::theGameScoresTheBestLineOfItsStateAsTheSolverClaims() {
    QFETCH(int, deal);
    QFETCH(int, draws);
    PlayTable table(dealTime(deal));
    table.settings.ShowDialog = false;
    table.newGame();
    QCOMPARE(solver::positionOf(table.game).rank,
             Position::ofDeal(dealFromTime(dealTime(deal))).rank);
    Play play = playOf(dealFromTime(dealTime(deal)));
    while (play.stock > 24 - draws) {
        const int slot = greedyMove(play);
        if (slot) {
            play.play(slot);
            table.clickCard(slot);
        } else {
            play.draw();
            table.clickStock();
        }
        QVERIFY(!play.ended);
    }
    const Position position = solver::positionOf(table.game);
    QCOMPARE(position.gone, positionOf(play).gone);
    QCOMPARE(position.stockcount, play.stock);
    QCOMPARE(position.chain, play.chain);
    if (draws > 0)
        QCOMPARE(position.topcard, play.top);
    const BestLine best = bestLine(position, Budget{draws == 0 ? 20000 : 0});
    QCOMPARE(best.proven, draws > 0);
    const int before = table.game.points;
    Position expected = position;
    for (const Move move : best.line) {
        const Position shown = solver::positionOf(table.game);
        QCOMPARE(shown.gone, expected.gone);
        QCOMPARE(shown.stockcount, expected.stockcount);
        QCOMPARE(shown.chain, expected.chain);
        expected.apply(move);
        if (move.isDraw())
            table.clickStock();
        else
            table.clickCard(move.slot);
    }
    QCOMPARE(table.game.points - before, best.score);
    // The line ended the deal, and the game dealt the next one.
    QCOMPARE(table.game.stockcount, stockSize);
    QCOMPARE(table.game.wastecount, 0);
}

void TestSolver::noLineAfterADrawEarnsMoreThanTheBoundAllows_data() {
    addRowsNearTheEnd(300);
}

// A bound below what some line earns would cut that line from the search unseen.
void TestSolver::noLineAfterADrawEarnsMoreThanTheBoundAllows() {
    QFETCH(int, draws);
    QFETCH(int, firstDeal);
    for (const auto &[deal, play] : nearTheEnd(draws, firstDeal)) {
        const Position position = positionOf(play);
        const DealRanks ranks(position);
        RunBound bound(ranks);
        const int most = bound.of(ranks.masks.idOf(position.gone), position.stockcount);
        QVERIFY2(most >= exhaustive(play).best, qPrintable(u"deal %1"_s.arg(deal)));
    }
}

void TestSolver::theClearQuestionAgreesWithEveryLineTriedNearTheEnd_data() {
    addRowsNearTheEnd(800);
}

// Positions the clear question reaches again by another order of the same plays, with another
// card on top, must not count as searched already.
void TestSolver::theClearQuestionAgreesWithEveryLineTriedNearTheEnd() {
    QFETCH(int, draws);
    QFETCH(int, firstDeal);
    for (const auto &[deal, play] : nearTheEnd(draws, firstDeal)) {
        const Clearing clearing = clearingLine(positionOf(play));
        QVERIFY(clearing.proven);
        QCOMPARE(clearing.clearable, exhaustive(play).clearable);
        if (clearing.clearable)
            QVERIFY(replay(play, clearing.line).cleared);
    }
}

void TestSolver::aNumberedSetOfGoneSlotsFreesWhatTheCoversAllow_data() {
    QTest::addColumn<QList<int>>("gone");
    QTest::addColumn<bool>("arises");
    QTest::newRow("nothing gone") << QList<int>{} << true;
    QTest::newRow("the bottom row gone")
        << QList<int>{19, 20, 21, 22, 23, 24, 25, 26, 27, 28} << true;
    QTest::newRow("one cover of a card gone") << QList<int>{19} << true;
    QTest::newRow("the first peak bare but for its top")
        << QList<int>{19, 20, 21, 22, 10, 13, 16, 4, 7} << true;
    QTest::newRow("all but the peak tops")
        << QList<int>{4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                      17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}
        << true;
    QTest::newRow("a card gone before its covers") << QList<int>{10} << false;
    QTest::newRow("a peak top gone with one cover left")
        << QList<int>{19, 20, 21, 22, 10, 13, 16, 4, 1} << false;
}

void TestSolver::aNumberedSetOfGoneSlotsFreesWhatTheCoversAllow() {
    QFETCH(QList<int>, gone);
    QFETCH(bool, arises);
    Play play;
    std::uint32_t set = 0;
    for (const int slot : gone) {
        play.gone[slot] = true;
        set |= slotBit(slot);
    }
    const TableMasks &masks = TableMasks::instance();
    const int id = masks.idOf(set);
    QCOMPARE(id != TableMasks::noMask, arises);
    if (!arises)
        return;
    QCOMPARE(masks.gone(id), set);
    QCOMPARE(masks.left(id), 28 - int(gone.size()));
    for (int slot = 1; slot <= 28; ++slot) {
        QCOMPARE(bool(masks.free(id) & slotBit(slot)), play.free(slot));
        if (play.free(slot))
            QCOMPARE(masks.gone(masks.after(id, slot)), set | slotBit(slot));
    }
}

// Every set the cover table lets a deal leave has a number, and no other.
void TestSolver::theNumberedSetsAreEveryOneADealCanLeave() {
    QSet<std::uint32_t> seen{0};
    QList<std::uint32_t> toVisit{0};
    while (!toVisit.isEmpty()) {
        const std::uint32_t set = toVisit.takeLast();
        Play play;
        for (int slot = 1; slot <= 28; ++slot)
            play.gone[slot] = set & slotBit(slot);
        for (int slot = 1; slot <= 28; ++slot)
            if (play.free(slot) && !seen.contains(set | slotBit(slot))) {
                seen.insert(set | slotBit(slot));
                toVisit.append(set | slotBit(slot));
            }
    }
    const TableMasks &masks = TableMasks::instance();
    QCOMPARE(masks.count(), int(seen.size()));
    for (const std::uint32_t set : seen)
        QVERIFY(masks.idOf(set) != TableMasks::noMask);
}

QTEST_MAIN(TestSolver)
#include "tst_solver.moc"
