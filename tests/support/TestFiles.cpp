/*
 * Implements the file and score-entry helpers used by the tests. ScoreEntry fills a zeroed buffer
 * field by field, and NumberedEntries joins such entries into the content of a whole score file.
 */
#include "TestFiles.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstring>

void WriteFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    // On failure this returns from the helper only; the calling test is marked failed but runs on.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes.data(), bytes.size()), bytes.size());
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray(""); // an empty file is not a missing one
    return bytes;
}

QByteArray ScoreEntry(qint32 score, QByteArrayView nameField, qint32 levelNumber)
{
    // The layout written out here on purpose, not taken from the program.
    constexpr qsizetype EntrySize = 72, NameOffset = 4, NameSize = 64, LevelOffset = 68;
    Q_ASSERT(nameField.size() <= NameSize);
    QByteArray entry(EntrySize, '\0');
    const auto putLittleEndian = [&entry](qsizetype offset, qint32 value) {
        // Unsigned bits make the shifts well defined for negative scores: -7 is stored as F9 FF FF
        // FF.
        const auto bits = quint32(value);
        for (int i = 0; i < 4; ++i)
            entry[offset + i] = char((bits >> (8 * i)) & 0xFF);
    };
    putLittleEndian(0, score);
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (!nameField.isEmpty())
        std::memcpy(entry.data() + NameOffset, nameField.data(),
                    size_t(std::min(nameField.size(), NameSize)));
    putLittleEndian(LevelOffset, levelNumber);
    return entry;
}

QByteArray NumberedEntries(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += ScoreEntry(i * 100, "P" + QByteArray::number(i), i);
    return bytes;
}
