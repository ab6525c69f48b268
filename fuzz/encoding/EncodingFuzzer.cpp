// Every name route in both directions. The first input byte picks the route,
// the rest is the name. Checks properties, not only the absence of crashes.
#include "CodePageConversion.h"
#include "EncodingChoices.h"
#include "NameRoutes.h"
#include "RussianForm.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdlib>

namespace {

bool IsValidUTF8(const QByteArray &text)
{
    const auto *s = reinterpret_cast<const uint8_t *>(text.constData());
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        if (c < 0) {
            return false;
        }
    }
    return true;
}

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const quint16 codePage = EncodingChoices[data[0] % EncodingChoices.size()].CodePage;
    const QByteArrayView input(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));

    const QByteArray text = NameToDisplayText(codePage, input);
    const QByteArray raw = DisplayTextToName(codePage, input);
    Check(input.isEmpty() == text.isEmpty());
    Check(input.isEmpty() == raw.isEmpty());

    if (codePage == RussianGameForm) {
        // Loading then saving gives back every raw name byte for byte.
        Check(DisplayTextToName(codePage, text) == input);
        Check(text.size() <= 2 * input.size() && raw.size() <= input.size());
        return 0;
    }
    // A code page turns a byte into at most one three-byte character, and a
    // character of one to four bytes into at most two bytes.
    Check(IsValidUTF8(text));
    Check(text.size() <= 3 * input.size());
    Check(raw.size() <= 2 * input.size());
    // Saving what was loaded never fails either.
    const QByteArray saved = DisplayTextToName(codePage, text);
    Check(saved.size() <= 2 * text.size());
    // The single-byte pages hold every byte exactly once.
    if (codePage == 850 || codePage == 865) {
        Check(saved == input);
    }
    return 0;
}
