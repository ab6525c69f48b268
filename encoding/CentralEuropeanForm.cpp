#include "CentralEuropeanForm.h"

#include "CodePageConversion.h"

#include <array>

namespace {

// Sixteen Polish letters and, at the same position, the character code page
// 852 has at the byte where the game stores the letter (0xEE to 0xFD). Both
// are always two UTF-8 bytes.
constexpr std::array<const char *, 16> PolishLetters{
    "\u0105", "\u0104", "\u0107", "\u0106", "\u0119", "\u0118", "\u0142", "\u0141",
    "\u0144", "\u0143", "\u015B", "\u015A", "\u017A", "\u0179", "\u017C", "\u017B",
};
constexpr std::array<const char *, 16> PolishSubstitutes{
    "\u0163", "\u00B4", "\u00AD", "\u02DD", "\u02DB", "\u02C7", "\u02D8", "\u00A7",
    "\u00F7", "\u00B8", "\u00B0", "\u00A8", "\u02D9", "\u0171", "\u0158", "\u0159",
};

// Replaces every two-byte sequence of from[k] by to[k], left to right. One
// pass does what sixteen passes would: no replacement can create or break a
// match, because every entry is a lead byte and a continuation byte of UTF-8.
QByteArray ReplacePairs(QByteArrayView text, const std::array<const char *, 16> &from,
                        const std::array<const char *, 16> &to)
{
    QByteArray out(text.size(), Qt::Uninitialized); // every entry is two bytes long
    char *end = out.data();
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length;) {
        qsizetype match = -1;
        // Every entry begins with a byte from C2 to CB.
        const quint8 lead = quint8(text[i]);
        if (i + 1 < length && lead >= 0xC2 && lead <= 0xCB) {
            for (qsizetype k = 0; k < qsizetype(from.size()); ++k) {
                if (text[i] == from[k][0] && text[i + 1] == from[k][1]) {
                    match = k;
                    break;
                }
            }
        }
        if (match >= 0) {
            *end++ = to[match][0];
            *end++ = to[match][1];
            i += 2;
        } else {
            *end++ = text[i];
            i += 1;
        }
    }
    out.truncate(end - out.data());
    return out;
}

} // namespace

QByteArray Lat2ToMH(QByteArrayView text)
{
    return UTF8ToCodePage(852, ReplacePairs(text, PolishLetters, PolishSubstitutes));
}

QByteArray MHToLat2(QByteArrayView raw)
{
    return ReplacePairs(CodePageToUTF8(852, raw), PolishSubstitutes, PolishLetters);
}
