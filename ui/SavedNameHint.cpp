/*
 * Builds a tooltip text: a summary line setting the name's byte count against the limit, then the
 * bytes themselves in hexadecimal.
 */
#include "SavedNameHint.h"

#include "HighScoreEntry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

namespace {
// Bytes per line of the tooltip, so a long name does not make it screen-wide.
constexpr qsizetype BytesPerLine = 16;
} // namespace

QString SavedNameHint(const QString &encodingCaption, QByteArrayView rawName)
{
    const qsizetype length = rawName.size();
    // A name of exactly the maximum length still fits.
    const QString summary =
        length > MaxRawNameLength
            ? QCoreApplication::translate(
                  "THighScoresForm",
                  "Saved as (%1): %2 of %3 bytes: too long, saving will be refused")
            : QCoreApplication::translate("THighScoresForm", "Saved as (%1): %2 of %3 bytes");
    QStringList lines{summary.arg(encodingCaption).arg(length).arg(MaxRawNameLength)};
    // An empty name adds no lines here. For 20 bytes, the first pass takes 16 and the second the
    // remaining 4, as sliced() must not reach past the end.
    for (qsizetype start = 0; start < length; start += BytesPerLine) {
        const QByteArray part =
            rawName.sliced(start, qMin(BytesPerLine, length - start)).toByteArray();
        lines.append(QString::fromLatin1(part.toHex(' ').toUpper()));
    }
    return lines.join(u'\n');
}
