#include "IniFile.h"

#include "ErrorMessages.h"
#include "Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QByteArray Utf8Bom("\xEF\xBB\xBF");

enum class TLineKind { Other, Section, Key };

struct TParsedLine
{
    TLineKind Kind = TLineKind::Other;
    QString Name; // the section's or the key's name, trimmed
    QString Value;
};

QString Unquoted(const QString &value)
{
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        return value.mid(1, value.size() - 2);
    return value;
}

TParsedLine ParseLine(QByteArray raw, bool isFirstLine)
{
    if (isFirstLine && raw.startsWith(Utf8Bom))
        raw.remove(0, Utf8Bom.size());
    const QString text = QString::fromUtf8(raw).trimmed();
    if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#'))
        return {};
    if (text.startsWith(u'[') && text.endsWith(u']') && text.size() >= 2)
        return {TLineKind::Section, text.mid(1, text.size() - 2).trimmed(), {}};
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return {};
    return {TLineKind::Key, text.left(equals).trimmed(), Unquoted(text.mid(equals + 1).trimmed())};
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value is one line; one that reading would change (white space at its
// ends, or matching quotes around it) is written inside double quotes, which
// reading removes again.
QString EncodedValue(QString value)
{
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    const bool readingWouldChange =
        value.trimmed().size() != value.size() || Unquoted(value) != value;
    return readingWouldChange ? u'"' + value + u'"' : value;
}

struct TKeyPlace
{
    qsizetype KeyLine = -1;          // the key's line, when it exists
    qsizetype SectionLine = -1;      // the first line of the section, when it exists
    qsizetype LastKeyOfSection = -1; // that section's last key line
};

TKeyPlace FindKey(const QList<QByteArray> &lines, const QString &section, const QString &key)
{
    TKeyPlace place;
    bool inSection = false;
    bool inFirstSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TParsedLine line = ParseLine(lines[i], i == 0);
        if (line.Kind == TLineKind::Section) {
            inSection = SameName(line.Name, section);
            inFirstSection = inSection && place.SectionLine < 0;
            if (inFirstSection)
                place.SectionLine = i;
        } else if (line.Kind == TLineKind::Key && inSection) {
            if (inFirstSection)
                place.LastKeyOfSection = i;
            if (place.KeyLine < 0 && SameName(line.Name, key))
                place.KeyLine = i;
        }
    }
    return place;
}

QByteArray LineEnd(const QList<QByteArray> &lines)
{
    if (!lines.isEmpty())
        return lines.front().endsWith('\r') ? "\r" : "";
#ifdef Q_OS_WIN
    return "\r";
#else
    return "";
#endif
}
} // namespace

TIniFile::TIniFile(QString path) : Path(std::move(path))
{
    if (!QFileInfo::exists(Path))
        return;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(ErrorMessages::UnableToOpenFile(Path, file.errorString()));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(ErrorMessages::UnableToOpenFile(Path, file.errorString()));
    Lines = content.split('\n');
    // A final line end leaves an empty piece behind; it is not a line.
    if (!Lines.isEmpty() && Lines.back().isEmpty())
        Lines.removeLast();
}

QString TIniFile::ReadString(const QString &section, const QString &key,
                             const QString &defaultValue) const
{
    const TKeyPlace place = FindKey(Lines, section, key);
    if (place.KeyLine < 0)
        return defaultValue;
    return ParseLine(Lines[place.KeyLine], place.KeyLine == 0).Value;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const TKeyPlace place = FindKey(Lines, section, key);
    const QByteArray lineEnd = LineEnd(Lines);
    if (place.KeyLine >= 0) {
        // The key keeps its place and its letter case; only the value changes.
        QByteArray &raw = Lines[place.KeyLine];
        const bool hasBom = place.KeyLine == 0 && raw.startsWith(Utf8Bom);
        const QString existingKey = ParseLine(raw, place.KeyLine == 0).Name;
        QByteArray rewritten = (existingKey + u'=' + EncodedValue(value)).toUtf8();
        if (hasBom)
            rewritten.prepend(Utf8Bom);
        if (raw.endsWith('\r'))
            rewritten.append('\r');
        raw = rewritten;
    } else {
        const QByteArray keyLine = (key + u'=' + EncodedValue(value)).toUtf8() + lineEnd;
        if (place.SectionLine >= 0) {
            const qsizetype after =
                place.LastKeyOfSection >= 0 ? place.LastKeyOfSection : place.SectionLine;
            Lines.insert(after + 1, keyLine);
        } else {
            if (!Lines.isEmpty() && !QString::fromUtf8(Lines.back()).trimmed().isEmpty())
                Lines.append(lineEnd);
            Lines.append((u'[' + section + u']').toUtf8() + lineEnd);
            Lines.append(keyLine);
        }
    }

    QByteArray content;
    for (const QByteArray &line : std::as_const(Lines))
        content += line + '\n';
    // Written beside the file and then put in its place, so a failed write
    // leaves the old file whole. A folder that refuses new files but holds a
    // writable file gets a direct write.
    QSaveFile file(Path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw EFCreateError(ErrorMessages::UnableToCreateFile(Path, file.errorString()));
}

QString SettingsFilePath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/VIDeruru.ini"));
}
