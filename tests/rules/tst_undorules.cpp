/*
 * Plays deals on the game model without a window and checks that undo and redo bring back both the
 * game state and what the recording view shows. The fixed tests walk move lists or short scripts
 * and compare the result with Shown snapshots or expected values; positionDifference and
 * viewDifference name the first mismatch, so an empty string means equal. The random test keeps
 * its own list of the deal's moves and, after each step, replays those still in force on a fresh
 * table for comparison.
 */
#include "support/soak.h"
#include "support/table.h"

#include <QElapsedTimer>
#include <QtTest>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// A move as a test writes it: 0 turns the top stock card, n plays the card of table slot n.
using Moves = QList<int>;

// The moves that clear peaks 1, 2 and 3 in turn, with the test switch on, after a first draw.
const Moves firstPeak{19, 20, 21, 22, 10, 13, 16, 4, 7, 1};
// This list and the next are played only after the ones before them. Over the three lists each
// slot from 1 to 28 occurs once: 10 + 9 + 9 plays.
const Moves secondPeak{23, 24, 25, 11, 14, 17, 5, 8, 2};
const Moves thirdPeak{26, 27, 28, 12, 15, 18, 6, 9, 3};

void make(ModelTable &table, int move) {
    if (move == 0)
        table.clickStock();
    else
        table.clickCard(move);
}

// A deal dealt with the test switch on, so that any free card may be played.
void dealInTestMode(ModelTable &table) {
    table.newGame();
    table.model.setalwaysright(true);
}

// The first field in which the two positions of a deal differ, by its name; empty when none.
// The points count what the deal's moves earned, the clock left out.
QString positionDifference(const TGameState &game, const TGameState &expected) {
    for (int n = 1; n <= cardCount; ++n) {
        const TCardRec &card = game.cardrec[n];
        const TCardRec &wanted = expected.cardrec[n];
        if (card.number != wanted.number)
            return u"number of card %1"_s.arg(n);
        if (card.state != wanted.state)
            return u"state of card %1: %2, not %3"_s.arg(n).arg(card.state).arg(wanted.state);
        if (card.faceup != wanted.faceup)
            return u"faceup of card %1: %2"_s.arg(n).arg(card.faceup);
    }
    // Gives an empty string for equal values, so the loop below can take the first filled entry as
    // the answer.
    auto field = [](const char *name, auto own, auto other) {
        return own == other ? QString() : u"%1: %2, not %3"_s.arg(name).arg(own).arg(other);
    };
    // With an empty waste both top cards read as 0, so a leftover topcard makes no difference. The
    // deal's points add back what the clock took: a position 3 points lower with a dealclock 3
    // higher gives the same sum.
    const QString differs[] = {field("stockcount", game.stockcount, expected.stockcount),
                               field("wastecount", game.wastecount, expected.wastecount),
                               field("topcard", game.wastecount ? game.topcard : 0,
                                     expected.wastecount ? expected.topcard : 0),
                               field("topsdone", game.topsdone, expected.topsdone),
                               field("deal's points",
                                     game.points - game.dealpoints + game.dealclock,
                                     expected.points - expected.dealpoints + expected.dealclock),
                               field("chain", game.chain, expected.chain),
                               field("dealchain", game.dealchain, expected.dealchain),
                               field("dealnumber", game.dealnumber, expected.dealnumber)};
    for (const QString &difference : differs)
        if (!difference.isEmpty())
            return difference;
    // Both waste counts are known to be equal here, so one bound serves for both. Entries above
    // the count are not compared, as they may hold leftovers of moves taken back.
    for (int entry = 1; entry <= game.wastecount; ++entry)
        if (game.waste[entry] != expected.waste[entry])
            return u"waste entry %1"_s.arg(entry);
    // The fields gametime, paused, assisted and alwaysright are left uncompared. The random test
    // relies on that, since its replay is never paused and always has the test switch on.
    return {};
}

