#pragma once

#include <QString>
#include <cstdint>

// How a deal ended: its number, what it earned and how far the player got.
struct TDealOutcome {
    std::uint32_t number = 0;
    std::int32_t points = 0;
    std::int32_t topsdone = 0;
    std::int32_t longestchain = 0;
    std::int32_t clocktaken = 0; // of the points, taken by the clock
    bool assisted = false;

    // What the moves earned, the clock left out, as a best line counts it.
    std::int32_t cardPoints() const { return points + clocktaken; }
};

// What the game model tells its view, one call per visible effect, in the order the rules make
// them: a view that carries the calls out one by one shows what the player must see, stacking
// order included. Cards are named by their control number 1..52.
class TGameView {
  public:
    virtual ~TGameView() = default;

    // The first deal of a run needs the 52 card controls; they wait on slot 0.
    virtual void cardsCreated() = 0;
    virtual void cardShown(int card, bool shown) = 0;
    // The card now lies on a slot of the table (the model's `place`).
    virtual void cardPlaced(int card, int slot) = 0;
    // The card comes above every other card.
    virtual void cardRaised(int card) = 0;
    virtual void cardCursorChanged(int card, std::int16_t cursor) = 0;
    // The card's face is fetched; it shows when the card lies face up. Its bottom corners are
    // rounded again.
    virtual void cardTurned(int card, bool faceup) = 0;
    // The edge marks of one card in a card state: the bottom corners always, the top ones too
    // for a card off the table (stock or waste).
    virtual void cornersRounded(int card, int state) = 0;
    // Both top corners in the table colour: the card lies alone on the waste.
    virtual void topCornersCleared(int card) = 0;
    // Every card's top corners after the plan of the slot it was dealt to.
    virtual void allCornersRepainted() = 0;
    // The back of the deck in force changes to back `deck`.
    virtual void backChosen(int deck) = 0;
    // The face-down cards show the back, or every card does (the pause).
    virtual void backsShown(bool everyCard) = 0;
    // The stock's place shows the empty ring once the stock is used up, the back otherwise.
    virtual void stockImageShown(bool empty) = 0;
    virtual void timeTextChanged(const QString &text) = 0;
    virtual void scoreTextChanged(const QString &text) = 0;
    // The game clock ticks once a second while it runs (the model's TimerGameTimer).
    virtual void clockRunning(bool on) = 0;
    // A deal is running (pause and score reset become available) or none is.
    virtual void gameOnChanged(bool on) = 0;
    // A new deal is about to be laid out: every card is shown, placed, raised and given its
    // picture before the deal is dealt.
    virtual void dealStarting() {}
    // A new deal lies on the table, ready for its first move.
    virtual void dealDealt() {}
    // The running deal ended: played out, or given up for the next one.
    virtual void dealEnded(const TDealOutcome &) {}
    // The run has just become assisted.
    virtual void assistedMarked() {}
    // A move was taken back or made again: the cards are to be drawn whole as the game state
    // has them now, not as the reports so far left them.
    virtual void positionRestored() = 0;
    // Whether a move can be taken back now, and whether one taken back can be made again.
    virtual void undoAvailable(bool undo, bool redo) = 0;
};

// What the game model asks a person, or asks the windows to do for one.
class TGameQuestions {
  public:
    virtual ~TGameQuestions() = default;

    // A question with Yes and No, Yes the default; true for Yes.
    virtual bool confirm(const QString &text, const QString &caption) = 0;
    // The name of the player who plays from now on.
    virtual QString askPlayerName() = 0;
    // The winners table loads itself, the first time the run asks for the player.
    virtual void preparewinners() = 0;
    // The leaving player's result is offered to the winners table.
    virtual void offerResult() = 0;
};
