#include "KoreanForm.h"

#include "CodePageConversion.h"

namespace {

// The game stores the code page 949 pairs (0xB1 + k, 0xA1), k = 0..23, as
// (0xCA, 0x44 + k): pairs that are no character of code page 949.
constexpr quint8 PairCount = 24;
constexpr quint8 FirstLeadByte = 0xB1;
constexpr quint8 CodePageTrailByte = 0xA1;
constexpr quint8 GameLeadByte = 0xCA;
constexpr quint8 FirstGameTrailByte = 0x44;

} // namespace

// Every byte position is tested, not only where a character starts, so the
// second byte of one character and the first of the next can form a pair.
QByteArray KorToMH(QByteArrayView text)
{
    QByteArray raw = UTF8ToCodePage(949, text);
    for (qsizetype i = 1; i < raw.size(); ++i) {
        const quint8 lead = quint8(raw[i - 1]);
        if (quint8(raw[i]) == CodePageTrailByte && lead >= FirstLeadByte &&
            lead < FirstLeadByte + PairCount) {
            raw[i - 1] = char(GameLeadByte);
            raw[i] = char(FirstGameTrailByte + (lead - FirstLeadByte));
        }
    }
    return raw;
}

QByteArray MHToKor(QByteArrayView raw)
{
    QByteArray bytes = raw.toByteArray();
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        const quint8 trail = quint8(bytes[i + 1]);
        if (quint8(bytes[i]) == GameLeadByte && trail >= FirstGameTrailByte &&
            trail < FirstGameTrailByte + PairCount) {
            bytes[i] = char(FirstLeadByte + (trail - FirstGameTrailByte));
            bytes[i + 1] = char(CodePageTrailByte);
        }
    }
    return CodePageToUTF8(949, bytes);
}
