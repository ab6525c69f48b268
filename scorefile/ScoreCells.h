// The table as the user edits it, turned into a score file's bytes. Shared
// by the editor's save and the command-line tool's import so both write the
// same file from the same table.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

struct TScoreCells
{
    QString Score;
    QByteArray Name; // display text, UTF-8 bytes (possibly not valid UTF-8)
    QString LevelNumber;
};

// Converts row by row, in table order: score, name (through the route of
// codePage), level number. The first cell that does not convert ends it with
// EConvertError, a name over 63 bytes with ENameTooLong.
QByteArray EncodeScoreCells(const QList<TScoreCells> &rows, quint16 codePage, qint64 floorLength);