// What the view shows differs from what it showed, by card; empty when all is alike.
QString viewDifference(const RecordingView &view, const RecordingView &expected) {
    for (int n = 1; n <= cardCount; ++n) {
        const ShownCard &card = view.cards[n];
        const ShownCard &wanted = expected.cards[n];
        if (card.slot != wanted.slot || card.shown != wanted.shown || card.face != wanted.face ||
            card.cursor != wanted.cursor)
            return u"card %1 slot %2 shown %3 face %4 cursor %5, not %6 %7 %8 %9"_s.arg(n)
                .arg(card.slot)
                .arg(card.shown)
                .arg(card.face)
                .arg(card.cursor)
                .arg(wanted.slot)
                .arg(wanted.shown)
                .arg(wanted.face)
                .arg(wanted.cursor);
    }
    if (view.stacking != expected.stacking)
        return u"stacking order"_s;
    if (view.scoreText != expected.scoreText)
        return u"score '%1', not '%2'"_s.arg(view.scoreText, expected.scoreText);
    return {};
}

// One moment of a table, held by value so that later moves leave it as it was.
struct Shown {
    TGameState game;
    RecordingView view;
};

Shown shownNow(const ModelTable &table) {
    Shown shown{table.game, table.view};
    // Only the copy loses its log; the table's own log stays. The log grows with the calls made
    // and says nothing about what is shown now.
    shown.view.log.clear();
    return shown;
}

// Script words: d draws, pN plays slot N, u undoes, r redoes, P pauses or resumes.
void act(ModelTable &table, const QString &word) {
    // Case matters: "p19" plays slot 19, while "P" pauses. A word that matches no branch does
    // nothing and raises no failure.
    if (word == u"d")
        table.clickStock();
    else if (word.startsWith(u'p'))
        table.clickCard(word.mid(1).toInt());
    else if (word == u"u")
        table.model.undo();
    else if (word == u"r")
        table.model.redo();
    else if (word == u"P")
        table.model.gamepause();
}

} // namespace

// Taking moves back and making them again against the game model alone: the state and what the
// view shows after each.
class TestUndoRules : public QObject {
    Q_OBJECT

  private slots:
    void eachUndoGivesBackThePositionBeforeTheMoveAndEachRedoTheOneAfter_data();
    void eachUndoGivesBackThePositionBeforeTheMoveAndEachRedoTheOneAfter();
    void undoAndRedoAreOfferedOnlyWhenThereIsAMoveToTakeBackOrMakeAgain_data();
    void undoAndRedoAreOfferedOnlyWhenThereIsAMoveToTakeBackOrMakeAgain();
    void anUndoDoesNotTurnTheClockBack();
    void theDealsEndCannotBeUndone_data();
    void theDealsEndCannotBeUndone();
    void theFirstUndoMakesTheRunAssistedOnceAndTheDealEndsAssisted();
    void undoAndRedoMixedIntoRandomPlayMatchAReplayFromTheDealsStart();
};

void TestUndoRules::eachUndoGivesBackThePositionBeforeTheMoveAndEachRedoTheOneAfter_data() {
    QTest::addColumn<Moves>("moves");
    QTest::newRow("one draw") << Moves{0};
    QTest::newRow("draws in a row") << Moves{0, 0, 0};
    QTest::newRow("a play after a draw") << Moves{0, 19};
    QTest::newRow("a chain of plays") << Moves{0, 19, 21, 23};
    QTest::newRow("a play that turns a card face up") << Moves{0, 19, 20};
    QTest::newRow("a draw that ends a chain") << Moves{0, 19, 20, 21, 0, 22};
    QTest::newRow("a peak top and its bonus") << Moves{0} + firstPeak;
    // Stops before the third peak, because clearing that ends the deal and leaves nothing to undo.
    QTest::newRow("two peak tops and their bonuses") << Moves{0} + firstPeak + secondPeak;
}

