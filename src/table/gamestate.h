#pragma once

#include "table/cards.h"

#include <QString>
#include <array>
#include <cstdint>

// Where a card is: in the stock, on the waste, on the table covered and face down, or on the
// table free and face up.
enum CardState : std::int32_t { stateStock = 0, stateWaste = 1, stateCovered = 2, stateFree = 3 };

struct TCardRec {
    std::uint8_t suit = 0;
    std::uint8_t rank = 0;
    std::int32_t number = 0;
    CardState state = stateStock;
    bool faceup = false;
};

struct TPlace {
    std::int32_t left = 0;
    std::int32_t top = 0;
};

// What the windows decide: the settings in force, named after their stored values, and the flags
// of the run that only the windows touch. The rules read them and never change them.
struct TSettings {
    std::int32_t Score = 0;
    std::int32_t Cards = 0;
    std::int32_t Deck = 0;
    bool Time = false;
    bool Cursor = false;
    bool SaveScore = false;
    bool NewCards = false;
    bool ShowPopUp = false;
    bool ShowDialog = false;
    std::uint8_t Language = 0;
    std::uint8_t FrstHlp = 0;

    // The cursor that playable cards show: the hand while `Cursor` is on, else the arrow (0).
    std::int16_t cardcursor = 0;
    bool iniloaded = false;
    bool uninstalled = false;
};

// Everything the running game knows: the deal, the score, the clock, the flags of the run and
// the settings in force. The game model owns the one instance.
struct TGameState : TSettings {
    // Element 0 belongs to no control and stays all zero: a click that comes from the table
    // itself (tag 0) reads it as a card in the stock.
    std::array<TCardRec, cardCount + 1> cardrec{};
    std::array<TPlace, cardCount + 1> place{};

    std::uint8_t stockcount = 0;
    std::array<std::uint8_t, cardCount + 1> waste{}; // entries 1..wastecount
    std::uint8_t wastecount = 0;
    std::int32_t topcard = 0;

    std::int32_t topsdone = 0;
    std::int32_t points = 0;
    std::int32_t chain = 0;
    std::int32_t gametime = 0;
    std::int32_t tensec = 0;

    // The number of the running deal: the seed its shuffle came from.
    std::uint32_t dealnumber = 0;
    // The points when the deal was dealt, the longest chain it has seen and the points the clock
    // has taken during it: what the deal itself earned is told apart from the run's score, and
    // what its cards earned from what its time cost.
    std::int32_t dealpoints = 0;
    std::int32_t dealchain = 0;
    std::int32_t dealclock = 0;
    // A hint was taken or a chosen deal was played in this run: its result stays out of the
    // winners table.
    bool assisted = false;

    bool gameon = false;
    bool paused = false;
    bool fielddraw = false;
    bool alwaysright = false;
    bool cardscreated = false;
    bool gamerasked = false;

    QString gamer;
    QString msgtext;
    QString msgcaption;
};

// The scoring modes of the setting `Score`: casino shows "$ " and the points and runs the clock;
// standard shows the points and stops the clock; the third shows no score at all.
enum ScoreMode : std::int32_t { scoreCasino = 0, scoreStandard = 1, scoreHidden = 2 };

// A stock card turned costs as much as each card left in a stock that is given up.
constexpr int drawCost = 5;
// The n-th peak top of a deal brings n times this much on top of its place in the chain.
constexpr int peakBonusStep = 10;

// The hand cursor registered at start-up, shown over playable cards while `Cursor` is on.
constexpr std::int16_t handCursor = 7001;
