// What the tests share for files on disk: whole-file reads and writes, and
// score file entries built byte by byte, independently of the code under
// test.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Replaces the file at path with bytes. A failure fails the calling test.
void WriteFile(const QString &path, QByteArrayView bytes);

// The file's bytes; a null QByteArray when the file is missing or cannot be
// read, an empty (not null) one for an empty file. Test for "not written"
// with isNull(): QCOMPARE treats a null and an empty QByteArray as equal.
QByteArray ReadFile(const QString &path);

// One 72-byte score file entry: score and level number little-endian, the
// name field holding nameField as given (at most 64 bytes) and zeros after.
QByteArray ScoreEntry(qint32 score, QByteArrayView nameField, qint32 levelNumber);

// count entries with scores 100, 200, ..., names "P1", "P2", ... and level
// numbers 1, 2, ...
QByteArray NumberedEntries(int count);
