// The text of a score or level cell as a signed 32-bit integer: leading
// blanks and tabs, a sign, a base prefix ($ x X 0x 0X hexadecimal, % binary,
// & octal), digits of the base and nothing else. Decimal numbers must fit 32
// bits signed; other bases are taken as 32-bit patterns.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

std::optional<qint32> TryStrToInt(QStringView text);

// Throws EConvertError ("\"%1\" is an invalid integer" with the whole text).
qint32 StrToInt(const QString &text);
