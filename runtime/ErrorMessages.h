// The program's failure messages, in one place so every caller words them
// alike and the catalogs translate each once. Context: "ErrorMessages".
#pragma once

#include <QString>

namespace ErrorMessages {
// "Unable to open file \"%1\": %2" (path, the system's text for the failure)
QString UnableToOpenFile(const QString &path, const QString &systemText);
// "Unable to create file \"%1\": %2"
QString UnableToCreateFile(const QString &path, const QString &systemText);
// "\"%1\" is an invalid integer"
QString InvalidInteger(const QString &text);
QString AccessDenied();     // "Access denied"
QString StreamReadError();  // "Stream read error"
QString StreamWriteError(); // "Stream write error"
// "The name in row %1 takes %2 bytes in this encoding; at most %3 fit."
QString NameTooLong(int row, qsizetype byteCount, int limit);
// "FixedRows can't be > RowCount"
QString FixedRowsExceedRowCount();
} // namespace ErrorMessages
