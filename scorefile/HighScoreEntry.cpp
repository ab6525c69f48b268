/*
 * Converts between a high score entry's fixed byte layout and its values. Both numbers are stored
 * little-endian whatever the host's byte order, and the name stays raw bytes, not decoded here.
 */
#include "HighScoreEntry.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

qint32 HighScoreEntry::Score() const
{
    return qFromLittleEndian<qint32>(Bytes);
}

QByteArray HighScoreEntry::RawName() const
{
    // The name ends at its first zero byte, or fills the whole field; the
    // level number after the field is never part of it.
    const char *field = Bytes + NameFieldOffset;
    const void *zero = std::memchr(field, 0, NameFieldSize);
    const qsizetype length = zero ? static_cast<const char *>(zero) - field : NameFieldSize;
    return QByteArray(field, length);
}

qint32 HighScoreEntry::LevelNumber() const
{
    return qFromLittleEndian<qint32>(Bytes + LevelNumberOffset);
}

bool IsEntryNull(const HighScoreEntry &entry)
{
    static constexpr char Zeros[HighScoreEntrySize] = {};
    // Compares the whole entry, so bytes left behind an empty name's terminator already make it
    // non-null.
    return std::memcmp(entry.Bytes, Zeros, HighScoreEntrySize) == 0;
}

void WriteHighScoreEntry(char *dest, qint32 score, QByteArrayView rawName, qint32 levelNumber)
{
    Q_ASSERT(rawName.size() <= MaxRawNameLength);
    qToLittleEndian<qint32>(score, dest);
    char *field = dest + NameFieldOffset;
    const qsizetype nameLength = std::min(rawName.size(), MaxRawNameLength);
    // An empty view may have a null data pointer, which memcpy must not be given.
    if (nameLength > 0)
        std::memcpy(field, rawName.data(), static_cast<size_t>(nameLength));
    // Clears the rest of the field, so no old bytes of dest remain after a shorter name.
    std::memset(field + nameLength, 0, static_cast<size_t>(NameFieldSize - nameLength));
    qToLittleEndian<qint32>(levelNumber, dest + LevelNumberOffset);
}
