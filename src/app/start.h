#pragma once

#include <QString>

// A run of the game, from the process's start to its end, step by step in the order a start
// takes them. `desktopFileName` lets the desktop match the window to its menu entry and icon.
int runGame(int argc, char *argv[], const QString &desktopFileName);
