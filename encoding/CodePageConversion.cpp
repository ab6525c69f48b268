// Conversion between UTF-8 and the Windows code pages the games use.
//
// ICU supplies the tables, but for several pages ICU's converters follow IBM
// rather than Windows: the IBM tables rotate the control codes 0x1A, 0x1C and
// 0x7F, and differ at a few more bytes. The corrections below make the result
// agree with Windows. ICU's own substitutions and best-fit fallbacks are never
// used: a character the page cannot hold becomes "?", a byte sequence that is
// not valid becomes U+FFFD.
#include "CodePageConversion.h"

#include <QVarLengthArray>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char Unrepresentable = '?';

// A byte and the character Windows gives it where ICU's table has another.
struct TByteFix
{
    quint8 Byte;
    char32_t Windows;
};

// Writes c as UTF-8 at out, which has room for four bytes; returns the end.
char *WriteUTF8(char *out, char32_t c)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

qsizetype UTF8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Decodes each byte through toUnicode. The text is measured first so that it
// takes exactly its own size: a loaded table holds many thousands of names.
template <typename TToUnicode> QByteArray BytesToUTF8(QByteArrayView bytes, TToUnicode toUnicode)
{
    qsizetype length = 0;
    for (char b : bytes) {
        length += UTF8Length(toUnicode(quint8(b)));
    }
    QByteArray text(length, Qt::Uninitialized);
    char *out = text.data();
    for (char b : bytes) {
        out = WriteUTF8(out, toUnicode(quint8(b)));
    }
    return text;
}

bool IsAscii(QByteArrayView bytes)
{
    for (char b : bytes) {
        if (quint8(b) >= 0x80) {
            return false;
        }
    }
    return true;
}

