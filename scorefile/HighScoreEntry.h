// One 72-byte record of a score file: score, 64-byte name field, level
// number. Integers are little-endian two's complement on every host.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

inline constexpr qsizetype HighScoreEntrySize = 72;
inline constexpr qsizetype NameFieldOffset = 4;
inline constexpr qsizetype NameFieldSize = 64;
inline constexpr qsizetype LevelNumberOffset = 68;
// A written name field always keeps one zero byte.
inline constexpr qsizetype MaxRawNameLength = NameFieldSize - 1;

// A view of one entry's 72 bytes inside a file's buffer.
struct HighScoreEntry
{
    const char *Bytes; // HighScoreEntrySize bytes

    qint32 Score() const;
    // The name field up to its first zero byte, or all 64 bytes.
    QByteArray RawName() const;
    qint32 LevelNumber() const;
};

// True when all 72 bytes of the entry are zero.
bool IsEntryNull(const HighScoreEntry &entry);

// Writes one entry at dest (72 bytes): score, the raw name followed by zero
// bytes to the end of the field, level number. rawName must be at most
// MaxRawNameLength bytes.
void WriteHighScoreEntry(char *dest, qint32 score, QByteArrayView rawName, qint32 levelNumber);
