#pragma once

#include "support/inputs.h"

#include <QList>
#include <QTime>
#include <functional>

// The move rules' cases that hold whichever way the inputs reach the game. Each check returns
// at its first failure, so a caller stops when QTest::currentTestFailed() says so.

// The first deal whose first stock card (control 52) and table card `control` have ranks that
// satisfy `wanted`.
QTime findDealByRanks(int control, const std::function<bool(int drawnRank, int cardRank)> &wanted);

// Starts a deal with the test switch on and draws `draws` stock cards.
void startInTestMode(TableInputs &table, int draws);

// Rows: the rank of the drawn card, the rank of free card 23 and whether 23 goes onto it.
void addRankFitRows();
// The deal for the current row: the drawn card and card 23 have the row's ranks.
QTime dealForTheRankFitRow();
// Draws once and clicks card 23, in the deal for the row.
void playCard23OnTheFirstDraw(TableInputs &table, bool played);

void clickingEveryBottomCardBeforeTheFirstDrawPlaysNone(TableInputs &table);

// Stock cards 23 to 1 lie in the stock, card 52 alone on the waste.
void checkTheFirstDraw(const TGameState &game);

// Lays 52, 51, 19 and 50 on the waste in this order.
void layFourCardsOnTheWaste(TableInputs &table);

// Rows: a control clicked after two draws in test mode that changes nothing.
void addIdleClickRows();
void checkTheClickChangedNothing(const TGameState &game, int pointsBefore);

// Rows: the cards played in turn and the card they uncover.
void addSecondCoverRows();
// Plays `plays` in turn, each while `watched` is still covered, with `beforeEachPlay` as a
// chance to look at `watched` first; then checks that `watched` lies free and face up.
void playUntilUncovered(TableInputs &table, const QList<int> &plays, int watched,
                        const std::function<void()> &beforeEachPlay);

// Rows: whether NewCards is on.
void addNewCardsRows();
// Clicks the bare table twice after a new deal with NewCards on or off: each click draws while
// it is on.
void clickTheBareTableTwice(TableInputs &table, bool newCards);

// Rows: a click on the table or on the stock image before any deal, with NewCards on or off,
// and whether it deals.
void addFirstDealStartRows();
// Gives the row's click before any deal and checks whether it dealt.
void startTheFirstDeal(TableInputs &table);
