#pragma once

#include "play/gameview.h"
#include "play/undohistory.h"
#include "table/gamestate.h"

#include <optional>

// The game: the one game state and every rule step on it, under their given names. It draws
// nothing; it tells its view what changed and asks its questions through the windows.
class TGame {
  public:
    TGame(TGameView &view, TGameQuestions &questions);
    TGame(const TGame &) = delete;
    TGame &operator=(const TGame &) = delete;

    const TGameState &state() const { return game; }
    // The settings are the windows' to change, between rule steps.
    TSettings &settings() { return game; }
    bool clockRunning() const { return clockruns; }
    // Sets a position up as it stands, for tests and tools that start from one; the view is not
    // told, and the next deal or move draws from there. No move before it can be undone.
    void restore(const TGameState &position);

    // Shuffle and deal. Mode 0 asks whether to give up a running deal (when questions are
    // asked), 1 follows the third peak top, -1 follows a change of player.
    void newgame(int mode);
    void randomsort();
    void razdacha();
    void razmetka();
    // Deals the running deal's cards again, or the deal of a given number; the run becomes
    // assisted once the player leaves the running deal for it.
    void replayDeal();
    void playDeal(std::uint32_t number);
    // A hint was taken, or a chosen deal dealt: the run's result no longer enters the winners.
    void markAssisted();

    // A click on card control n (0: the table itself), on the bare table, on the stock image.
    void ImageClick(int n);
    void PanelMainClick();
    void Image2Click();
    void drawFromStock();
    void playCard(int n);
    void finishClick();
    void checkdown(int slot);
    void checkfree(int other, int covered);
    // The test switch: while on, any free card fits on the waste.
    void setalwaysright(bool on);

    // Takes the last move of the running deal back, or makes the move taken back last again;
    // false when there is none, or the game is paused. The first undo makes the run assisted.
    // The clock goes on: what it took stays taken.
    bool undo();
    bool redo();
    bool canUndo() const;
    bool canRedo() const;

    // Score, clock and pause.
    void showscore();
    void gambol(bool on);
    void TimerGameTimer();
    void showtime();
    void gamepause();
    void nopause();

    // A new player (mode 1 offers the leaving player's result first) and the score reset.
    void newgamer(int mode);
    void resetscore();

    // Text n of the language pack in force.
    QString packString(int n) const;

  private:
    // The question about giving up the running deal; false when the player keeps it.
    bool confirmNewGame(int mode);
    void loadallimage();
    void runClock(bool on);
    void reportDealEnd(int mode);
    void moved();
    void showRestored();
    void reportHistory();

    TGameView &view;
    TGameQuestions &questions;
    TGameState game;
    bool clockruns = false;
    TUndoHistory history;
    // The number the next shuffle takes instead of the clock's.
    std::optional<std::uint32_t> chosendeal;
};
