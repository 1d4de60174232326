/*
 * Drives game layers with weighted random inputs and compares each outcome with ScoreOracle, the
 * state invariants and what the layer shows. soak makes a fresh layer for each run; SoakRun picks
 * its settings, deals, and then for each step copies the state, applies one input and moves the
 * oracle along. The settings, inputs and shuffle times come from one generator in a fixed order,
 * so a seed repeats its soak, and adding or moving a pick changes all that follows.
 */
#include "support/soak.h"

#include "support/table.h"

#include <QtTest>
#include <algorithm>

using namespace Qt::StringLiterals;

// Walks the weights until the roll falls inside one. With weights 5, 3 and 2 a roll of 6 passes
// the first, becomes 1 and lands in the second. The weights must be non-negative and sum to at
// least 1, since pick needs a count above zero; the final return is then not reached.
SoakInput SoakDice::nextInput(const SoakMix &mix) {
    int total = 0;
    for (const auto &entry : mix)
        total += entry.second;
    int roll = pick(total);
    for (const auto &[input, weight] : mix) {
        if (roll < weight)
            return input;
        roll -= weight;
    }
    return SoakInput::Tick;
}

int SoakDice::freeCard(const TGameState &game) {
    QList<int> free;
    for (int n = 1; n <= tableCardCount; ++n)
        if (game.cardrec[n].state == stateFree)
            free << n;
    return free.isEmpty() ? anyCard() : free[pick(int(free.size()))];
}

namespace {

constexpr int stepsPerRun = 2000;

// The state is held by value: layer.game() returns a reference, which would already show the
// input's effects when the checks compare.
struct Before {
    TGameState game;
    qsizetype asked;
};

// One soak run: a fresh layer with its own settings, driven by a seeded mix of inputs, with the
// state, what the layer shows and the score checked after each step.
class SoakRun {
  public:
    SoakRun(SoakLayer &layer, const SoakMix &mix, std::mt19937 &random, int run)
        : layer(layer), mix(mix), dice(random), run(run) {
        // Settings are chosen before the deal so that the first deal already runs under them.
        // Score gets 0, 1 or 2, the modes that ScoreOracle::scorePanel tells apart.
        layer.settings().Score = dice.pick(3);
        layer.settings().SaveScore = dice.pick(2) == 1;
        layer.settings().ShowDialog = dice.pick(2) == 1;
        layer.newGame();
        oracle.deal(layer.game().SaveScore);
    }

    void step(int index) {
        // Seeded before every input, because a draw, a play or a table click can also end in a new
        // deal.
        layer.seedShuffle(dice.timeOfDay());
        SoakInput input = dice.nextInput(mix);
        const Before before{layer.game(), layer.questionsAsked()};
        // apply may turn the input into Table, so the failure text and the checks use the input as
        // it stands afterwards.
        const int target = layer.apply(input, dice, oracle);
        where =
            u"run %1 step %2 input %3 target %4"_s.arg(run).arg(index).arg(int(input)).arg(target);
        // The score check comes first because it brings the oracle up to date; checkState then
        // compares the clock and the score panel with it.
        checkScore(input, target, before);
        if (!QTest::currentTestFailed())
            checkState();
    }

  private:
    // QFAIL returns from this function only. A caller that must stop returns the call itself, as
    // checkState does; checkScore carries on and can report several differences for one step.
    void fail(const QString &what) { QFAIL(qPrintable(where + u": "_s + what)); }

    void checkState() {
        const QString breach = invariantBreach(layer.game());
        if (!breach.isEmpty())
            return fail(breach);
        const TGameState &game = layer.game();
        for (int i = 1; i <= game.wastecount; ++i)
            if (layer.cardShown(game.waste[i]) != (i == game.wastecount))
                return fail(u"waste entry %1 shown wrongly"_s.arg(i));
        if (game.wastecount > 0 && game.topcard != game.waste[game.wastecount])
            return fail(u"top card %1, last waste entry %2"_s.arg(game.topcard)
                            .arg(game.waste[game.wastecount]));
        const QString cards = layer.cardsBreach();
        if (!cards.isEmpty())
            return fail(cards);
        if (layer.clockShownRunning() != oracle.clockRuns)
            return fail(u"the clock runs %1, expected %2"_s.arg(layer.clockShownRunning())
                            .arg(oracle.clockRuns));
        const QString expected = ScoreOracle::scorePanel(game.Score, oracle.points);
        if (layer.scorePanel() != expected)
            return fail(u"score panel %1, expected %2"_s.arg(layer.scorePanel(), expected));
    }

    bool dealtAgain(const TGameState &was) const {
        // Every step seeds the shuffle anew, so a new deal shows in the cards it holds.
        const TGameState &game = layer.game();
        const auto number = [](const TCardRec &card) { return card.number; };
        // A full stock and an empty waste also fit a deal nobody has touched yet, so the card
        // numbers have to differ as well.
        return game.stockcount == stockSize && game.wastecount == 0 &&
               !std::ranges::equal(game.cardrec, was.cardrec, {}, number, number);
    }

