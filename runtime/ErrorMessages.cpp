/*
 * Builds the program's failure texts. Each function translates a fixed pattern through tr, under
 * one shared context, then fills in its place markers.
 */
#include "ErrorMessages.h"

#include <QCoreApplication>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("ErrorMessages", text);
}
} // namespace

namespace ErrorMessages {

QString UnableToOpenFile(const QString &path, const QString &systemText)
{
    // Both values go in through one arg call, so a path that itself contains "%2" stays intact;
    // chained calls would put the system text inside it.
    return tr("Unable to open file \"%1\": %2").arg(path, systemText);
}

QString UnableToCreateFile(const QString &path, const QString &systemText)
{
    return tr("Unable to create file \"%1\": %2").arg(path, systemText);
}

QString InvalidInteger(const QString &text)
{
    return tr("\"%1\" is an invalid integer").arg(text);
}

QString AccessDenied()
{
    return tr("Access denied");
}

QString StreamReadError()
{
    return tr("Stream read error");
}

QString StreamWriteError()
{
    return tr("Stream write error");
}

QString NameTooLong(int row, qsizetype byteCount, int limit)
{
    return tr("The name in row %1 takes %2 bytes in this encoding; at most %3 fit.")
        .arg(row)
        .arg(byteCount)
        .arg(limit);
}

QString FixedRowsExceedRowCount()
{
    return tr("FixedRows can't be > RowCount");
}

} // namespace ErrorMessages
