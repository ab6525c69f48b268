/*
 * Adds up terminal columns for a text, 0, 1 or 2 per code point from ICU's character properties,
 * and replaces control characters in text meant for a terminal.
 */
#include "DisplayWidth.h"

#include <QChar>
#include <QList>

#include <unicode/uchar.h>

namespace {

int CharacterWidth(char32_t c)
{
    const auto category = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
    if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_FORMAT_CHAR)
        return 0;
    const auto width = static_cast<UEastAsianWidth>(
        u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH));
    // Characters of ambiguous East Asian width count one column.
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

} // namespace

qsizetype DisplayWidth(QStringView text)
{
    qsizetype width = 0;
    // UCS-4 joins surrogate pairs, so a character above U+FFFF is measured once, not twice.
    for (const char32_t c : text.toUcs4())
        width += CharacterWidth(c);
    return width;
}

QString TerminalSafeText(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text)
        safe.append(c.category() == QChar::Other_Control ? QChar(QChar::ReplacementCharacter) : c);
    return safe;
}
