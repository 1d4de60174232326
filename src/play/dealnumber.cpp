/*
 * Turns typed text into a deal number, or nullopt when a check fails.
 */
#include "play/dealnumber.h"

#include <limits>

std::optional<std::uint32_t> parseDealNumber(const QString &text) {
    const QString digits = text.trimmed();
    // Ten digits at most keep the 64-bit conversion from overflowing; 4294967295 passes,
    // 4294967296 fails the later check.
    if (digits.isEmpty() || digits.size() > 10)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qulonglong number = digits.toULongLong();
    if (number > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}
