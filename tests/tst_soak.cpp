#include "support/oracle.h"
#include "support/play.h"

#include "platform/panel.h"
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

// Whether a control shows the back, judged by a grid of points clear of the corner marks: a
// face differs from a back in most of them, and the soak looks at every stock card each step.
bool showsBack(const QImage &shown, const QImage &back) {
    if (shown.size() != back.size())
        return false;
    for (int y = 8; y < back.height() - 8; y += 7)
        for (int x = 8; x < back.width() - 8; x += 7)
            if (shown.pixel(x, y) != back.pixel(x, y))
                return false;
    return true;
}

struct Before {
    TGameState game;
    int messages;
};

// One soak run: a fresh window with its own settings, driven by a seeded mix of every input,
// with the state and the score checked after each handler.
class SoakRun {
  public:
    SoakRun(std::mt19937 &random, int run) : random(random), run(run) {
        table.settings.Score = pick(3);
        table.settings.SaveScore = pick(2) == 1;
        table.settings.ShowDialog = pick(2) == 1;
        table.newGame();
        model.deal(table.game.SaveScore);
    }

    void step(int index) {
        table.seams.time = QTime(0, 0).addMSecs(pick(86400000));
        Input input = nextInput();
        const Before before{table.game, int(table.seams.messages.size())};
        const int target = apply(input);
        where =
            u"run %1 step %2 input %3 target %4"_s.arg(run).arg(index).arg(int(input)).arg(target);
        checkScore(input, target, before);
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

    // Clicks where card control n shows, and tells what the click reached: a card control by
    // its number, or the bare table.
    int clickCard(int n, Input &input) {
        const QPoint spot = table.spotOf(table.form.cardimage(n));
        const auto *hit = qobject_cast<platform::TImage *>(
            child<platform::TPanel>(table.form, "PanelMain")->childAt(spot));
        table.clickAt(spot);
        if (hit && hit->tag() > 0)
            return hit->tag();
        input = Input::Table;
        return 0;
    }

    int apply(Input &input) {
        const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
        switch (input) {
        case Input::Stock:
            return clickCard(table.topStockControl(), input);
        case Input::Card:
        case Input::FreeCard:
            return clickCard(input == Input::Card ? 1 + pick(cardCount) : freeCard(), input);
        case Input::Table:
            table.clickTable();
            return 0;
        case Input::NewCardsSwitch:
            table.settings.NewCards = !table.game.NewCards;
            return 0;
        case Input::TestMenu:
            child<QAction>(table.form, "N131")->trigger();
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
            // The timer delivers its tick only while it runs, and by the clock rule it runs
            // from the first deal on, except while paused.
            if (model.clockRuns)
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
            if (table.form.cardimage(game.waste[i])->isVisible() != (i == game.wastecount))
                return fail(u"waste entry %1 shown wrongly"_s.arg(i));
        if (game.wastecount > 0 && game.topcard != game.waste[game.wastecount])
            return fail(u"top card %1, last waste entry %2"_s.arg(game.topcard)
                            .arg(game.waste[game.wastecount]));
        // The stock lies face down on its slot, at 250, 250 of the table.
        for (int n = tableCardCount + 1; n <= tableCardCount + game.stockcount; ++n) {
            const platform::TImage *card = table.form.cardimage(n);
            if (card->pos() != QPoint(250, 250) || game.cardrec[n].faceup ||
                !showsBack(card->picture(), *table.form.backpicture()))
                return fail(u"stock card %1 not face down on the stock"_s.arg(n));
        }
        if (child<QTimer>(table.form, "TimerGame")->isActive() != model.clockRuns)
            return fail(u"the clock runs %1, expected %2"_s
                            .arg(child<QTimer>(table.form, "TimerGame")->isActive())
                            .arg(model.clockRuns));
        if (game.gametime != model.gametime)
            return fail(u"game time %1, expected %2"_s.arg(game.gametime).arg(model.gametime));
        const QString score =
            child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2);
        const QString expected = ScoreOracle::scorePanel(game.Score, model.points);
        if (score != expected)
            return fail(u"score panel %1, expected %2"_s.arg(score, expected));
    }

    bool dealtAgain(const Before &before) const {
        // Every step seeds the shuffle anew, so a new deal shows in the cards it holds.
        const TGameState &game = table.game;
        const auto number = [](const TCardRec &card) { return card.number; };
        return game.stockcount == stockSize && game.wastecount == 0 &&
               !std::ranges::equal(game.cardrec, before.game.cardrec, {}, number, number);
    }

    // What a click should have done, by the model: drawn, played or nothing. Returns whether
    // it dealt anew.
    bool modelClick(Input input, int target, const Before &before) {
        const TGameState &was = before.game;
        const TGameState &game = table.game;
        const bool drawing = input == Input::Table ||
                             (target > tableCardCount && was.cardrec[target].state == stateStock);
        if (drawing) {
            const bool fresh = was.stockcount == 1;
            if (!fresh && game.stockcount != was.stockcount - 1)
                fail(u"the stock was not drawn from"_s);
            model.draw();
            return fresh;
        }
        if (target < 1 || target > tableCardCount || was.cardrec[target].state != stateFree ||
            was.stockcount == stockSize)
            return false;
        const bool legal =
            was.alwaysright ||
            ScoreOracle::neighbours(was.cardrec[target].rank, was.cardrec[was.topcard].rank);
        const bool fresh = legal && target <= 3 && was.topsdone == 2;
        const bool played = fresh || game.cardrec[target].state == stateWaste;
        if (played != legal)
            fail(u"card %1 played %2, legal %3"_s.arg(target).arg(played).arg(legal));
        if (legal)
            model.play(target <= 3, was.topsdone);
        return fresh;
    }

    void checkScore(Input input, int target, const Before &before) {
        const TGameState &was = before.game;
        const TGameState &game = table.game;
        bool fresh = false;
        const bool click = input == Input::Stock || input == Input::Card ||
                           input == Input::FreeCard || (input == Input::Table && was.NewCards);
        if (click && model.paused) {
            if (game.paused || game.stockcount != was.stockcount)
                fail(u"a click while paused did more than resume"_s);
            model.pause(false);
        } else if (click && input == Input::Table && was.stockcount == 0) {
            fresh = true;
        } else if (click) {
            fresh = modelClick(input, target, before);
        } else if (input == Input::Tick) {
            model.second(was.Score);
        } else if (input == Input::Pause) {
            // The pause items are enabled only while a deal is running.
            if (was.gameon)
                model.pause(!model.paused);
        } else if (input == Input::NewGameYes || input == Input::NewGameNo) {
            const bool asked = was.gameon && was.ShowDialog && was.stockcount > 0;
            if (table.seams.messages.size() != before.messages + (asked ? 1 : 0))
                fail(u"the question was asked wrongly"_s);
            fresh = !asked || input == Input::NewGameYes;
            if (asked && fresh)
                model.points -= 5 * was.stockcount;
        }
        if (fresh != dealtAgain(before))
            fail(u"a new deal %1 expected"_s.arg(fresh ? u"was"_s : u"was not"_s));
        if (fresh)
            model.deal(game.SaveScore);
        if (game.paused != model.paused)
            fail(u"paused %1, expected %2"_s.arg(game.paused).arg(model.paused));
        if (game.points != model.points)
            fail(u"points %1, expected %2"_s.arg(game.points).arg(model.points));
        if (game.gametime != model.gametime)
            fail(u"game time %1, expected %2"_s.arg(game.gametime).arg(model.gametime));
        if (QTest::currentTestFailed())
            return;
        // The panel shows the model's score after the handler, whatever it did.
        const QString expected = ScoreOracle::scorePanel(game.Score, model.points);
        if (child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2) != expected)
            fail(u"score panel %1, expected %2"_s.arg(
                child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2), expected));
    }

    std::mt19937 &random;
    int run;
    PlayTable table;
    ScoreOracle model;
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
    // 100 000 handler calls in all, in runs long enough for scores and clocks to wander.
    for (int run = 0; run < 50; ++run) {
        SoakRun soak(random, run);
        for (int step = 0; step < 2000; ++step) {
            soak.step(step);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
