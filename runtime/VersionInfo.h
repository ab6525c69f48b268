// The executable's version resource. On Windows it is read from the running
// executable's VERSIONINFO; elsewhere the same strings are built into the
// program from the project version.
#pragma once

#include <QHash>
#include <QString>

class TVersionInfo
{
public:
    // Reads the version resource of the executable at path. Throws
    // EProgramError ("Resource \"1\" not found") when it has none.
    void ReadFile(const QString &path);

    // The strings of the selected string table ("080904E4"), e.g. "FileVersion".
    QString String(const QString &name) const { return Strings.value(name); }

private:
    QHash<QString, QString> Strings;
};