// Takes a snapshot at the start and after every move, so positions[k] is the table after k moves.
// For the moves 0, 19 there are three: the undos are compared with positions 1 and 0, the redos
// with 1 and 2.
void TestUndoRules::eachUndoGivesBackThePositionBeforeTheMoveAndEachRedoTheOneAfter() {
    QFETCH(Moves, moves);
    ModelTable table;
    dealInTestMode(table);
    QList<Shown> positions{shownNow(table)};
    for (int move : moves) {
        make(table, move);
        // Every move must lay exactly one card on the waste: after the first move the count is 1,
        // and positions still holds just the start. A refused card thus fails here and not later
        // as a wrong undo.
        QVERIFY2(table.game.wastecount == positions.size(), qPrintable(u"move %1"_s.arg(move)));
        positions << shownNow(table);
    }
    // The last snapshot is where the table stands already, so the first undo must lead to the one
    // before it.
    for (qsizetype back = positions.size() - 2; back >= 0; --back) {
        QVERIFY(table.model.undo());
        const QString where = u"undo to before move %1: "_s.arg(back + 1);
        QVERIFY2(positionDifference(table.game, positions[back].game).isEmpty(),
                 qPrintable(where + positionDifference(table.game, positions[back].game)));
        QVERIFY2(viewDifference(table.view, positions[back].view).isEmpty(),
                 qPrintable(where + viewDifference(table.view, positions[back].view)));
    }
    // Back at the deal's start, one more undo must be refused.
    QVERIFY(!table.model.undo());
    for (qsizetype forth = 1; forth < positions.size(); ++forth) {
        QVERIFY(table.model.redo());
        const QString where = u"redo of move %1: "_s.arg(forth);
        QVERIFY2(positionDifference(table.game, positions[forth].game).isEmpty(),
                 qPrintable(where + positionDifference(table.game, positions[forth].game)));
        QVERIFY2(viewDifference(table.view, positions[forth].view).isEmpty(),
                 qPrintable(where + viewDifference(table.view, positions[forth].view)));
    }
    QVERIFY(!table.model.redo());
    // The view is told of a restoration once for each undo and redo that was done, and not for the
    // two refused ones: three moves make 6.
    QCOMPARE(table.view.restorations, 2 * int(moves.size()));
}

void TestUndoRules::undoAndRedoAreOfferedOnlyWhenThereIsAMoveToTakeBackOrMakeAgain_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("redo");
    QTest::newRow("a deal just dealt") << u""_s << false << false;
    // Before the first draw a card is refused even with the test switch on, and the refused click
    // must leave nothing to take back.
    QTest::newRow("a refused card") << u"p19"_s << false << false;
    QTest::newRow("a draw") << u"d"_s << true << false;
    QTest::newRow("a draw taken back") << u"d u"_s << false << true;
    QTest::newRow("one of two moves taken back") << u"d p19 u"_s << true << true;
    QTest::newRow("both taken back and made again") << u"d p19 u u r r"_s << true << false;
    // The new play drops the move that was taken back, so redo is no longer offered.
    QTest::newRow("a new move after an undo") << u"d p19 u p20"_s << true << false;
    // A move to undo and one to redo both exist here; the pause only withholds them, as the next
    // row shows by resuming.
    QTest::newRow("paused") << u"d p19 u P"_s << false << false;
    QTest::newRow("paused and resumed") << u"d p19 u P P"_s << true << true;
}

void TestUndoRules::undoAndRedoAreOfferedOnlyWhenThereIsAMoveToTakeBackOrMakeAgain() {
    QFETCH(QString, script);
    QFETCH(bool, undo);
    QFETCH(bool, redo);
    ModelTable table;
    dealInTestMode(table);
    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts))
        act(table, word);
    QCOMPARE(table.view.undoOffered, undo);
    QCOMPARE(table.view.redoOffered, redo);
    QCOMPARE(table.model.canUndo(), undo);
    QCOMPARE(table.model.canRedo(), redo);
    // What is not offered is not done either.
    const TGameState before = table.game;
    if (!undo)
        QVERIFY(!table.model.undo());
    if (!redo)
        QVERIFY(!table.model.redo());
    QVERIFY(positionDifference(table.game, before).isEmpty());
}

