#pragma once

#include <QPoint>
#include <QSize>

constexpr int tablePanelWidth = 743;
constexpr int tablePanelHeight = 357;

// The main window's outer size where nothing else is known.
constexpr int defaultWindowWidth = 730;
constexpr int defaultWindowHeight = 440;

// Where the table panel goes in a client area of the given size: centred across, and centred
// down in what the status bar leaves, or at the top when the client area is lower than the panel.
QPoint tablePanelPosition(QSize client, int statusBarHeight);
