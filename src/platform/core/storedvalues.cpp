/*
 * Turns stored text into 32-bit integers with one digit loop for both bases; the decimal-only
 * variant screens out hexadecimal prefixes, then uses the same parser.
 */
#include "platform/core/storedvalues.h"

namespace platform {

std::optional<qint32> parseStoredInteger(const QString &text) {
    QStringView digits(text);
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    int base = 10;
    if (digits.startsWith(u"0x") || digits.startsWith(u"0X")) {
        base = 16;
        digits = digits.mid(2);
    } else if (digits.startsWith(u'$')) {
        base = 16;
        digits = digits.mid(1);
    }
    // A lone sign or prefix, such as "-" or "0x", ends here.
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        // isDigit() also accepts digits of other scripts, hence the bound of 128.
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f'
                              ? c.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        // Hexadecimal texts name the 32 bits themselves, so "0xFFFFFFFF" is -1.
        const qint64 limit = base == 16 ? 0xFFFFFFFFLL : 0x80000000LL;
        // Checked after each digit, so long texts cannot overflow the 64-bit value. The decimal
        // limit is one above INT32_MAX to let "-2147483648" through; the same number without its
        // minus fails the final range check.
        if (value > limit)
            return std::nullopt;
    }
    if (base == 16)
        value = static_cast<qint32>(static_cast<quint32>(value));
    // The sign applies after the 32 bits are reinterpreted, so "-0xFFFFFFFF" gives 1.
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<qint32>(value);
}

std::optional<qint32> parseDecimalInteger(const QString &text) {
    // The sign is skipped just to find a prefix behind it, as in "-$1F"; the whole text is parsed.
    const bool sign = text.startsWith(u'-') || text.startsWith(u'+');
    const QStringView digits = QStringView(text).mid(sign ? 1 : 0);
    if (digits.startsWith(u"0x", Qt::CaseInsensitive) || digits.startsWith(u'$'))
        return std::nullopt;
    return parseStoredInteger(text);
}

} // namespace platform
