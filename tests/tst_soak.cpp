#include "play/moverule.h"
#include "play/scoretext.h"
#include "support/play.h"

#include "platform/picture.h"
#include "platform/statusbar.h"

#include <QAction>
#include <QTimer>
#include <QtTest>
#include <random>

using namespace Qt::StringLiterals;

namespace {

using platform::MsgResult;

enum class Input {
    Stock,
    Card,
    FreeCard,
    Table,
    NewCardsSwitch,
    TestMenu,
    TestKeys,
    KeyRelease,
    Pause,
    NewGameYes,
    NewGameNo,
    Tick
};

// How often each input comes, out of the sum of the weights.
const QList<std::pair<Input, int>> inputMix{
    {Input::Stock, 18},     {Input::Card, 14},          {Input::FreeCard, 30},
    {Input::Table, 8},      {Input::NewCardsSwitch, 3}, {Input::TestMenu, 3},
    {Input::TestKeys, 2},   {Input::KeyRelease, 2},     {Input::Pause, 4},
    {Input::NewGameYes, 2}, {Input::NewGameNo, 2},      {Input::Tick, 12}};

struct Before {
    TGameState game;
    int messages;
};

// One soak run: a fresh window with its own settings, driven by a seeded mix of every input,
// with the state and the score checked after each handler.
class SoakRun {
  public:
    SoakRun(std::mt19937 &random, int run) : random(random), run(run) {
        table.game.Score = pick(3);
        table.game.SaveScore = pick(2) == 1;
        table.game.ShowDialog = pick(2) == 1;
        table.newGame();
    }

    void step(int index) {
        table.seams.time = QTime(0, 0).addMSecs(pick(86400000));
        const Input input = nextInput();
        const Before before{table.game, int(table.seams.messages.size())};
        const int target = apply(input);
        where =
            u"run %1 step %2 input %3 target %4"_s.arg(run).arg(index).arg(int(input)).arg(target);
        checkState();
        checkScore(input, target, before);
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
        const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
        switch (input) {
        case Input::Stock:
            table.clickStock();
            return table.topStockControl();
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
            table.game.NewCards = !table.game.NewCards;
            return 0;
        case Input::TestMenu:
            table.form.N131->trigger();
            return 0;
        case Input::TestKeys:
            QTest::keyPress(&table.form, Qt::Key_S, all);
            return 0;
        case Input::KeyRelease:
            QTest::keyRelease(&table.form, Qt::Key_S, all);
            return 0;
        case Input::Pause:
            table.togglePause();
            return 0;
        case Input::NewGameYes:
        case Input::NewGameNo:
            table.seams.answers = {input == Input::NewGameYes ? MsgResult::Yes : MsgResult::No};
            table.newGame();
            table.seams.answers.clear();
            return 0;
        case Input::Tick:
            if (table.form.TimerGame->isActive())
                table.form.TimerGameTimer();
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
        for (int i = 1; i <= game.wastecount; ++i)
            if (table.form.cardimage[game.waste[i]]->isVisible() != (i == game.wastecount))
                return fail(u"waste entry %1 shown wrongly"_s.arg(i));
        const QString score = table.form.StatusGameBar->panelText(2);
        const QString expected = scoreText(game.Score, game.points).value_or(QString());
        if (score != expected)
            return fail(u"score panel %1, points %2"_s.arg(score).arg(game.points));
    }

    bool dealtAgain(const Before &before) const {
        // Every step seeds the shuffle anew, so a new deal shows in the cards it holds.
        const TGameState &game = table.game;
        const auto number = [](const TCardRec &card) { return card.number; };
        return game.stockcount == stockSize && game.wastecount == 0 &&
               !std::ranges::equal(game.cardrec, before.game.cardrec, {}, number, number);
    }

    // The points a click should have brought, from what the click did to the cards.
    int clickGain(Input input, int target, const Before &before, bool &fresh) {
        const TGameState &was = before.game;
        const TGameState &game = table.game;
        const bool drawing = input == Input::Stock || input == Input::Table ||
                             (target > tableCardCount && was.cardrec[target].state == stateStock);
        if (drawing) {
            fresh = was.stockcount == 1;
            const bool drew = fresh || game.stockcount == was.stockcount - 1;
            if (!drew)
                fail(u"the stock was not drawn from"_s);
            return -5;
        }
        if (target < 1 || target > tableCardCount || was.cardrec[target].state != stateFree ||
            was.stockcount == stockSize)
            return 0;
        const bool legal =
            fitsOnWaste(was.cardrec[target].rank, was.cardrec[was.topcard].rank, was.alwaysright);
        fresh = legal && target <= 3 && was.topsdone == 2;
        const bool played = fresh || game.cardrec[target].state == stateWaste;
        if (played != legal)
            fail(u"card %1 played %2, legal %3"_s.arg(target).arg(played).arg(legal));
        if (!legal)
            return 0;
        return was.chain + (target <= 3 ? 10 * (was.topsdone + 1) : 0);
    }

    void checkScore(Input input, int target, const Before &before) {
        const TGameState &was = before.game;
        const TGameState &game = table.game;
        int gain = 0;
        bool fresh = false;
        const bool click = input == Input::Stock || input == Input::Card ||
                           input == Input::FreeCard || (input == Input::Table && was.NewCards);
        if (click && was.paused) {
            if (game.paused || game.stockcount != was.stockcount)
                fail(u"a click while paused did more than resume"_s);
        } else if (click && input == Input::Table && was.stockcount == 0) {
            fresh = true;
        } else if (click) {
            gain = clickGain(input, target, before, fresh);
        } else if (input == Input::Tick && was.Score != 1 && table.form.TimerGame->isActive()) {
            gain = was.tensec == 9 ? -1 : 0;
        } else if (input == Input::NewGameYes || input == Input::NewGameNo) {
            const bool asked = was.gameon && was.ShowDialog && was.stockcount > 0;
            if (table.seams.messages.size() != before.messages + (asked ? 1 : 0))
                fail(u"the question was asked wrongly"_s);
            fresh = !asked || input == Input::NewGameYes;
            gain = asked && fresh ? -5 * was.stockcount : 0;
        }
        if (fresh != dealtAgain(before))
            fail(u"a new deal %1 expected"_s.arg(fresh ? u"was"_s : u"was not"_s));
        const int expected = fresh && !game.SaveScore ? 0 : was.points + gain;
        if (game.points != expected)
            fail(u"points %1, expected %2"_s.arg(game.points).arg(expected));
    }

    std::mt19937 &random;
    int run;
    PlayTable table;
    QString where;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

  private slots:
    void everyHandlerKeepsTheGameStateAndTheScoreSound();
};

void TestSoak::everyHandlerKeepsTheGameStateAndTheScoreSound() {
    std::mt19937 random(20261215);
    for (int run = 0; run < 30; ++run) {
        SoakRun soak(random, run);
        for (int step = 0; step < 600; ++step) {
            soak.step(step);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
