#pragma once

#include "play/game.h"
#include "support/oracle.h"

#include <QList>
#include <QString>
#include <QTime>
#include <functional>
#include <memory>
#include <random>
#include <utility>

// Every input a soak can give; a soak draws from the ones its layer offers.
enum class SoakInput {
    Stock,
    Card,
    FreeCard,
    Table,
    NewCardsSwitch,
    TestOn,
    TestOff,
    TestMenu,
    TestKeys,
    KeyRelease,
    Pause,
    NewGameYes,
    NewGameNo,
    Tick
};

// How often each input comes, out of the sum of the weights.
using SoakMix = QList<std::pair<SoakInput, int>>;

// The seeded dice that choose a soak's settings, inputs and targets.
class SoakDice {
  public:
    explicit SoakDice(std::mt19937 &random) : random(random) {}

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    SoakInput nextInput(const SoakMix &mix);
    QTime timeOfDay() { return QTime(0, 0).addMSecs(pick(24 * 3600 * 1000)); }
    int anyCard() { return 1 + pick(cardCount); }
    // A free table card, or any card when none is free.
    int freeCard(const TGameState &game);

  private:
    std::mt19937 &random;
};

// The layer a soak drives the game through: how each input reaches it and what it shows.
class SoakLayer {
  public:
    virtual ~SoakLayer() = default;

    virtual const TGameState &game() const = 0;
    virtual TSettings &settings() = 0;
    virtual void newGame() = 0;
    // The time of day the next shuffle is seeded from.
    virtual void seedShuffle(QTime time) = 0;
    // Gives one input and returns the card control a click reached, 0 for none. A click that
    // reached the bare table turns `input` into Table.
    virtual int apply(SoakInput &input, SoakDice &dice, const ScoreOracle &oracle) = 0;
    // How many questions the game has asked the player so far.
    virtual qsizetype questionsAsked() const = 0;

    virtual bool cardShown(int card) const = 0;
    virtual bool clockShownRunning() const = 0;
    virtual QString scorePanel() const = 0;
    // Empty when the cards show as the state has them beyond what every layer checks; else what
    // differs.
    virtual QString cardsBreach() const = 0;
};

// Runs `steps` inputs drawn from `mix` with the dice seeded from `seed`, in runs of a fresh layer
// each with settings of its own, and checks the state, what the layer shows and the score against
// the oracle after every input. Stops at the first failure.
void soak(const std::function<std::unique_ptr<SoakLayer>()> &freshLayer, const SoakMix &mix,
          unsigned seed, int steps);
