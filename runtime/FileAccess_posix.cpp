// File access on POSIX systems. POSIX has no share modes: while a score file
// is read, other programs are not kept from writing it.
#include "ErrorMessages.h"
#include "Errors.h"
#include "FileAccess.h"
#include "FileAccessPlatform.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FileAccessDetail;

namespace {

QString SystemText(int error)
{
    return qt_error_string(error);
}

int OpenFile(const QByteArray &path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(path.constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

class TFileDescriptor
{
public:
    explicit TFileDescriptor(int fd) : Fd(fd) {}
    ~TFileDescriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    TFileDescriptor(const TFileDescriptor &) = delete;
    TFileDescriptor &operator=(const TFileDescriptor &) = delete;

    bool IsOpen() const { return Fd >= 0; }
    int Get() const { return Fd; }
    // Closing can report a late write failure, so the writer checks it.
    bool Close()
    {
        const int fd = Fd;
        Fd = -1;
        return ::close(fd) == 0;
    }

private:
    int Fd;
};

// A temporary file that is removed unless it was put in place.
class TTemporaryFile
{
public:
    TTemporaryFile(QByteArray path, int fd) : Path(std::move(path)), File(fd) {}
    ~TTemporaryFile()
    {
        if (!Placed)
            ::unlink(Path.constData());
    }
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;

    TFileDescriptor &Descriptor() { return File; }
    bool PutInPlaceOf(const QByteArray &target)
    {
        Placed = ::rename(Path.constData(), target.constData()) == 0;
        return Placed;
    }

private:
    QByteArray Path;
    TFileDescriptor File;
    bool Placed = false;
};

bool WriteAll(int fd, const char *data, qint64 count)
{
    while (count > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(count));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        count -= written;
    }
    return true;
}

// Best effort: makes the rename itself survive a crash.
void SyncFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    TFileDescriptor dir(OpenFile(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY));
    if (dir.IsOpen())
        ::fsync(dir.Get());
}

} // namespace

QByteArray ReadWholeFileDenyWrite(const QString &path)
{
    // O_NONBLOCK keeps a FIFO from hanging the open; it changes nothing for
    // a regular file.
    TFileDescriptor file(OpenFile(QFile::encodeName(path), O_RDONLY | O_NONBLOCK));
    if (!file.IsOpen())
        throw EFOpenError(ErrorMessages::UnableToOpenFile(path, SystemText(errno)));
    struct stat info;
    if (::fstat(file.Get(), &info) != 0)
        throw EFOpenError(ErrorMessages::UnableToOpenFile(path, SystemText(errno)));
    if (!S_ISREG(info.st_mode))
        throw EFOpenError(ErrorMessages::UnableToOpenFile(
            path, SystemText(S_ISDIR(info.st_mode) ? EISDIR : EINVAL)));

    const std::optional<QByteArray> bytes =
        ReadToEnd(info.st_size, [&](char *dest, qint64 max) -> qint64 {
            ssize_t count;
            do
                count = ::read(file.Get(), dest, static_cast<size_t>(max));
            while (count < 0 && errno == EINTR);
            return count;
        });
    if (!bytes)
        throw EReadError(ErrorMessages::StreamReadError());
    return *bytes;
}

qint64 LengthOfFileForUpdate(const QString &path)
{
    TFileDescriptor file(OpenFile(QFile::encodeName(path), O_RDWR | O_NONBLOCK));
    struct stat info;
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw EInOutError(ErrorMessages::AccessDenied());
    // A file without any write permission is marked read-only, even for a
    // user whom the system would let write it anyway.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw EInOutError(ErrorMessages::AccessDenied());
    return info.st_size;
}

void ReplaceFileContents(const QString &path, QByteArrayView data)
{
    // Through a link, the file it names gets the new content; the link stays.
    QString targetPath = path;
    const QFileInfo targetInfo(path);
    if (targetInfo.isSymLink() && !targetInfo.canonicalFilePath().isEmpty())
        targetPath = targetInfo.canonicalFilePath();
    const QByteArray target = QFile::encodeName(targetPath);

    struct stat old;
    const bool replacing = ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);

    // A new file gets the permissions a plain create would give it (0666
    // less the umask); a replaced one keeps its own, set below.
    const mode_t createMode = replacing ? S_IRUSR | S_IWUSR : 0666;
    std::optional<TTemporaryFile> temporary;
    for (int attempt = 0; !temporary; ++attempt) {
        const QByteArray tempPath = QFile::encodeName(TemporaryPathBeside(targetPath, attempt));
        const int fd = OpenFile(tempPath, O_WRONLY | O_CREAT | O_EXCL, createMode);
        if (fd >= 0)
            temporary.emplace(tempPath, fd);
        else if (errno != EEXIST || attempt >= 100)
            throw EFCreateError(ErrorMessages::UnableToCreateFile(path, SystemText(errno)));
    }
    TFileDescriptor &file = temporary->Descriptor();

    if (replacing) {
        // Owner first: changing it may clear set-id bits that fchmod restores.
        // Both may fail on file systems without permissions; that is no
        // reason to refuse the save.
        [[maybe_unused]] const int owned = ::fchown(file.Get(), old.st_uid, old.st_gid);
        ::fchmod(file.Get(), old.st_mode & 07777);
    }

    const bool written = WriteInBlocks(data, [&](const char *source, qint64 count) {
        return WriteAll(file.Get(), source, count);
    });
    if (!written || ::fsync(file.Get()) != 0 || !file.Close())
        throw EWriteError(ErrorMessages::StreamWriteError());

    if (!temporary->PutInPlaceOf(target))
        throw EFCreateError(ErrorMessages::UnableToCreateFile(path, SystemText(errno)));
    SyncFolderOf(targetPath);
}
