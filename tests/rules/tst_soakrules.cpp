/*
 * Plays random inputs on the bare game model and checks after them that the state, the view and
 * the score still agree. ModelSoak turns each input it is handed into a call on its ModelTable and
 * answers questions about what the recording view was told, so that shown and held state can be
 * compared. The test passes soak() a factory for such layers, the input mix, a fixed seed and the
 * step count. It needs no window and runs without a GUI application.
 */
#include "support/soak.h"
#include "support/table.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const SoakMix inputMix{
    {SoakInput::Stock, 18},    {SoakInput::Card, 14},          {SoakInput::FreeCard, 30},
    {SoakInput::Table, 8},     {SoakInput::NewCardsSwitch, 3}, {SoakInput::TestOn, 3},
    {SoakInput::TestOff, 3},   {SoakInput::Pause, 4},          {SoakInput::NewGameYes, 2},
    {SoakInput::NewGameNo, 2}, {SoakInput::Tick, 12}};

// The soak's size: model steps in all, from BRENMOOR_SOAK_STEPS (CI runs the default).
int soakSteps() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("BRENMOOR_SOAK_STEPS", &ok);
    // Text that is no number, as well as zero or a negative value, falls back to 40000, so a
    // mistyped variable can't shrink the soak to no steps at all: "abc" clears ok, and "-5" fails
    // the test for more than 0.
    return ok && steps > 0 ? steps : 40000;
}

// The game with no window: inputs are model calls, and what shows is what the view was told.
class ModelSoak : public SoakLayer {
  public:
    ModelSoak() { table.view.logging = false; }

    const TGameState &game() const override { return table.game; }
    TSettings &settings() override { return table.settings; }
    void newGame() override { table.newGame(); }
    void seedShuffle(QTime time) override { table.time = time; }
    qsizetype questionsAsked() const override { return table.questions.asked.size(); }

    // Returns the card number the input was aimed at, or 0 when it was aimed at no card. The input
    // is left as it was drawn, and the score oracle is not needed here.
    int apply(SoakInput &input, SoakDice &dice, const ScoreOracle &) override {
        switch (input) {
        case SoakInput::Stock: {
            // Read before the click, since the click may change which control is on top and the
            // caller is to learn which one was hit.
            const int top = table.topStockControl();
            table.clickStock();
            return top;
        }
        case SoakInput::Card:
        case SoakInput::FreeCard: {
            // Only the FreeCard draw looks at the current game; the Card draw ignores it, so
            // clicks that the position may not allow are tried too.
            const int n = input == SoakInput::Card ? dice.anyCard() : dice.freeCard(table.game);
            table.clickCard(n);
            return n;
        }
        case SoakInput::Table:
            table.clickTable();
            return 0;
        case SoakInput::NewCardsSwitch:
            table.settings.NewCards = !table.settings.NewCards;
            return 0;
        case SoakInput::TestOn:
        case SoakInput::TestOff:
            table.model.setalwaysright(input == SoakInput::TestOn);
            return 0;
        case SoakInput::Pause:
            // The pause items are enabled only while a deal is running.
            if (table.view.gameOn)
                table.model.gamepause();
            return 0;
        case SoakInput::NewGameYes:
        case SoakInput::NewGameNo:
            table.questions.answers = {input == SoakInput::NewGameYes};
            table.newGame();
            // An answer that no question took must not stay in the queue, or it would answer a
            // later question.
            table.questions.answers.clear();
            return 0;
        case SoakInput::Tick:
            // The timer delivers its tick only while the view runs it.
            if (table.view.clockOn)
                table.model.TimerGameTimer();
            return 0;
        default:
            return 0;
        }
    }

    bool cardShown(int card) const override { return table.view.cards[card].shown; }
    bool clockShownRunning() const override { return table.view.clockOn; }
    QString scorePanel() const override { return table.view.scoreText; }

    // Describes the first disagreement between view and game, or returns an empty string when
    // there is none. An empty waste has no top card to compare.
    QString cardsBreach() const override {
        const TGameState &game = table.game;
        const RecordingView &view = table.view;
        if (game.wastecount > 0 && view.topAt(wasteSlot) != game.topcard)
            return u"top card %1, shown on top %2"_s.arg(game.topcard).arg(view.topAt(wasteSlot));
        for (int n = 1; n <= cardCount; ++n) {
            const ShownCard &card = view.cards[n];
            // With 5 cards in the stock, controls tableCardCount + 1 to tableCardCount + 5 must
            // lie there face down; higher numbers are not held to this.
            const bool stock = n > tableCardCount && n <= tableCardCount + game.stockcount;
            if (stock && (card.slot != stockSlot || card.face))
                return u"stock card %1 not face down on the stock"_s.arg(n);
            // The pause shows every back; a deal dealt during it shows its faces again.
            if (card.face && !game.cardrec[n].faceup)
                return u"face-down card %1 shows its face"_s.arg(n);
            if (!game.paused && !card.face && game.cardrec[n].faceup)
                return u"face-up card %1 shows the back"_s.arg(n);
        }
        return {};
    }

  private:
    ModelTable table;
};

} // namespace

class TestSoakRules : public QObject {
    Q_OBJECT

  private slots:
    void everyStepKeepsTheStateTheViewAndTheScoreSound();
};

void TestSoakRules::everyStepKeepsTheStateTheViewAndTheScoreSound() {
    const int steps = soakSteps();
    QElapsedTimer clock;
    clock.start();
    soak([] { return std::make_unique<ModelSoak>(); }, inputMix, 20261216, steps);
    // The timing is reported only for a run in which no check failed.
    if (!QTest::currentTestFailed())
        qInfo("%d model steps in %lld ms", steps, clock.elapsed());
}

QTEST_GUILESS_MAIN(TestSoakRules)
#include "tst_soakrules.moc"
