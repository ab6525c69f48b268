#include "ScoreFileCodec.h"

#include "ErrorMessages.h"
#include "Errors.h"
#include "HighScoreEntry.h"

#include <algorithm>

bool IsScoreFileLength(qint64 length)
{
    return length >= 0 && length % HighScoreEntrySize == 0;
}

QList<TScoreRow> DecodeScoreFile(QByteArrayView bytes)
{
    const qsizetype entryCount = bytes.size() / HighScoreEntrySize;
    QList<TScoreRow> rows;
    rows.reserve(entryCount);
    for (qsizetype i = 0; i < entryCount; ++i) {
        const HighScoreEntry entry{bytes.data() + i * HighScoreEntrySize};
        if (IsEntryNull(entry))
            break;
        rows.emplaceBack(TScoreRow{static_cast<int>(i + 1), entry.Score(), entry.RawName(),
                                   entry.LevelNumber()});
    }
    return rows;
}

void CheckNameFits(int row, QByteArrayView rawName)
{
    if (rawName.size() > MaxRawNameLength)
        throw ENameTooLong(
            ErrorMessages::NameTooLong(row, rawName.size(), static_cast<int>(MaxRawNameLength)));
}

QByteArray EncodeScoreFile(const QList<TScoreRow> &rows, qint64 floorLength)
{
    // Every name is checked before the buffer exists: a refused save
    // produces nothing at all.
    for (qsizetype i = 0; i < rows.size(); ++i)
        CheckNameFits(static_cast<int>(i + 1), rows[i].RawName);

    // The old file's length is kept (its content is not), so the game finds
    // null entries after the new table.
    const qint64 entriesLength = rows.size() * HighScoreEntrySize;
    QByteArray bytes(std::max(entriesLength, floorLength), '\0');
    char *dest = bytes.data();
    for (const TScoreRow &row : rows) {
        WriteHighScoreEntry(dest, row.Score, row.RawName, row.LevelNumber);
        dest += HighScoreEntrySize;
    }
    return bytes;
}
