#pragma once

#include "play/game.h"
#include "support/inputs.h"
#include "table/shuffle.h"

#include "platform/core/timeofday.h"

#include <QList>
#include <QStringList>
#include <QTime>
#include <array>
#include <functional>

// What a card control would show after the model's reports.
struct ShownCard {
    int slot = 0;
    bool shown = false;
    bool face = false; // the face, else the back
    std::int16_t cursor = 0;
};

// A view that keeps what the model reported, as a window would show it: each card control's
// slot, visibility, face or back, cursor and place in the stacking order, the two status panels,
// the clock, the stock's image and the menus' state. With `logging` on it also writes down every
// report in order, one line each.
class RecordingView : public TGameView {
  public:
    std::array<ShownCard, cardCount + 1> cards{};
    QList<int> stacking; // the card controls from the bottom up
    QString timeText;
    QString scoreText;
    bool clockOn = false;
    bool gameOn = false;
    bool stockEmpty = false;
    int deck = 0;
    bool logging = true;
    QStringList log;
    // The state the view reads, as a window reads its model's (which cards lie face up).
    const TGameState *game = nullptr;

    // The topmost shown card on a slot, 0 for none.
    int topAt(int slot) const;

    void cardsCreated() override;
    void cardShown(int card, bool shown) override;
    void cardPlaced(int card, int slot) override;
    void cardRaised(int card) override;
    void cardCursorChanged(int card, std::int16_t cursor) override;
    void cardTurned(int card, bool faceup) override;
    void cornersRounded(int card, int state) override;
    void topCornersCleared(int card) override;
    void allCornersRepainted() override;
    void backChosen(int deck) override;
    void backsShown(bool everyCard) override;
    void stockImageShown(bool empty) override;
    void timeTextChanged(const QString &text) override;
    void scoreTextChanged(const QString &text) override;
    void clockRunning(bool on) override;
    void gameOnChanged(bool on) override;

    // Draws every card whole from the state, as a window does after a move is taken back: the
    // cards off the waste in the order they were dealt, the waste above them in its order.
    void positionRestored() override;
    int restorations = 0;
    bool undoOffered = false;
    bool redoOffered = false;
    void undoAvailable(bool undo, bool redo) override {
        undoOffered = undo;
        redoOffered = redo;
    }

    // The ends of deals, in order, and how often the run was marked assisted.
    QList<TDealOutcome> outcomes;
    int assistedMarks = 0;
    void dealEnded(const TDealOutcome &outcome) override { outcomes << outcome; }
    void assistedMarked() override { ++assistedMarks; }
};

// Answers the model's questions from a queue (Yes when it is empty) and records what was asked.
class ScriptedQuestions : public TGameQuestions {
  public:
    QList<bool> answers;
    QStringList asked; // text and caption, joined by " | "
    QString name = QStringLiteral("Tester");
    int namesAsked = 0;
    int winnersPrepared = 0;
    int resultsOffered = 0;

    bool confirm(const QString &text, const QString &caption) override;
    QString askPlayerName() override;
    void preparewinners() override;
    void offerResult() override;
};

// The settings a play test starts from: casino mode, questions asked, the score carried over,
// table clicks drawing, the hand cursor, back 1 and the English pack.
void setPlaySettings(TSettings &settings);

// A game with no window, with the settings a play test starts from. The shuffle is seeded from
// `time`, which a test may change between deals. Inputs are the model's own handlers.
class ModelTable : public TableInputs {
  public:
    explicit ModelTable(QTime seedTime = QTime(12, 0));
    ~ModelTable() override;
    ModelTable(const ModelTable &) = delete;
    ModelTable &operator=(const ModelTable &) = delete;

    QTime time;
    RecordingView view;
    ScriptedQuestions questions;
    TGame model;
    const TGameState &game;
    TSettings &settings;

    const TGameState &gameState() const override { return game; }
    TSettings &gameSettings() override { return settings; }
    void newGame() override { model.newgame(0); }
    void clickCard(int n) override { model.ImageClick(n); }
    void clickStock() override { model.ImageClick(topStockControl()); }
    void clickTable() override { model.PanelMainClick(); }
    void clickStockImage() override { model.Image2Click(); }
    void switchTestModeOn() override { model.setalwaysright(true); }
    void togglePause() override { model.gamepause(); }
    int topStockControl() const { return tableCardCount + game.stockcount; }

  private:
    decltype(platform::timeOfDay) savedTime;
};

// The first time of day, counted in milliseconds from midnight, whose shuffle satisfies `wanted`
// (which sees the card number of each control, element n - 1 for control n).
QTime findDeal(const std::function<bool(const DealNumbers &)> &wanted);

inline int rankOfControl(const DealNumbers &deal, int control) {
    return rankOfNumber(deal[control - 1]);
}

// The card numbers of controls 1 to 52, which tell one deal from another.
QList<int> dealtNumbers(const TGameState &game);

// Empty when the six invariants of the game state hold; otherwise which one broke and where.
QString invariantBreach(const TGameState &game);
