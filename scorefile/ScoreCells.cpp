#include "ScoreCells.h"

#include "IntegerText.h"
#include "NameRoutes.h"
#include "ScoreFileCodec.h"

QByteArray EncodeScoreCells(const QList<TScoreCells> &rows, quint16 codePage, qint64 floorLength)
{
    // Cells are converted in the order the user reads them, so the message
    // always names the first bad cell of the table.
    QList<TScoreRow> entries;
    entries.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TScoreCells &cells = rows[i];
        TScoreRow entry;
        entry.Position = static_cast<int>(i + 1);
        entry.Score = StrToInt(cells.Score);
        entry.RawName = DisplayTextToName(codePage, cells.Name);
        CheckNameFits(entry.Position, entry.RawName);
        entry.LevelNumber = StrToInt(cells.LevelNumber);
        entries.append(std::move(entry));
    }
    return EncodeScoreFile(entries, floorLength);
}
