// Decoding a score file's bytes into rows and encoding rows into bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

struct TScoreRow
{
    int Position = 0; // 1-based index in the file
    qint32 Score = 0;
    QByteArray RawName;
    qint32 LevelNumber = 0;
};

// A readable score file is a whole number of entries long.
bool IsScoreFileLength(qint64 length);

// The rows of a file up to its first null entry. bytes should have a length
// that IsScoreFileLength accepts; a trailing partial entry is ignored.
QList<TScoreRow> DecodeScoreFile(QByteArrayView bytes);

// The bytes of a file holding rows in order (Position is not used), at least
// floorLength bytes long (an existing target's length, 0 for a new file),
// zero-filled past the entries. Throws ENameTooLong naming the row (1-based)
// for a raw name longer than MaxRawNameLength.
QByteArray EncodeScoreFile(const QList<TScoreRow> &rows, qint64 floorLength);

// Throws ENameTooLong naming row (1-based) when rawName does not fit a name
// field with its ending zero byte. A name is refused, never cut.
void CheckNameFits(int row, QByteArrayView rawName);
