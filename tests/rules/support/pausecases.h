#pragma once

#include "support/inputs.h"

#include <functional>

// The pause's cases that hold whichever way the inputs reach the game. Each check returns at its
// first failure, so a caller stops when QTest::currentTestFailed() says so.

// Rows: the score mode and what the clock panel shows on resuming after four seconds.
void addResumedClockRows();

// Rows: what a click hits while paused ("card", "stock" or "table"), whether NewCards is on and
// whether the click resumes.
void addPausedClickRows();
// Clicks the row's target twice in a paused deal with the test switch on: the first click
// only resumes (a bare table click only while NewCards is on), the second plays or draws.
// `afterFirstClick` checks what the layer shows then, given whether it resumed.
void clickTwiceWhilePaused(TableInputs &table,
                           const std::function<void(bool resumes)> &afterFirstClick);

// Deals, pauses and deals again with no question asked: the pause stays on.
void dealWhilePaused(TableInputs &table);
// The first click after that only resumes.
void checkTheFirstClickOnlyResumes(TableInputs &table);
