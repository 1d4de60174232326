#pragma once

#include <QString>
#include <optional>

namespace platform {

// Stored numbers are text: decimal with an optional sign, or hexadecimal after "0x", "0X" or "$".
// Anything else, or a number beyond 32 bits, is no number at all.
std::optional<qint32> parseStoredInteger(const QString &text);

// A plain decimal number with an optional sign that fits 32 bits, and nothing else.
std::optional<qint32> parseDecimalInteger(const QString &text);

// A Boolean is read as an integer; every integer other than 0 is true.
bool readStoredBool(const QString &text, bool defaultValue);

} // namespace platform
