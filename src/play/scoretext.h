#pragma once

#include <QString>
#include <optional>

// What the score panel shows in a scoring mode: "$ " and the points in casino mode (0), the
// points alone in standard mode (1), nothing at all in mode 2, where the panel is not written.
std::optional<QString> scoreText(int mode, int points);
