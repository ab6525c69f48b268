// Reading and writing score files on disk, with the rules the editor's load
// and save follow. Refusals are silent (a reason is returned); failures of an
// accepted file throw.
#pragma once

#include "ScoreCells.h"
#include "ScoreFileCodec.h"

#include <QString>

enum class TLoadRefusal {
    None,       // accepted
    NotAFile,   // missing, or a folder
    NotDatName, // the name has no ".dat" extension
    BadLength,  // not a whole number of 72-byte entries
};

struct TLoadedScoreFile
{
    TLoadRefusal Refusal = TLoadRefusal::None;
    QList<TScoreRow> Rows; // up to the first null entry
};

// Existence, name rule, whole read (others may only read meanwhile), length
// rule, decoding. Throws EFOpenError / EReadError for an accepted name that
// cannot be read.
TLoadedScoreFile ReadScoreFile(const QString &path);

// The save: the existing target's length (opened for reading and writing:
// EInOutError "Access denied" when refused), then the row-by-row conversion,
// then the replacement of the file. Nothing is written when any step fails.
void WriteScoreCells(const QString &path, const QList<TScoreCells> &rows, quint16 codePage);
