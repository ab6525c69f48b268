// What FileAccess.cpp shares with FileAccess_posix.cpp / FileAccess_win.cpp:
// the parts of reading and replacing a file that do not depend on the system.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <optional>

namespace FileAccessDetail {

inline constexpr qint64 IoBlockSize = 64 * 1024;

// True when the test hook wants the write of the next block to fail.
bool WriteFaultInjected(qint64 bytesWritten);

// A path for a new temporary file in target's folder. attempt makes each
// candidate differ; the caller creates it exclusively and tries again on a
// clash.
QString TemporaryPathBeside(const QString &target, int attempt);

// Reads until the end of the file. readBlock(dest, max) returns the bytes
// read, 0 at the end, or a negative value on failure (then nullopt).
template <typename ReadBlock>
std::optional<QByteArray> ReadToEnd(qint64 sizeHint, ReadBlock &&readBlock)
{
    QByteArray bytes(static_cast<qsizetype>(std::max<qint64>(sizeHint, 0)), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // One block more than the file's announced size shows where it ends.
        if (filled == bytes.size())
            bytes.resize(filled + IoBlockSize);
        const qint64 count = readBlock(bytes.data() + filled, bytes.size() - filled);
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        filled += static_cast<qsizetype>(count);
    }
    bytes.resize(filled);
    return bytes;
}

// Writes data in blocks; writeBlock(source, count) writes all of a block or
// returns false. False when any block fails, the test hook included.
template <typename WriteBlock> bool WriteInBlocks(QByteArrayView data, WriteBlock &&writeBlock)
{
    for (qint64 written = 0; written < data.size();) {
        const qint64 count = std::min<qint64>(IoBlockSize, data.size() - written);
        if (WriteFaultInjected(written) || !writeBlock(data.data() + written, count))
            return false;
        written += count;
    }
    return true;
}

} // namespace FileAccessDetail
