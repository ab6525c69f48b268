// The program's access to files. Every OS-specific detail of how a score file
// is opened, measured and replaced lives behind these functions.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// True when path names an existing file. A folder does not count; a link
// counts when its target is an existing file.
bool FileExists(const QString &path);

// Reads the whole file while other programs may read it but not write it.
// Throws EFOpenError ("Unable to open file ...", naming path and the system's
// text) when it cannot be opened, EReadError when reading fails.
QByteArray ReadWholeFileDenyWrite(const QString &path);

// Opens an existing file for reading and writing only to learn its length.
// Throws EInOutError ("Access denied") when that is not allowed, also for a
// file marked read-only.
qint64 LengthOfFileForUpdate(const QString &path);

// Makes data the whole new content of the file at path: it is written to a
// temporary file in the same folder, flushed, and only then put in place of
// the target, keeping the target's permissions. On any failure the target is
// left as it was and no temporary file stays behind. Throws EFCreateError
// ("Unable to create file ...", naming path, never the temporary file) or
// EWriteError ("Stream write error").
void ReplaceFileContents(const QString &path, QByteArrayView data);

// Test seam: when set, called before each block is written during
// ReplaceFileContents with the number of bytes written so far; returning
// false makes that write fail as a full disk would.
using TWriteFaultHook = std::function<bool(qint64 bytesWritten)>;
void SetWriteFaultHookForTesting(TWriteFaultHook hook);
