// TryStrToInt against a second, independent reading of the integer rules:
// a regular expression for the shape, 128-bit arithmetic for the value.
#include "IntegerText.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

std::optional<qint32> ReferenceValue(const QString &text)
{
    if (text.size() > 255)
        return std::nullopt;
    // A lone "0x" backtracks to an empty prefix with digits "0x", which base 10 rejects at the x.
    static const std::wregex shape(LR"(^[ \t]*([+-]?)(0[xX]|[$xX%&]?)([0-9A-Za-z]+)$)");
    const std::wstring wide = text.toStdWString();
    std::wsmatch match;
    if (!std::regex_match(wide, match, shape))
        return std::nullopt;
    const bool negative = match[1] == L"-";
    const std::wstring prefix = match[2];
    const std::wstring digits = match[3];
    const int base = prefix.empty() ? 10 : prefix == L"%" ? 2 : prefix == L"&" ? 8 : 16;

    unsigned __int128 value = 0;
    for (const wchar_t c : digits) {
        const std::wstring alphabet = L"0123456789abcdef";
        const wchar_t lower = (c >= L'A' && c <= L'Z') ? c - L'A' + L'a' : c;
        // The position is the digit's value, so "1F" without a prefix fails: 15 is not below 10.
        const size_t digit = alphabet.find(lower);
        if (digit == std::wstring::npos || digit >= static_cast<size_t>(base))
            return std::nullopt;
        value = value * base + digit;
        // Tested after each digit, since a long run of digits could otherwise wrap 128 bits and
        // look small again.
        if (value > (static_cast<unsigned __int128>(1) << 40))
            return std::nullopt; // far beyond any 32-bit value
    }
    // The sign is applied before the range test, so -2147483648 is accepted while 2147483648 is
    // not.
    if (base == 10) {
        const __int128 signedValue = negative ? -static_cast<__int128>(value) : value;
        if (signedValue < INT32_MIN || signedValue > INT32_MAX)
            return std::nullopt;
        return static_cast<qint32>(signedValue);
    }
    // Prefixed numbers are 32-bit patterns: $FFFFFFFF passes and becomes -1.
    if (value > UINT32_MAX)
        return std::nullopt;
    const int64_t pattern = static_cast<int64_t>(value);
    // Two's complement: -$1 gives 2^32 - 1, read as -1; -$0 gives 2^32, which the cast to uint32_t
    // cuts to 0.
    const int64_t negated = negative ? (static_cast<int64_t>(1) << 32) - pattern : pattern;
    return static_cast<qint32>(static_cast<uint32_t>(negated));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Differing on whether the text is a number aborts too, not only differing values.
    if (TryStrToInt(text) != ReferenceValue(text))
        std::abort();
    return 0;
}
