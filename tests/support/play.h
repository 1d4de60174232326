#pragma once

#include "app/program.h"
#include "platform/widgets/panel.h"
#include "play/dealsolver.h"
#include "support/controls.h"
#include "support/seams.h"
#include "support/steppedexecutor.h"
#include "support/table.h"
#include "table/shuffle.h"

#include <QPoint>
#include <QTime>
#include <functional>
#include <memory>

// A fresh run with its main window shown and the settings a play test starts from: casino
// mode, questions asked, the score carried over, table clicks drawing, the hand cursor, back 1
// and the English pack. A test changes `settings` after construction as it needs.
class PlayTable : public TableInputs {
  public:
    explicit PlayTable(QTime seedTime = QTime(12, 0));
    ~PlayTable() override;

    SeamFixture seams;
    // The running deal's searches and hints, which run when the test steps them.
    SteppedSeam searches{searchExecutor};
    std::unique_ptr<TProgram> program;
    TForm1 &form;
    const TGameState &game;
    TSettings &settings;
    platform::TPanel *const panel; // the table, PanelMain

    // Sets a position up through the model, as a test needs it (a score, a player's name).
    void alter(const std::function<void(TGameState &)> &change);

    // The player's inputs, through the real controls and menu items. Clicks land at a point of
    // the table, on the control a player's click there would reach.
    const TGameState &gameState() const override { return game; }
    TSettings &gameSettings() override { return settings; }
    void newGame() override;          // the New game menu item
    void clickAt(QPoint onTable);     // a left click at a point of the table panel
    void clickCard(int n) override;   // a click where card control n shows
    void clickStock() override;       // a click on the top stock card
    void clickTable() override;       // a click on a bare spot of the table panel
    void clickStockImage() override;  // a click where the stock image under the stock shows
    void switchTestModeOn() override; // the test menu item, checked
    void togglePause() override;      // the Pause menu item
    // A player's inputs, keys and clicks: "D Right Right Enter" types keys, "Enter~" is a press
    // that the key's auto-repeat makes, "D*23" repeats an input; "P", "U" and "R" are the Pause,
    // Undo and Redo menu items, "S" a click on the stock and a number a click on the card
    // control of that number.
    void enter(const QString &inputs);

    int topStockControl() const { return tableCardCount + game.stockcount; }
    // Where on the table a player aims to hit a control.
    QPoint spotOf(const QWidget *control) const;
};

// Card control n of the main window as a player's click reaches it, to act on it directly.
platform::TImage *cardControl(TForm1 &form, int n);

// True when every pixel of `shown` but the twelve corner pixels equals `picture`.
bool showsPicture(const QImage &shown, const QImage &picture);
