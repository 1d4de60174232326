#pragma once

#include <QPoint>
#include <QSize>

constexpr int tablePanelWidth = 743;
constexpr int tablePanelHeight = 357;

// Where the table panel goes in a client area of the given size: centred across, and centred
// down in what the status bar leaves, or at the top when the client area is lower than the panel.
QPoint tablePanelPosition(QSize client, int statusBarHeight);