void TestUndoRules::anUndoDoesNotTurnTheClockBack() {
    ModelTable table;
    dealInTestMode(table);
    table.clickStock();
    const int drawn = table.game.points;
    // Each full ten seconds cost a point. These 25 ticks take two and leave 5 in tensec; the 10
    // ticks after the play take the third and leave 5 again.
    for (int second = 0; second < 25; ++second)
        table.model.TimerGameTimer();
    table.clickCard(19);
    const int played = table.game.points;
    for (int second = 0; second < 10; ++second)
        table.model.TimerGameTimer();
    QVERIFY(table.model.undo());
    // Two points went to the clock before the play and one after it: all three stay taken.
    QCOMPARE(table.game.points, drawn - 3);
    QCOMPARE(table.game.gametime, 35);
    QCOMPARE(table.game.tensec, 5);
    QCOMPARE(table.game.dealclock, 3);
    QCOMPARE(table.view.scoreText, u"$ %1"_s.arg(drawn - 3));
    QCOMPARE(table.view.timeText, u"Time = 35"_s);
    // The 36th second completes no ten and costs nothing. The redo therefore gives the score noted
    // after the play, less the one point that the clock took since then.
    table.model.TimerGameTimer();
    QVERIFY(table.model.redo());
    QCOMPARE(table.game.points, played - 1);
}

void TestUndoRules::theDealsEndCannotBeUndone_data() {
    QTest::addColumn<Moves>("moves");
    // The parentheses matter: they make stockSize draws, where braces would make a list of two
    // numbers.
    QTest::newRow("the last stock card") << Moves(stockSize, 0);
    QTest::newRow("the third peak top") << Moves{0} + firstPeak + secondPeak + thirdPeak;
}

void TestUndoRules::theDealsEndCannotBeUndone() {
    QFETCH(Moves, moves);
    ModelTable table;
    dealInTestMode(table);
    table.time = QTime(13, 0);
    for (int move : moves)
        make(table, move);
    QCOMPARE(table.view.outcomes.size(), 1);
    const Shown dealt = shownNow(table);
    // The end of the deal has already dealt the next one, so the stock is full again and the
    // snapshot shows that new deal's start. Undo must not reach back across it.
    QCOMPARE(dealt.game.stockcount, stockSize);
    QVERIFY(!table.view.undoOffered);
    QVERIFY(!table.model.undo());
    QVERIFY(!table.model.redo());
    QVERIFY(positionDifference(table.game, dealt.game).isEmpty());
    QCOMPARE(table.view.restorations, 0);
    // Refused undos do not count as help.
    QVERIFY(!table.game.assisted);
}

void TestUndoRules::theFirstUndoMakesTheRunAssistedOnceAndTheDealEndsAssisted() {
    ModelTable table;
    dealInTestMode(table);
    // An undo with nothing to take back must not mark the run.
    QVERIFY(!table.model.undo());
    QCOMPARE(table.view.assistedMarks, 0);
    table.clickStock();
    table.clickCard(19);
    table.model.undo();
    table.model.undo();
    table.model.redo();
    QCOMPARE(table.view.assistedMarks, 1);
    QVERIFY(table.game.assisted);
    // Dealing anew ends the running deal, and the outcome reported for it must carry the mark.
    table.newGame();
    QCOMPARE(table.view.outcomes.size(), 1);
    QVERIFY(table.view.outcomes[0].assisted);
}