struct TConverterCloser
{
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using TConverterPtr = std::unique_ptr<UConverter, TConverterCloser>;

// The conversion callbacks' context: the page's corrections.
struct TCallbackContext
{
    std::span<const TByteFix> Fixes;
};

// Bytes ICU leaves unassigned but Windows maps; anything else invalid is U+FFFD.
void ToUnicodeCallback(const void *context, UConverterToUnicodeArgs *args, const char *codeUnits,
                       int32_t length, UConverterCallbackReason reason, UErrorCode *error)
{
    if (reason > UCNV_IRREGULAR) {
        return; // reset, close or clone: nothing to write
    }
    *error = U_ZERO_ERROR;
    UChar c = UChar(ReplacementCharacter);
    if (length == 1) {
        for (const TByteFix &fix : static_cast<const TCallbackContext *>(context)->Fixes) {
            if (fix.Byte == quint8(codeUnits[0])) {
                c = UChar(fix.Windows);
            }
        }
    }
    ucnv_cbToUWriteUChars(args, &c, 1, 0, error);
}

// Characters ICU cannot encode but Windows maps; anything else becomes "?".
void FromUnicodeCallback(const void *context, UConverterFromUnicodeArgs *args, const UChar *,
                         int32_t, UChar32 codePoint, UConverterCallbackReason reason,
                         UErrorCode *error)
{
    if (reason > UCNV_IRREGULAR) {
        return;
    }
    *error = U_ZERO_ERROR;
    char byte = Unrepresentable;
    for (const TByteFix &fix : static_cast<const TCallbackContext *>(context)->Fixes) {
        if (char32_t(codePoint) == fix.Windows) {
            byte = char(fix.Byte);
        }
    }
    ucnv_cbFromUWriteBytes(args, &byte, 1, 0, error);
}

TConverterPtr OpenConverter(const char *icuName, const TCallbackContext *context)
{
    UErrorCode error = U_ZERO_ERROR;
    TConverterPtr converter(ucnv_open(icuName, &error));
    if (U_FAILURE(error) || !converter) {
        return nullptr;
    }
    ucnv_setFallback(converter.get(), false);
    ucnv_setToUCallBack(converter.get(), ToUnicodeCallback, context, nullptr, nullptr, &error);
    ucnv_setFromUCallBack(converter.get(), FromUnicodeCallback, context, nullptr, nullptr, &error);
    return U_SUCCESS(error) ? std::move(converter) : nullptr;
}

// ---------------------------------------------------------------------------
// Single-byte pages: ICU's table is read once into a lookup table, corrected,
// and inverted. Windows defines all 256 bytes of these pages, one to one.

struct TSingleBytePage
{
    std::array<char32_t, 256> ToUnicode{};
    std::vector<qint16> FromUnicode; // indexed by code point, -1: not in the page
};

TSingleBytePage BuildSingleBytePage(const char *icuName, std::span<const TByteFix> fixes)
{
    TSingleBytePage page;
    const TCallbackContext noFixes;
    TConverterPtr converter = OpenConverter(icuName, &noFixes);
    for (int byte = 0; byte < 256; ++byte) {
        char32_t c = ReplacementCharacter;
        if (byte < 0x80) {
            c = char32_t(byte); // Windows keeps ASCII; IBM rotates 0x1A, 0x1C, 0x7F
        } else if (converter) {
            const char in = char(byte);
            UChar out[4];
            UErrorCode error = U_ZERO_ERROR;
            ucnv_reset(converter.get());
            const int32_t n = ucnv_toUChars(converter.get(), out, 4, &in, 1, &error);
            if (U_SUCCESS(error) && n >= 1) {
                U16_GET(out, 0, 0, n, c);
            }
        }
        page.ToUnicode[byte] = c;
    }
    for (const TByteFix &fix : fixes) {
        page.ToUnicode[fix.Byte] = fix.Windows;
    }
    char32_t highest = 0;
    for (int byte = 0; byte < 256; ++byte) {
        if (page.ToUnicode[byte] != ReplacementCharacter) {
            highest = std::max(highest, page.ToUnicode[byte]);
        }
    }
    page.FromUnicode.assign(highest + 1, -1);
    for (int byte = 255; byte >= 0; --byte) {
        if (page.ToUnicode[byte] != ReplacementCharacter) {
            page.FromUnicode[page.ToUnicode[byte]] = qint16(byte);
        }
    }
    return page;
}

constexpr std::array<TByteFix, 1> Fixes852{{{0xAA, 0x00AC}}};
constexpr std::array<TByteFix, 1> Fixes865{{{0xE6, 0x00B5}}};

const TSingleBytePage *FindSingleBytePage(quint16 codePage)
{
    // Built on first use; C++ makes the initialisation thread-safe.
    switch (codePage) {
    case 850: {
        static const TSingleBytePage page = BuildSingleBytePage("ibm-850_P100-1995", {});
        return &page;
    }
    case 852: {
        static const TSingleBytePage page = BuildSingleBytePage("ibm-852_P100-1995", Fixes852);
        return &page;
    }
    case 865: {
        static const TSingleBytePage page = BuildSingleBytePage("ibm-865_P100-1995", Fixes865);
        return &page;
    }
    default:
        return nullptr;
    }
}

QByteArray SingleByteToUTF8(const TSingleBytePage &page, QByteArrayView bytes)
{
    return BytesToUTF8(bytes, [&page](quint8 b) { return page.ToUnicode[b]; });
}

QByteArray UTF8ToSingleByte(const TSingleBytePage &page, QByteArrayView text)
{
    QByteArray out(text.size(), Qt::Uninitialized); // one byte per character at most
    char *end = out.data();
    const auto *s = reinterpret_cast<const quint8 *>(text.data());
    const qsizetype length = text.size();
    const auto tableSize = qsizetype(page.FromUnicode.size());
    for (qsizetype i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        const qint16 byte = (c >= 0 && c < tableSize) ? page.FromUnicode[size_t(c)] : qint16(-1);
        *end++ = byte >= 0 ? char(byte) : Unrepresentable;
    }
    out.truncate(end - out.data());
    return out;
}

// A code page this program does not know keeps ASCII and nothing else.
QByteArray UnknownToUTF8(QByteArrayView bytes)
{
    return BytesToUTF8(bytes,
                       [](quint8 b) { return b < 0x80 ? char32_t(b) : ReplacementCharacter; });
}

QByteArray UTF8ToUnknown(QByteArrayView text)
{
    QByteArray out;
    const auto *s = reinterpret_cast<const quint8 *>(text.data());
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        out.append(c >= 0 && c < 0x80 ? char(c) : Unrepresentable);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Double-byte pages: ICU converts, through a converter kept open per thread.

struct TDoubleBytePage
{
    quint16 CodePage;
    const char *IcuName;
    bool RotatedControls; // ICU's table has IBM's 0x1A, 0x1C, 0x7F
    TCallbackContext Context;
};

// Single bytes that Windows' code page 932 maps and ICU's does not.
constexpr std::array<TByteFix, 5> Fixes932{{
    {0x80, 0x0080},
    {0xA0, 0xF8F0},
    {0xFD, 0xF8F1},
    {0xFE, 0xF8F2},
    {0xFF, 0xF8F3},
}};

const std::array<TDoubleBytePage, 3> DoubleBytePages{{
    {932, "ibm-943_P15A-2003", true, {Fixes932}},
    {936, "windows-936-2000", false, {}},
    {949, "windows-949-2000", false, {}},
}};

// IBM's tables exchange these control characters; Windows keeps them in place.
// Going to ICU undoes the exchange: IBM byte 0x1A is U+001C, 0x1C is U+007F,
// 0x7F is U+001A.
UChar IbmControlToWindows(UChar c)
{
    switch (c) {
    case 0x1C:
        return 0x1A;
    case 0x7F:
        return 0x1C;
    case 0x1A:
        return 0x7F;
    default:
        return c;
    }
}

UChar WindowsControlToIbm(UChar c)
{
    switch (c) {
    case 0x1A:
        return 0x1C;
    case 0x1C:
        return 0x7F;
    case 0x7F:
        return 0x1A;
    default:
        return c;
    }
}

UConverter *DoubleByteConverter(size_t index)
{
    thread_local std::array<TConverterPtr, DoubleBytePages.size()> converters;
    thread_local std::array<bool, DoubleBytePages.size()> opened{};
    if (!opened[index]) {
        opened[index] = true;
        converters[index] =
            OpenConverter(DoubleBytePages[index].IcuName, &DoubleBytePages[index].Context);
    }
    return converters[index].get();
}

using TUtf16Buffer = QVarLengthArray<UChar, 256>;

QByteArray DoubleByteToUTF8(size_t index, QByteArrayView bytes)
{
    UConverter *converter = DoubleByteConverter(index);
    if (!converter) {
        return UnknownToUTF8(bytes);
    }
    ucnv_resetToUnicode(converter);
    TUtf16Buffer buffer(bytes.size() + 16);
    UChar *target = buffer.data();
    const char *source = bytes.data();
    for (;;) {
        UErrorCode error = U_ZERO_ERROR;
        ucnv_toUnicode(converter, &target, buffer.data() + buffer.size(), &source,
                       bytes.data() + bytes.size(), nullptr, true, &error);
        if (error != U_BUFFER_OVERFLOW_ERROR) {
            break;
        }
        const qsizetype written = target - buffer.data();
        buffer.resize(buffer.size() * 2);
        target = buffer.data() + written;
    }
    const qsizetype length = target - buffer.data();
    const bool rotated = DoubleBytePages[index].RotatedControls;
    QByteArray out(length * 3 + 1, Qt::Uninitialized);
    char *end = out.data();
    for (qsizetype i = 0; i < length;) {
        UChar32 c;
        U16_NEXT(buffer.data(), i, length, c);
        if (U_IS_SURROGATE(c)) {
            c = ReplacementCharacter;
        } else if (rotated) {
            c = c <= 0x7F ? IbmControlToWindows(UChar(c)) : c;
        }
        end = WriteUTF8(end, char32_t(c));
    }
    out.truncate(end - out.data());
    return out;
}

QByteArray UTF8ToDoubleByte(size_t index, QByteArrayView text)
{
    UConverter *converter = DoubleByteConverter(index);
    const bool rotated = DoubleBytePages[index].RotatedControls;
    // Text that is not valid UTF-8 gives one "?" per bad sequence.
    TUtf16Buffer utf16;
    utf16.reserve(text.size());
    const auto *s = reinterpret_cast<const quint8 *>(text.data());
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        if (c < 0) {
            utf16.append(UChar(Unrepresentable));
        } else if (c <= 0xFFFF) {
            utf16.append(rotated ? WindowsControlToIbm(UChar(c)) : UChar(c));
        } else {
            utf16.append(U16_LEAD(c));
            utf16.append(U16_TRAIL(c));
        }
    }
    if (!converter) {
        return UTF8ToUnknown(text);
    }
    ucnv_resetFromUnicode(converter);
    QByteArray out(utf16.size() * 2 + 16, Qt::Uninitialized);
    char *target = out.data();
    const UChar *source = utf16.data();
    for (;;) {
        UErrorCode error = U_ZERO_ERROR;
        ucnv_fromUnicode(converter, &target, out.data() + out.size(), &source,
                         utf16.data() + utf16.size(), nullptr, true, &error);
        if (error != U_BUFFER_OVERFLOW_ERROR) {
            break;
        }
        const qsizetype written = target - out.data();
        out.resize(out.size() * 2);
        target = out.data() + written;
    }
    out.truncate(target - out.data());
    return out;
}

qsizetype FindDoubleBytePage(quint16 codePage)
{
    for (size_t i = 0; i < DoubleBytePages.size(); ++i) {
        if (DoubleBytePages[i].CodePage == codePage) {
            return qsizetype(i);
        }
    }
    return -1;
}

} // namespace

QByteArray CodePageToUTF8(quint16 codePage, QByteArrayView bytes)
{
    if (bytes.isEmpty()) {
        return {};
    }
    if (const TSingleBytePage *page = FindSingleBytePage(codePage)) {
        return SingleByteToUTF8(*page, bytes);
    }
    const qsizetype index = FindDoubleBytePage(codePage);
    if (index < 0) {
        return UnknownToUTF8(bytes);
    }
    // Every one of these pages keeps ASCII as it is.
    if (IsAscii(bytes)) {
        return bytes.toByteArray();
    }
    return DoubleByteToUTF8(size_t(index), bytes);
}

QByteArray UTF8ToCodePage(quint16 codePage, QByteArrayView text)
{
    if (text.isEmpty()) {
        return {};
    }
    if (const TSingleBytePage *page = FindSingleBytePage(codePage)) {
        return UTF8ToSingleByte(*page, text);
    }
    const qsizetype index = FindDoubleBytePage(codePage);
    if (index < 0) {
        return UTF8ToUnknown(text);
    }
    if (IsAscii(text)) {
        return text.toByteArray();
    }
    return UTF8ToDoubleByte(size_t(index), text);
}
