// File access on Windows: share modes keep writers out while a score file is
// read, and ReplaceFileW keeps the replaced file's attributes and security.
#include "ErrorMessages.h"
#include "Errors.h"
#include "FileAccess.h"
#include "FileAccessPlatform.h"

#include <QDir>

#include <memory>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

using namespace FileAccessDetail;

namespace {

QString SystemText(DWORD error)
{
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // buffer, hence the cast of a pointer to the pointer.
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    // Takes ownership before the length check, so both returns free the buffer with LocalFree. An
    // error without a system text comes back as its number, such as "5"; trimmed drops the line
    // break that system messages end with.
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(buffer, &LocalFree);
    if (length == 0)
        return QString::number(error);
    return QString::fromWCharArray(buffer, static_cast<qsizetype>(length)).trimmed();
}

std::wstring NativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Sole owner of a file handle. INVALID_HANDLE_VALUE, which CreateFileW returns on failure, marks
// it as not open; copying is disabled because two owners would close the same handle twice.
class THandle
{
public:
    explicit THandle(HANDLE handle) : Handle(handle) {}
    ~THandle()
    {
        if (IsOpen())
            CloseHandle(Handle);
    }
    THandle(const THandle &) = delete;
    THandle &operator=(const THandle &) = delete;

    bool IsOpen() const { return Handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return Handle; }
    bool Close()
    {
        // The member is cleared first, so the destructor does not close the handle again even when
        // CloseHandle reports failure.
        const HANDLE handle = Handle;
        Handle = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

private:
    HANDLE Handle;
};

// Sharing only reads makes the open fail while another program has the file open for writing, and
// keeps new writers out until the handle is closed.
HANDLE OpenExisting(const QString &path, DWORD access)
{
    return CreateFileW(NativePath(path).c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A temporary file that is deleted unless it was put in place.
class TTemporaryFile
{
public:
    TTemporaryFile(std::wstring path, HANDLE handle) : Path(std::move(path)), File(handle) {}
    ~TTemporaryFile()
    {
        // The file was opened without sharing, so DeleteFileW would fail while this handle is
        // open. The member's own destructor runs only after this body, too late for the delete.
        if (File.IsOpen())
            File.Close();
        if (!Placed)
            DeleteFileW(Path.c_str());
    }
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;

    THandle &Handle() { return File; }
    bool PutInPlaceOf(const std::wstring &target)
    {
        // ReplaceFileW needs an existing target, so a new file is moved into place instead. The
        // caller must have closed the handle first. Failing to merge attributes or access lists
        // does not stop the replacement.
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            Placed = ReplaceFileW(target.c_str(), Path.c_str(), nullptr,
                                  REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS,
                                  nullptr, nullptr) != 0;
        else
            Placed = MoveFileExW(Path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
        return Placed;
    }

private:
    std::wstring Path;
    THandle File;
    bool Placed = false;
};

} // namespace

QByteArray ReadWholeFileDenyWrite(const QString &path)
{
    THandle file(OpenExisting(path, GENERIC_READ));
    if (!file.IsOpen())
        throw EFOpenError(ErrorMessages::UnableToOpenFile(path, SystemText(GetLastError())));
    LARGE_INTEGER size{};
    GetFileSizeEx(file.Get(), &size);

    const std::optional<QByteArray> bytes =
        ReadToEnd(size.QuadPart, [&](char *dest, qint64 max) -> qint64 {
            DWORD count = 0;
            // Capping the request keeps it within a DWORD. A 100000-byte file is read as 65536 and
            // then 34464 bytes, and a last read returning 0 ends the loop.
            const DWORD wanted = static_cast<DWORD>(std::min<qint64>(max, IoBlockSize));
            if (!ReadFile(file.Get(), dest, wanted, &count, nullptr))
                return -1;
            return count;
        });
    if (!bytes)
        throw EReadError(ErrorMessages::StreamReadError());
    return *bytes;
}

qint64 LengthOfFileForUpdate(const QString &path)
{
    // Fails for a file marked read-only and for one another program has open
    // for writing.
    THandle file(OpenExisting(path, GENERIC_READ | GENERIC_WRITE));
    LARGE_INTEGER size{};
    if (!file.IsOpen() || !GetFileSizeEx(file.Get(), &size))
        throw EInOutError(ErrorMessages::AccessDenied());
    return size.QuadPart;
}

void ReplaceFileContents(const QString &path, QByteArrayView data)
{
    std::optional<TTemporaryFile> temporary;
    for (int attempt = 0; !temporary; ++attempt) {
        std::wstring tempPath = NativePath(TemporaryPathBeside(path, attempt));
        // CREATE_NEW fails if the name is taken, so an existing file is never overwritten; a clash
        // leads to another name, up to attempt 100.
        const HANDLE handle = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        // Saved at once, because later calls may overwrite the thread's last error.
        const DWORD error = GetLastError();
        if (handle != INVALID_HANDLE_VALUE)
            temporary.emplace(std::move(tempPath), handle);
        else if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || attempt >= 100)
            throw EFCreateError(ErrorMessages::UnableToCreateFile(path, SystemText(error)));
    }
    THandle &file = temporary->Handle();

    const bool written = WriteInBlocks(data, [&](const char *source, qint64 count) {
        DWORD done = 0;
        // A write that stores fewer bytes than asked counts as a failure.
        return WriteFile(file.Get(), source, static_cast<DWORD>(count), &done, nullptr) &&
               done == static_cast<DWORD>(count);
    });
    // The data must be flushed and the handle closed before the temporary file can replace the
    // target. Throwing here destroys temporary, which deletes the file and leaves the target
    // untouched.
    if (!written || !FlushFileBuffers(file.Get()) || !file.Close())
        throw EWriteError(ErrorMessages::StreamWriteError());

    if (!temporary->PutInPlaceOf(NativePath(path)))
        throw EFCreateError(ErrorMessages::UnableToCreateFile(path, SystemText(GetLastError())));
}
