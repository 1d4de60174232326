#pragma once

#include <QString>
#include <optional>

namespace platform {

// Stored numbers are text: decimal with an optional sign, or hexadecimal after "0x", "0X" or "$".
// Anything else, or a number beyond 32 bits, is no number at all.
std::optional<qint32> parseStoredInteger(const QString &text);

// A plain decimal number with an optional sign that fits 32 bits, and nothing else.
std::optional<qint32> parseDecimalInteger(const QString &text);

} // namespace platform
