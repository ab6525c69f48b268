#include "FileAccess.h"

#include "FileAccessPlatform.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace {

TWriteFaultHook &WriteFaultHook()
{
    static TWriteFaultHook hook;
    return hook;
}

bool IsPathSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'/' || c == u'\\' || c == u':';
#else
    return c == u'/';
#endif
}

} // namespace

bool FileExists(const QString &path)
{
    // isFile() follows links and is false for folders and devices.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void SetWriteFaultHookForTesting(TWriteFaultHook hook)
{
    WriteFaultHook() = std::move(hook);
}

namespace FileAccessDetail {

bool WriteFaultInjected(qint64 bytesWritten)
{
    const TWriteFaultHook &hook = WriteFaultHook();
    return hook && !hook(bytesWritten);
}

QString TemporaryPathBeside(const QString &target, int attempt)
{
    qsizetype nameStart = target.size();
    while (nameStart > 0 && !IsPathSeparator(target[nameStart - 1]))
        --nameStart;
    // A long name is shortened so the temporary name still fits the
    // system's limit for one name.
    const QString name = target.mid(nameStart).left(100);
    const quint32 random = QRandomGenerator::global()->generate();
    return target.left(nameStart) + QStringLiteral(".~") + name + u'.' +
           QString::number(random, 16) + u'-' + QString::number(attempt) + QStringLiteral(".tmp");
}

} // namespace FileAccessDetail
