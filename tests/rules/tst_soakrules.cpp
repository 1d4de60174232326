#include "support/oracle.h"
#include "support/table.h"

#include <QElapsedTimer>
#include <QtTest>
#include <random>

using namespace Qt::StringLiterals;

namespace {

enum class Input {
    Stock,
    Card,
    FreeCard,
    Table,
    NewCardsSwitch,
    TestOn,
    TestOff,
    Pause,
    NewGameYes,
    NewGameNo,
    Tick
};

// How often each input comes, out of the sum of the weights.
const QList<std::pair<Input, int>> inputMix{
    {Input::Stock, 18},         {Input::Card, 14},     {Input::FreeCard, 30}, {Input::Table, 8},
    {Input::NewCardsSwitch, 3}, {Input::TestOn, 3},    {Input::TestOff, 3},   {Input::Pause, 4},
    {Input::NewGameYes, 2},     {Input::NewGameNo, 2}, {Input::Tick, 12}};

// The soak's size: model steps in all, from BRENMOOR_SOAK_STEPS (CI runs the default).
int soakSteps() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("BRENMOOR_SOAK_STEPS", &ok);
    return ok && steps > 0 ? steps : 40000;
}

constexpr int stepsPerRun = 2000;

// One soak run: a fresh game with its own settings, driven by a seeded mix of every input, with
// the state, what the view was told and the score checked after each step.
class SoakRun {
  public:
    SoakRun(std::mt19937 &random, int run) : random(random), run(run) {
        table.view.logging = false;
        table.settings.Score = pick(3);
        table.settings.SaveScore = pick(2) == 1;
        table.settings.ShowDialog = pick(2) == 1;
        table.newGame();
        oracle.deal(table.game.SaveScore);
    }

    void step(int index) {
        table.time = QTime(0, 0).addMSecs(pick(86400000));
        const Input input = nextInput();
        const TGameState before = table.game;
        const qsizetype asked = table.questions.asked.size();
        const int target = apply(input);
        where =
            u"run %1 step %2 input %3 target %4"_s.arg(run).arg(index).arg(int(input)).arg(target);
        checkScore(input, target, before, asked);
        if (!QTest::currentTestFailed())
            checkState();
    }

  private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    Input nextInput() {
        int total = 0;
        for (const auto &entry : inputMix)
            total += entry.second;
        int roll = pick(total);
        for (const auto &[input, weight] : inputMix) {
            if (roll < weight)
                return input;
            roll -= weight;
        }
        return Input::Tick;
    }

    int freeCard() {
        QList<int> free;
        for (int n = 1; n <= tableCardCount; ++n)
            if (table.game.cardrec[n].state == stateFree)
                free << n;
        return free.isEmpty() ? 1 + pick(cardCount) : free[pick(int(free.size()))];
    }

    int apply(Input input) {
        switch (input) {
        case Input::Stock: {
            const int top = table.topStockControl();
            table.clickStock();
            return top;
        }
        case Input::Card:
        case Input::FreeCard: {
            const int n = input == Input::Card ? 1 + pick(cardCount) : freeCard();
            table.clickCard(n);
            return n;
        }
        case Input::Table:
            table.clickTable();
            return 0;
        case Input::NewCardsSwitch:
            table.settings.NewCards = !table.settings.NewCards;
            return 0;
        case Input::TestOn:
        case Input::TestOff:
            table.model.setalwaysright(input == Input::TestOn);
            return 0;
        case Input::Pause:
            // The pause items are enabled only while a deal is running.
            if (table.view.gameOn)
                table.model.gamepause();
            return 0;
        case Input::NewGameYes:
        case Input::NewGameNo:
            table.questions.answers = {input == Input::NewGameYes};
            table.newGame();
            table.questions.answers.clear();
            return 0;
        case Input::Tick:
            // The timer delivers its tick only while the view runs it.
            if (table.view.clockOn)
                table.model.TimerGameTimer();
            return 0;
        }
        return 0;
    }

    void fail(const QString &what) { QFAIL(qPrintable(where + u": "_s + what)); }

