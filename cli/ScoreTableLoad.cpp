/*
 * Reads a score file through ReadScoreFile, turns a refusal into an ERefusedFile with a message of
 * its own, and copies accepted rows in the order they were loaded. Numbers are carried over as
 * they are; names go through NameToDisplayText with the given code page.
 */
#include "ScoreTableLoad.h"

#include "CliErrors.h"
#include "HighScoreEntry.h"
#include "NameRoutes.h"
#include "ScoreFileStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("mhscores-cli", text);
}
} // namespace

QList<TTableRow> LoadScoreTable(const QString &path, quint16 codePage)
{
    const TLoadedScoreFile loaded = ReadScoreFile(path);
    // Every case but None throws. A new refusal needs its own case, or its file would pass as
    // accepted.
    switch (loaded.Refusal) {
    case TLoadRefusal::None:
        break;
    case TLoadRefusal::NotAFile:
        throw ERefusedFile(tr("\"%1\" does not exist or is a folder").arg(path));
    case TLoadRefusal::NotDatName:
        throw ERefusedFile(
            tr("\"%1\" is not a score file: its name does not end in \".dat\"").arg(path));
    case TLoadRefusal::BadLength:
        throw ERefusedFile(
            tr("\"%1\" is not a score file: it is not a whole number of %2-byte entries "
               "(%3 bytes)")
                .arg(path, QString::number(HighScoreEntrySize),
                     QString::number(QFileInfo(path).size())));
    }

    QList<TTableRow> rows;
    rows.reserve(loaded.Rows.size());
    for (const TScoreRow &row : loaded.Rows)
        rows.append(TTableRow{row.Position, row.Score, NameToDisplayText(codePage, row.RawName),
                              row.LevelNumber});
    return rows;
}