// Random play with moves taken back and made again, through deal ends, the clock, the pause,
// draws by a click on the bare table and the test switch; after every step the game and its view
// equal a game that replays the deal's moves still made from the deal's start.
void TestUndoRules::undoAndRedoMixedIntoRandomPlayMatchAReplayFromTheDealsStart() {
    // The distribution returns an index into weights that is used as an Input, so both must keep
    // the same order and length. The weights add up to 93; PlayFree with 30 comes up in about one
    // step of three.
    enum Input {
        Draw,
        TableDraw,
        PlayFree,
        ClickAny,
        Undo,
        Redo,
        Tick,
        Pause,
        TestSwitch,
        NewGame
    };
    const std::array<int, 10> weights{10, 4, 30, 6, 18, 10, 8, 3, 3, 1};
    bool ok = false;
    const int soakSteps = qEnvironmentVariableIntValue("BRENMOOR_SOAK_STEPS", &ok);
    // The variable's number is halved: 1000 gives 500 steps. When it is unset, not a number, zero
    // or negative, 20000 steps are made.
    const int steps = ok && soakSteps > 0 ? soakSteps / 2 : 20000;
    // The fixed seed draws the same numbers in each run, so a step named in a failure message can
    // be reached again.
    std::mt19937 random(20270102);
    std::discrete_distribution<int> inputs(weights.begin(), weights.end());
    SoakDice dice(random);

    ModelTable table;
    table.view.logging = false;
    table.settings.Score = scoreCasino;
    table.newGame();
    Moves made; // the deal's moves, those after `at` taken back
    // Counts the moves in force, from 0 to made.size(). Undo must be offered while it is above 0,
    // redo while it is below the size.
    qsizetype at = 0;
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < steps; ++step) {
        table.time = dice.timeOfDay();
        const int input = inputs(random);
        const qsizetype dealsBefore = table.view.outcomes.size();
        const int wasteBefore = table.game.wastecount;
        // Stays -1 for inputs that are no attempt at a move, so that they are never recorded.
        int move = -1;
        switch (input) {
        case Draw:
            move = 0;
            table.clickStock();
            break;
        case TableDraw:
            move = 0;
            table.clickTable();
            break;
        case PlayFree:
        case ClickAny:
            move = input == PlayFree ? dice.freeCard(table.game) : dice.anyCard();
            table.clickCard(move);
            break;
        case Undo:
            // A refused undo returns false, as when paused or at the deal's start, and must leave
            // the count alone.
            if (table.model.undo())
                --at;
            break;
        case Redo:
            if (table.model.redo())
                ++at;
            break;
        case Tick:
            // Seconds pass only while the view's clock is switched on, so a tick drawn at another
            // time is dropped.
            if (table.view.clockOn)
                table.model.TimerGameTimer();
            break;
        case Pause:
            table.model.gamepause();
            break;
        case TestSwitch:
            table.model.setalwaysright(!table.game.alwaysright);
            break;
        case NewGame:
            table.newGame();
            break;
        }
        // A further outcome means that the deal has ended and another lies on the table. The move
        // that ended it belongs to the old deal and is not recorded.
        if (table.view.outcomes.size() != dealsBefore) {
            made.clear();
            at = 0;
        } else if (move >= 0 && table.game.wastecount != wasteBefore) {
            // A new move drops those taken back: with 3 of 5 moves in force, the list shrinks to
            // three and then grows to four.
            made.resize(at);
            // Only a table card that now lies on the waste was played. A click on a stock card,
            // numbered above tableCardCount, counts as a draw and is recorded as 0; for a move of
            // 0 both branches give 0.
            made << (table.game.cardrec[move].state == stateWaste && move <= tableCardCount ? move
                                                                                            : 0);
            ++at;
        }
        const QString where = u"step %1 input %2: "_s.arg(step).arg(input);
        QVERIFY2(invariantBreach(table.game).isEmpty(),
                 qPrintable(where + invariantBreach(table.game)));
        QCOMPARE(table.view.undoOffered, !table.game.paused && at > 0);
        QCOMPARE(table.view.redoOffered, !table.game.paused && at < made.size());

        // Starts afresh at every step from the same deal number and makes only the first `at`
        // moves. The test switch must be on, because the table may have had it on for some of
        // those moves and off since.
        ModelTable replay;
        replay.view.logging = false;
        replay.model.playDeal(table.game.dealnumber);
        replay.model.setalwaysright(true);
        for (qsizetype n = 0; n < at; ++n)
            make(replay, made[n]);
        QVERIFY2(positionDifference(table.game, replay.game).isEmpty(),
                 qPrintable(where + positionDifference(table.game, replay.game)));
        // The replay is never paused, so during a pause only the game state can be compared.
        if (!table.game.paused) {
            // The score shown also holds earlier deals and the clock's points, which the replay
            // knows nothing of. The text is copied over so that the comparison passes over it.
            replay.view.scoreText = table.view.scoreText;
            QVERIFY2(viewDifference(table.view, replay.view).isEmpty(),
                     qPrintable(where + viewDifference(table.view, replay.view)));
        }
    }
    qInfo("%d steps in %lld ms", steps, clock.elapsed());
}

QTEST_GUILESS_MAIN(TestUndoRules)
#include "tst_undorules.moc"
