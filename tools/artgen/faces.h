#pragma once

#include <QPainter>
#include <QString>

namespace art {

QString rankText(int picno);

// The rank and suit index in the top-left corner and, turned round, in the bottom-right.
void drawIndices(QPainter &p, int suit, int picno);

} // namespace art
