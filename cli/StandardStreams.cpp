/*
 * Reads all of standard input into memory and writes whole byte arrays to standard output,
 * throwing on failure.
 */
#include "StandardStreams.h"

#include "ErrorMessages.h"
#include "Errors.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Windows opens the standard streams in text mode, which would turn LF into
// CRLF and stop reading at a Ctrl+Z byte.
void UseBinaryMode(std::FILE *stream)
{
#ifdef Q_OS_WIN
    _setmode(_fileno(stream), _O_BINARY);
#else
    (void)stream;
#endif
}

} // namespace

QByteArray ReadStandardInput()
{
    UseBinaryMode(stdin);
    QByteArray bytes;
    char block[65536];
    for (;;) {
        // A short count means the end or an error, and ferror tells them apart after the loop.
        // Input of exactly 65536 bytes takes a second read, which returns 0.
        const std::size_t count = std::fread(block, 1, sizeof block, stdin);
        bytes.append(block, static_cast<qsizetype>(count));
        if (count < sizeof block)
            break;
    }
    if (std::ferror(stdin))
        throw EReadError(ErrorMessages::StreamReadError());
    return bytes;
}

void WriteStandardOutput(QByteArrayView bytes)
{
    UseBinaryMode(stdout);
    const auto size = static_cast<std::size_t>(bytes.size());
    // fwrite may only fill the buffer, so a full disk can show up first in fflush; both results
    // are needed.
    if (std::fwrite(bytes.data(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        throw EWriteError(ErrorMessages::StreamWriteError());
}

void WriteStandardError(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.data(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}
