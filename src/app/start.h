#pragma once

#include <QString>

// A run of the game, from the process's start to its end, step by step in the order a start
// takes them. `desktopFileName` lets the desktop match the window to its menu entry and icon.
int runGame(int argc, char *argv[], const QString &desktopFileName);

struct TProgram;

// Once the main window has drawn its first frame and is idle, the first deal's work that needs
// no deal is done ahead (step 7 of runGame).
void workAheadOnceDrawn(TProgram &program);
