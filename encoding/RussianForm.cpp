#include "RussianForm.h"

#include <array>

namespace {

struct TRussianLetter
{
    quint16 Utf8; // the letter's two UTF-8 bytes, first byte high
    quint8 GameByte;
};

// The 63 letters the game can show. Letters that look like Latin ones share
// the Latin letter's byte; 0x7F is Л.
constexpr std::array<TRussianLetter, 63> RussianLetters{{
    {0xD090, 0x41}, // А
    {0xD091, 0xB1}, // Б
    {0xD092, 0x42}, // В
    {0xD093, 0xB2}, // Г
    {0xD094, 0xB3}, // Д
    {0xD095, 0x45}, // Е
    {0xD096, 0xB4}, // Ж
    {0xD097, 0xC2}, // З
    {0xD098, 0xC3}, // И
    {0xD099, 0xC4}, // Й
    {0xD09A, 0x4B}, // К
    {0xD09B, 0x7F}, // Л
    {0xD09C, 0x4D}, // М
    {0xD09D, 0x48}, // Н
    {0xD09E, 0x4F}, // О
    {0xD09F, 0x92}, // П
    {0xD0A0, 0x50}, // Р
    {0xD0A1, 0x43}, // С
    {0xD0A2, 0x54}, // Т
    {0xD0A3, 0xC5}, // У
    {0xD0A4, 0xC8}, // Ф
    {0xD0A5, 0x58}, // Х
    {0xD0A6, 0xC9}, // Ц
    {0xD0A7, 0xCA}, // Ч
    {0xD0A8, 0xCB}, // Ш
    {0xD0A9, 0xCC}, // Щ
    {0xD0AA, 0x62}, // Ъ
    {0xD0AB, 0xE8}, // Ы
    {0xD0AD, 0x9B}, // Э
    {0xD0AE, 0x9C}, // Ю
    {0xD0AF, 0x9D}, // Я
    {0xD0B0, 0x61}, // а
    {0xD0B1, 0xCD}, // б
    {0xD0B2, 0xCE}, // в
    {0xD0B3, 0xCF}, // г
    {0xD0B4, 0xD0}, // д
    {0xD0B5, 0x65}, // е
    {0xD0B6, 0xD1}, // ж
    {0xD0B7, 0xD5}, // з
    {0xD0B8, 0xD9}, // и
    {0xD0B9, 0xDA}, // й
    {0xD0BA, 0x9E}, // к
    {0xD0BB, 0x9F}, // л
    {0xD0BC, 0xA6}, // м
    {0xD0BD, 0xA7}, // н
    {0xD0BE, 0x6F}, // о
    {0xD0BF, 0xA9}, // п
    {0xD180, 0x70}, // р
    {0xD181, 0x63}, // с
    {0xD182, 0xDB}, // т
    {0xD183, 0x79}, // у
    {0xD184, 0xDC}, // ф
    {0xD185, 0x78}, // х
    {0xD186, 0xDD}, // ц
    {0xD187, 0xDF}, // ч
    {0xD188, 0xE6}, // ш
    {0xD189, 0xE7}, // щ
    {0xD18A, 0xAA}, // ъ
    {0xD18B, 0xAB}, // ы
    {0xD18C, 0xAC}, // ь
    {0xD18D, 0xAE}, // э
    {0xD18E, 0xAF}, // ю
    {0xD18F, 0xB0}, // я
}};

// Lookup tables built at compile time from the letter list, so a name is
// converted with one table access per byte.
struct TRussianTables
{
    std::array<quint16, 256> Letter{};      // game byte -> UTF-8 pair, 0: not a game byte
    std::array<quint8, 2 * 256> GameByte{}; // (first - 0xD0) * 256 + second -> game byte
};

constexpr TRussianTables BuildRussianTables()
{
    TRussianTables tables;
    for (const TRussianLetter &letter : RussianLetters) {
        tables.Letter[letter.GameByte] = letter.Utf8;
        tables.GameByte[((letter.Utf8 >> 8) - 0xD0) * 256 + (letter.Utf8 & 0xFF)] = letter.GameByte;
    }
    return tables;
}

constexpr TRussianTables RussianTables = BuildRussianTables();

} // namespace

quint8 UTF8ToMHRuss(quint16 pair)
{
    for (const TRussianLetter &letter : RussianLetters) {
        if (letter.Utf8 == pair) {
            return letter.GameByte;
        }
    }
    return 0;
}

// Bytes that are no game byte are copied as they are, even when they are not
// valid UTF-8 on their own, so that encoding gives back the same raw name.
QByteArray RussianToUTF8(QByteArrayView raw)
{
    QByteArray text(raw.size() * 2, Qt::Uninitialized);
    char *out = text.data();
    for (char b : raw) {
        const quint16 letter = RussianTables.Letter[quint8(b)];
        if (letter != 0) {
            *out++ = char(letter >> 8);
            *out++ = char(letter & 0xFF);
        } else {
            *out++ = b;
        }
    }
    text.truncate(out - text.data());
    return text;
}

// The scan tries a pair at every byte, not only where a character starts;
// the byte after the end counts as 0, which begins no pair.
QByteArray RussianToMH(QByteArrayView text)
{
    QByteArray raw(text.size(), Qt::Uninitialized);
    char *out = raw.data();
    const auto *t = reinterpret_cast<const quint8 *>(text.data());
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length;) {
        quint8 gameByte = 0;
        if ((t[i] == 0xD0 || t[i] == 0xD1) && i + 1 < length) {
            gameByte = RussianTables.GameByte[(t[i] - 0xD0) * 256 + t[i + 1]];
        }
        if (gameByte != 0) {
            *out++ = char(gameByte);
            i += 2;
        } else {
            *out++ = char(t[i]);
            i += 1;
        }
    }
    raw.truncate(out - raw.data());
    return raw;
}
