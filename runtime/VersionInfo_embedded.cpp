// The version resource on systems whose executables carry none: the strings
// that the Windows build stores in its VERSIONINFO are built into the program
// from the project version instead, and belong to the running executable only.
#include "Errors.h"
#include "ProgramVersion.h"
#include "VersionInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString ResourceNotFound()
{
    return QCoreApplication::translate("ErrorMessages", "Resource \"%1\" not found")
        .arg(QStringLiteral("1"));
}

bool IsRunningExecutable(const QString &path)
{
    if (path.isEmpty() || QCoreApplication::instance() == nullptr)
        return false;
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return !own.isEmpty() && QFileInfo(path).canonicalFilePath() == own;
}
} // namespace

void TVersionInfo::ReadFile(const QString &path)
{
    Strings.clear();
    if (!IsRunningExecutable(path))
        throw EProgramError(ResourceNotFound());

    const QFileInfo executable(path);
    const QString version = QStringLiteral(MH_VERSION_STRING);
    Strings.insert(QStringLiteral("CompanyName"), QStringLiteral(MH_AUTHOR));
    Strings.insert(QStringLiteral("FileDescription"), QStringLiteral(MH_APP_TITLE));
    Strings.insert(QStringLiteral("FileVersion"), version);
    Strings.insert(QStringLiteral("InternalName"), executable.completeBaseName());
    Strings.insert(QStringLiteral("OriginalFilename"), executable.fileName());
    Strings.insert(QStringLiteral("ProductName"), QStringLiteral(MH_APP_TITLE));
    Strings.insert(QStringLiteral("ProductVersion"), version);
}
