#include "support/play.h"
#include "support/soak.h"

#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using platform::MsgResult;

const SoakMix inputMix{
    {SoakInput::Stock, 18},     {SoakInput::Card, 14},          {SoakInput::FreeCard, 30},
    {SoakInput::Table, 8},      {SoakInput::NewCardsSwitch, 3}, {SoakInput::TestMenu, 3},
    {SoakInput::TestKeys, 2},   {SoakInput::KeyRelease, 2},     {SoakInput::Pause, 4},
    {SoakInput::NewGameYes, 2}, {SoakInput::NewGameNo, 2},      {SoakInput::Tick, 12}};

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

// The game in its window: inputs are clicks, menu items and keys, and what shows is what the
// window's controls show.
class WindowSoak : public SoakLayer {
  public:
    const TGameState &game() const override { return table.game; }
    TSettings &settings() override { return table.settings; }
    void newGame() override { table.newGame(); }
    void seedShuffle(QTime time) override { table.seams.time = time; }
    qsizetype questionsAsked() const override { return table.seams.messages.size(); }

    int apply(SoakInput &input, SoakDice &dice, const ScoreOracle &oracle) override {
        const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
        switch (input) {
        case SoakInput::Stock:
            return clickCard(table.topStockControl(), input);
        case SoakInput::Card:
        case SoakInput::FreeCard:
            return clickCard(input == SoakInput::Card ? dice.anyCard() : dice.freeCard(table.game),
                             input);
        case SoakInput::Table:
            table.clickTable();
            return 0;
        case SoakInput::NewCardsSwitch:
            table.settings.NewCards = !table.game.NewCards;
            return 0;
        case SoakInput::TestMenu:
            child<QAction>(table.form, "N131")->trigger();
            return 0;
        case SoakInput::TestKeys:
            QTest::keyPress(&table.form, Qt::Key_S, all);
            return 0;
        case SoakInput::KeyRelease:
            QTest::keyRelease(&table.form, Qt::Key_S, all);
            return 0;
        case SoakInput::Pause:
            table.togglePause();
            return 0;
        case SoakInput::NewGameYes:
        case SoakInput::NewGameNo:
            table.seams.answers = {input == SoakInput::NewGameYes ? MsgResult::Yes : MsgResult::No};
            table.newGame();
            table.seams.answers.clear();
            return 0;
        case SoakInput::Tick:
            // The timer delivers its tick only while it runs, and by the clock rule it runs
            // from the first deal on, except while paused.
            if (oracle.clockRuns)
                table.form.TimerGameTimer();
            return 0;
        default:
            return 0;
        }
    }

    bool cardShown(int card) const override { return table.form.table().cardimage(card)->isVisible(); }
    bool clockShownRunning() const override {
        return child<QTimer>(table.form, "TimerGame")->isActive();
    }
    QString scorePanel() const override {
        return child<platform::TStatusBar>(table.form, "StatusGameBar")->panelText(2);
    }

    QString cardsBreach() const override {
        // The stock lies face down on its slot, at 250, 250 of the table.
        const TGameState &game = table.game;
        for (int n = tableCardCount + 1; n <= tableCardCount + game.stockcount; ++n) {
            const platform::TImage *card = table.form.table().cardimage(n);
            if (card->pos() != QPoint(250, 250) || game.cardrec[n].faceup ||
                !showsBack(card->picture(), *table.form.table().backpicture()))
                return u"stock card %1 not face down on the stock"_s.arg(n);
        }
        return {};
    }

  private:
    // Clicks where card control n shows, and tells what the click reached: a card control by
    // its number, or the bare table.
    int clickCard(int n, SoakInput &input) {
        const QPoint spot = table.spotOf(table.form.table().cardimage(n));
        const auto *hit = qobject_cast<platform::TImage *>(table.panel->childAt(spot));
        table.clickAt(spot);
        if (hit && hit->tag() > 0)
            return hit->tag();
        input = SoakInput::Table;
        return 0;
    }

    PlayTable table;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

  private slots:
    void everyHandlerKeepsTheGameStateAndTheScoreSound();
};

void TestSoak::everyHandlerKeepsTheGameStateAndTheScoreSound() {
    // 100 000 handler calls in all, in runs long enough for scores and clocks to wander.
    soak([] { return std::make_unique<WindowSoak>(); }, inputMix, 20261215, 100000);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