    // What a click should have done, by the oracle: drawn, played or nothing. A click draws
    // where it reached the bare table or a stock card; the top stock card is drawn whichever
    // stock card was hit. Returns whether it dealt anew.
    bool oracleClick(SoakInput input, int target, const TGameState &was) {
        const TGameState &game = layer.game();
        const bool drawing = input == SoakInput::Table ||
                             (target > tableCardCount && was.cardrec[target].state == stateStock);
        if (drawing) {
            if (was.stockcount == 0)
                return false;
            // Drawing the last stock card deals anew, so the stock jumps back to full instead of
            // falling by one. The draw is still charged, which matters when the score carries
            // over.
            const bool fresh = was.stockcount == 1;
            if (!fresh && game.stockcount != was.stockcount - 1)
                fail(u"the stock was not drawn from"_s);
            oracle.draw();
            return fresh;
        }
        if (target < 1 || target > tableCardCount || was.cardrec[target].state != stateFree ||
            was.stockcount == stockSize)
            return false;
        const bool legal =
            was.alwaysright ||
            ScoreOracle::neighbours(was.cardrec[target].rank, was.cardrec[was.topcard].rank);
        // A legal play of the third peak top deals anew at once, and the card no longer lies on
        // the waste to prove it was played. It counts as played here, and checkScore then demands
        // the new deal.
        const bool fresh = legal && target <= peakCount && was.topsdone == 2;
        const bool played = fresh || game.cardrec[target].state == stateWaste;
        if (played != legal)
            fail(u"card %1 played %2, legal %3"_s.arg(target).arg(played).arg(legal));
        if (legal)
            oracle.play(target <= peakCount, was.topsdone);
        return fresh;
    }

    void checkScore(SoakInput input, int target, const Before &before) {
        const TGameState &was = before.game;
        const TGameState &game = layer.game();
        bool fresh = false;
        const bool click = input == SoakInput::Stock || input == SoakInput::Card ||
                           input == SoakInput::FreeCard ||
                           (input == SoakInput::Table && was.NewCards);
        if (click && oracle.paused) {
            if (game.paused || game.stockcount != was.stockcount)
                fail(u"a click while paused did more than resume"_s);
            oracle.pause(false);
        } else if (click && input == SoakInput::Table && was.stockcount == 0) {
            fresh = true;
        } else if (click) {
            fresh = oracleClick(input, target, was);
        } else if (input == SoakInput::Tick) {
            oracle.second(was.Score);
        } else if (input == SoakInput::Pause) {
            // The pause items are enabled only while a deal is running.
            if (was.gameon)
                oracle.pause(!oracle.paused);
        } else if (input == SoakInput::NewGameYes || input == SoakInput::NewGameNo) {
            // The question depends on the state before the input. When none is asked, NewGameNo
            // deals just as NewGameYes does.
            const bool question = was.gameon && was.ShowDialog && was.stockcount > 0;
            if (layer.questionsAsked() != before.asked + (question ? 1 : 0))
                fail(u"the question was asked wrongly"_s);
            fresh = !question || input == SoakInput::NewGameYes;
            // Giving up a deal costs 5 points for each card left in the stock: 23 cards cost 115.
            if (question && fresh)
                oracle.points -= 5 * was.stockcount;
        }
        if (fresh != dealtAgain(was))
            fail(u"a new deal %1 expected"_s.arg(fresh ? u"was"_s : u"was not"_s));
        // Comes after all charges, because without SaveScore the new deal wipes the points.
        if (fresh)
            oracle.deal(game.SaveScore);
        if (game.paused != oracle.paused)
            fail(u"paused %1, expected %2"_s.arg(game.paused).arg(oracle.paused));
        if (game.points != oracle.points)
            fail(u"points %1, expected %2"_s.arg(game.points).arg(oracle.points));
        if (game.gametime != oracle.gametime)
            fail(u"game time %1, expected %2"_s.arg(game.gametime).arg(oracle.gametime));
    }

    SoakLayer &layer;
    const SoakMix &mix;
    SoakDice dice;
    int run;
    ScoreOracle oracle;
    QString where;
};

} // namespace

void soak(const std::function<std::unique_ptr<SoakLayer>()> &freshLayer, const SoakMix &mix,
          unsigned seed, int steps) {
    std::mt19937 random(seed);
    for (int run = 0; run * stepsPerRun < steps; ++run) {
        const std::unique_ptr<SoakLayer> layer = freshLayer();
        SoakRun soak(*layer, mix, random, run);
        // The last run takes what remains: 4500 steps make runs of 2000, 2000 and 500.
        for (int step = 0; step < stepsPerRun && run * stepsPerRun + step < steps; ++step) {
            soak.step(step);
            if (QTest::currentTestFailed())
                return;
        }
    }
}