    void checkState() {
        const QString breach = invariantBreach(table.game);
        if (!breach.isEmpty())
            return fail(breach);
        const TGameState &game = table.game;
        const RecordingView &view = table.view;
        for (int i = 1; i <= game.wastecount; ++i)
            if (view.cards[game.waste[i]].shown != (i == game.wastecount))
                return fail(u"waste entry %1 shown wrongly"_s.arg(i));
        if (game.wastecount > 0 &&
            (game.topcard != game.waste[game.wastecount] || view.topAt(wasteSlot) != game.topcard))
            return fail(u"top card %1, last waste entry %2, shown on top %3"_s.arg(game.topcard)
                            .arg(game.waste[game.wastecount])
                            .arg(view.topAt(wasteSlot)));
        for (int n = 1; n <= cardCount; ++n) {
            const ShownCard &card = view.cards[n];
            const bool stock = n > tableCardCount && n <= tableCardCount + game.stockcount;
            if (stock && (card.slot != stockSlot || card.face))
                return fail(u"stock card %1 not face down on the stock"_s.arg(n));
            // The pause shows every back; a deal dealt during it shows its faces again.
            if (card.face && !game.cardrec[n].faceup)
                return fail(u"face-down card %1 shows its face"_s.arg(n));
            if (!game.paused && !card.face && game.cardrec[n].faceup)
                return fail(u"face-up card %1 shows the back"_s.arg(n));
        }
        if (view.clockOn != oracle.clockRuns)
            return fail(
                u"the clock runs %1, expected %2"_s.arg(view.clockOn).arg(oracle.clockRuns));
        const QString expected = ScoreOracle::scorePanel(game.Score, oracle.points);
        if (view.scoreText != expected)
            return fail(u"score panel %1, expected %2"_s.arg(view.scoreText, expected));
    }

    bool dealtAgain(const TGameState &before) const {
        // Every step seeds the shuffle anew, so a new deal shows in the cards it holds.
        const TGameState &game = table.game;
        const auto number = [](const TCardRec &card) { return card.number; };
        return game.stockcount == stockSize && game.wastecount == 0 &&
               !std::ranges::equal(game.cardrec, before.cardrec, {}, number, number);
    }

    // What a click should have done, by the oracle: drawn, played or nothing. Returns whether
    // it dealt anew.
    bool oracleClick(Input input, int target, const TGameState &was) {
        const TGameState &game = table.game;
        const bool drawing = input == Input::Table || input == Input::Stock ||
                             (target > tableCardCount && was.cardrec[target].state == stateStock);
        if (drawing) {
            if (was.stockcount == 0)
                return false;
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
        const bool fresh = legal && target <= peakCount && was.topsdone == 2;
        const bool played = fresh || game.cardrec[target].state == stateWaste;
        if (played != legal)
            fail(u"card %1 played %2, legal %3"_s.arg(target).arg(played).arg(legal));
        if (legal)
            oracle.play(target <= peakCount, was.topsdone);
        return fresh;
    }

    void checkScore(Input input, int target, const TGameState &was, qsizetype asked) {
        const TGameState &game = table.game;
        bool fresh = false;
        const bool click = input == Input::Stock || input == Input::Card ||
                           input == Input::FreeCard || (input == Input::Table && was.NewCards);
        if (click && oracle.paused) {
            if (game.paused || game.stockcount != was.stockcount)
                fail(u"a click while paused did more than resume"_s);
            oracle.pause(false);
        } else if (click && input == Input::Table && was.stockcount == 0) {
            fresh = true;
        } else if (click) {
            fresh = oracleClick(input, target, was);
        } else if (input == Input::Tick) {
            oracle.second(was.Score);
        } else if (input == Input::Pause) {
            if (was.gameon)
                oracle.pause(!oracle.paused);
        } else if (input == Input::NewGameYes || input == Input::NewGameNo) {
            const bool question = was.gameon && was.ShowDialog && was.stockcount > 0;
            if (table.questions.asked.size() != asked + (question ? 1 : 0))
                fail(u"the question was asked wrongly"_s);
            fresh = !question || input == Input::NewGameYes;
            if (question && fresh)
                oracle.points -= 5 * was.stockcount;
        }
        if (fresh != dealtAgain(was))
            fail(u"a new deal %1 expected"_s.arg(fresh ? u"was"_s : u"was not"_s));
        if (fresh)
            oracle.deal(game.SaveScore);
        if (game.paused != oracle.paused)
            fail(u"paused %1, expected %2"_s.arg(game.paused).arg(oracle.paused));
        if (game.points != oracle.points)
            fail(u"points %1, expected %2"_s.arg(game.points).arg(oracle.points));
        if (game.gametime != oracle.gametime)
            fail(u"game time %1, expected %2"_s.arg(game.gametime).arg(oracle.gametime));
    }

    std::mt19937 &random;
    int run;
    ModelTable table;
    ScoreOracle oracle;
    QString where;
};

} // namespace

class TestSoakRules : public QObject {
    Q_OBJECT

  private slots:
    void everyStepKeepsTheStateTheViewAndTheScoreSound();
};

void TestSoakRules::everyStepKeepsTheStateTheViewAndTheScoreSound() {
    std::mt19937 random(20261216);
    const int steps = soakSteps();
    QElapsedTimer clock;
    clock.start();
    for (int run = 0; run * stepsPerRun < steps; ++run) {
        SoakRun soak(random, run);
        for (int step = 0; step < stepsPerRun && run * stepsPerRun + step < steps; ++step) {
            soak.step(step);
            if (QTest::currentTestFailed())
                return;
        }
    }
    qInfo("%d model steps in %lld ms", steps, clock.elapsed());
}

QTEST_GUILESS_MAIN(TestSoakRules)
#include "tst_soakrules.moc"
