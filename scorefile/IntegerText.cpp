/*
 * Parses in one left-to-right pass over a single index: blanks, sign, base prefix, then digits,
 * each stage leaving the index where the next begins. TryStrToInt reports failure as an empty
 * optional, and StrToInt turns that into an exception.
 */
#include "IntegerText.h"

#include "ErrorMessages.h"
#include "Errors.h"

namespace {

constexpr qsizetype MaxIntegerTextLength = 255;

// The value of c as a digit of base, or -1.
int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    // A digit too large for the base is refused here, such as 8 in octal; -1 passes through
    // unchanged.
    return value < base ? value : -1;
}

} // namespace

std::optional<qint32> TryStrToInt(QStringView text)
{
    if (text.size() > MaxIntegerTextLength)
        return std::nullopt;

    qsizetype i = 0;
    const qsizetype end = text.size();
    while (i < end && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < end) {
        const QChar c = text[i];
        if (c == u'$' || c == u'x' || c == u'X') {
            base = 16;
            ++i;
        } else if (c == u'%') {
            base = 2;
            ++i;
        } else if (c == u'&') {
            base = 8;
            ++i;
        } else if (c == u'0' && i + 1 < end && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
            base = 16;
            i += 2;
        }
    }

    // Catches empty text, a lone sign and a bare prefix such as "$" or "0x".
    if (i == end)
        return std::nullopt; // no digit at all
    // Decimal must fit a signed 32-bit value; other bases give a 32-bit
    // pattern, which a minus sign then negates.
    const quint64 limit = base != 10 ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull;
    quint64 value = 0;
    for (; i < end; ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        value = value * static_cast<quint64>(base) + static_cast<quint64>(digit);
        // Checking after each digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit arithmetic cannot overflow, however many digits follow.
        if (value > limit)
            return std::nullopt;
    }

    const quint32 pattern = static_cast<quint32>(value);
    // Unsigned subtraction wraps, so "-2147483648" keeps pattern 0x80000000, the minimum, and
    // "-$FFFFFFFF" gives 1.
    return static_cast<qint32>(negative ? 0u - pattern : pattern);
}

qint32 StrToInt(const QString &text)
{
    const std::optional<qint32> value = TryStrToInt(text);
    if (!value)
        throw EConvertError(ErrorMessages::InvalidInteger(text));
    return *value;
}
