#pragma once

// The boxes that report an internal failure, in the fixed texts that are the same in every
// language; the game goes on after each.
void showSaveFailure();
void showCardLoadFailure();
