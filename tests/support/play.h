#pragma once

#include "app/program.h"
#include "support/seams.h"
#include "table/shuffle.h"

#include <QPoint>
#include <QTime>
#include <functional>
#include <memory>

// A fresh run with its main window shown and the settings a play test starts from: casino
// mode, questions asked, the score carried over, table clicks drawing, the hand cursor, back 1
// and the English pack. A test changes `game`'s settings after construction as it needs.
class PlayTable {
  public:
    explicit PlayTable(QTime seedTime = QTime(12, 0));
    ~PlayTable();

    SeamFixture seams;
    std::unique_ptr<TProgram> program;
    TForm1 &form;
    TGameState &game;

    // The player's inputs, through the real controls and menu items. Clicks land at a point of
    // the table, on the control a player's click there would reach.
    void newGame();               // the New game menu item
    void clickAt(QPoint onTable); // a left click at a point of the table panel
    void clickCard(int n);        // a click where card control n shows
    void clickStock();            // a click on the top stock card
    void clickTable();            // a click on a bare spot of the table panel
    void clickStockImage();       // a click where the stock image under the stock shows
    void switchTestModeOn();      // the test menu item, checked
    void togglePause();           // the Pause menu item

    int topStockControl() const { return tableCardCount + game.stockcount; }
    // Where on the table a player aims to hit a control.
    QPoint spotOf(const QWidget *control) const;
};

// The first time of day, counted in milliseconds from midnight, whose shuffle satisfies `wanted`
// (which sees the card number of each control, element n - 1 for control n).
QTime findDeal(const std::function<bool(const DealNumbers &)> &wanted);

inline int rankOfControl(const DealNumbers &deal, int control) {
    return rankOfNumber(deal[control - 1]);
}

// Empty when the six invariants of the game state hold; otherwise which one broke and where.
QString invariantBreach(const TGameState &game);

// True when every pixel of `shown` but the twelve corner pixels equals `picture`.
bool showsPicture(const QImage &shown, const QImage &picture);
