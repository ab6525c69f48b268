// The settings object: an INI file read whole when it is opened and
// rewritten whole at every write. Section and key names are compared without
// letter case; everything else in the file (other sections, keys, comments,
// stray lines) survives a rewrite in its place. UTF-8.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TIniFile
{
public:
    // Reads the file; a missing file is an empty copy and creates nothing.
    // Throws EFOpenError when the file exists but cannot be read.
    explicit TIniFile(QString path);

    QString ReadString(const QString &section, const QString &key,
                       const QString &defaultValue) const;

    // Updates the copy and rewrites the whole file at once. A value is one
    // line (line breaks become spaces); one that reading would change (white
    // space at its ends, matching quotes around it) is written in double
    // quotes so that it reads back as given. Throws
    // EFCreateError when the file cannot be written; the copy then keeps the
    // value, the file keeps its old content.
    void WriteString(const QString &section, const QString &key, const QString &value);

    const QString &FileName() const { return Path; }

private:
    QString Path;
    // The file as read, line by line, without the "\n"; kept as bytes so
    // that lines the program does not touch are written back unchanged.
    QList<QByteArray> Lines;
};

// "VIDeruru.ini" beside the executable.
QString SettingsFilePath();

inline constexpr const char *SettingsSection = "VIDeruru";
inline constexpr const char *DirectoryKey = "Directory";
inline constexpr const char *LanguageKey = "Language";
