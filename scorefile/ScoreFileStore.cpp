#include "ScoreFileStore.h"

#include "FileAccess.h"
#include "ScoreFileName.h"

TLoadedScoreFile ReadScoreFile(const QString &path)
{
    TLoadedScoreFile loaded;
    if (!FileExists(path)) {
        loaded.Refusal = TLoadRefusal::NotAFile;
        return loaded;
    }
    if (!HasScoreFileExtension(path)) {
        loaded.Refusal = TLoadRefusal::NotDatName;
        return loaded;
    }
    const QByteArray bytes = ReadWholeFileDenyWrite(path);
    if (!IsScoreFileLength(bytes.size())) {
        loaded.Refusal = TLoadRefusal::BadLength;
        return loaded;
    }
    loaded.Rows = DecodeScoreFile(bytes);
    return loaded;
}

void WriteScoreCells(const QString &path, const QList<TScoreCells> &rows, quint16 codePage)
{
    // Only the existing file's length is used; asking for write access here
    // also refuses a read-only target before any cell is converted.
    const qint64 floorLength = FileExists(path) ? LengthOfFileForUpdate(path) : 0;
    const QByteArray bytes = EncodeScoreCells(rows, codePage, floorLength);
    ReplaceFileContents(path, bytes);
}
