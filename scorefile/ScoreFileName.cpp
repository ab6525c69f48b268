#include "ScoreFileName.h"

namespace {

bool IsFolderSeparator(QChar c)
{
    return c == u'\\' || c == u'/' || c == u':';
}

QChar LowerAsciiLetter(QChar c)
{
    // Only A to Z are folded, so no locale can make another name match.
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

} // namespace

bool HasScoreFileExtension(const QString &fileName)
{
    qsizetype nameStart = 0;
    for (qsizetype i = fileName.size(); i > 0; --i) {
        if (IsFolderSeparator(fileName[i - 1])) {
            nameStart = i;
            break;
        }
    }
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot inside a folder's name, or one that begins the file's name,
    // starts no extension.
    if (dot <= nameStart)
        return false;

    static constexpr char16_t Wanted[] = u".dat";
    const QStringView extension = QStringView(fileName).mid(dot);
    if (extension.size() != 4)
        return false;
    for (qsizetype i = 0; i < 4; ++i) {
        if (LowerAsciiLetter(extension[i]) != QChar(Wanted[i]))
            return false;
    }
    return true;
}
