#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// A deal number as a player types it: decimal digits, blanks around them allowed, no larger
// than the largest seed of the shuffle. Anything else is no deal number.
std::optional<std::uint32_t> parseDealNumber(const QString &text);
