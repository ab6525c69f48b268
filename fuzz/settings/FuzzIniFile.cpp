// Writes keys chosen by the input into a settings file whose initial content
// is also the input's, then checks that a fresh reader sees every written
// value and that every other key reads as it did before.
#include "IniFile.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {
// Section and key names the program could use: no characters that mean
// something on an INI line, no white space at the ends.
QString NameFrom(const std::string &bytes)
{
    QString name;
    for (char c : bytes) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == ' ' || c == '.' || c == '-')
            name += QLatin1Char(c);
    }
    return name.trimmed();
}

struct TName
{
    QString Section, Key;
};
QString Folded(const TName &name)
{
    return name.Section.toCaseFolded() + QChar(0) + name.Key.toCaseFolded();
}

// Names that appear in the initial file, to probe the keys the writes must
// leave alone; a rough look is enough because the reader itself answers.
QList<TName> NamesIn(const QByteArray &content)
{
    QSet<QString> sections, keys;
    for (const QByteArray &line : content.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith('[') && text.endsWith(']') && text.size() >= 2)
            sections.insert(text.mid(1, text.size() - 2).trimmed());
        else if (const qsizetype equals = text.indexOf('='); equals >= 0)
            keys.insert(text.left(equals).trimmed());
        if (sections.size() > 16 || keys.size() > 16)
            break;
    }
    QList<TName> names;
    for (const QString &section : std::as_const(sections))
        for (const QString &key : std::as_const(keys))
            names.append({section, key});
    return names;
}

const QString Absent = QStringLiteral("\x01<absent>");

void Check(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "property violated: %s\n", what);
        abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VIDeruru.ini"));
    QFile::remove(path);

    FuzzedDataProvider input(data, size);
    const bool fileExists = input.ConsumeBool();
    const std::string initial = input.ConsumeRandomLengthString(4096);
    if (fileExists) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            abort();
        file.write(initial.data(), qint64(initial.size()));
    }

    const TIniFile before(path);
    QList<TName> probes = NamesIn(QByteArray::fromStdString(initial));
    QHash<QString, QString> written; // folded name -> value
    {
        TIniFile writer(path);
        for (int i = 0; i < 8 && input.remaining_bytes() > 0; ++i) {
            TName name{NameFrom(input.ConsumeRandomLengthString(12)),
                       NameFrom(input.ConsumeRandomLengthString(12))};
            // Reuse a name from the file now and then, to hit existing keys.
            if (!probes.isEmpty() && input.ConsumeBool())
                name = probes[input.ConsumeIntegralInRange<qsizetype>(0, probes.size() - 1)];
            if (name.Section.isEmpty() || name.Key.isEmpty() ||
                NameFrom(name.Section.toStdString()) != name.Section ||
                NameFrom(name.Key.toStdString()) != name.Key)
                continue;
            QString value = QString::fromUtf8(input.ConsumeRandomLengthString(64));
            writer.WriteString(name.Section, name.Key, value);
            // A value is one line: line breaks become spaces.
            written.insert(Folded(name), value.replace('\r', ' ').replace('\n', ' '));
            Check(writer.ReadString(name.Section, name.Key, Absent) == written[Folded(name)],
                  "the writer's copy holds the value");
            probes.append(name);
        }
    }

    const TIniFile after(path);
    for (const TName &name : std::as_const(probes)) {
        const QString now = after.ReadString(name.Section, name.Key, Absent);
        if (const auto value = written.constFind(Folded(name)); value != written.cend())
            Check(now == *value, "a written key reads back");
        else
            Check(now == before.ReadString(name.Section, name.Key, Absent),
                  "a key not written keeps its value");
    }
    return 0;
}
