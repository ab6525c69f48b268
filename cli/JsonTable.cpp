/*
 * Writes score rows as a JSON array, assembled by hand with one entry per line, and reads such an
 * array back into cells of text. Reading lets Qt parse the whole document first, then takes the
 * entries in order, each through its own TEntryReader. The first fault throws ETableError, so no
 * partial list is returned.
 */
#include "JsonTable.h"

#include "CliErrors.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("mhscores-cli", text);
}

void AppendJsonString(QByteArray &out, const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += u'"';
    // This goes by UTF-16 units; both halves of a surrogate pair pass through unchanged and toUtf8
    // joins them again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            escaped += u"\\\"";
            break;
        case u'\\':
            escaped += u"\\\\";
            break;
        case u'\n':
            escaped += u"\\n";
            break;
        case u'\r':
            escaped += u"\\r";
            break;
        case u'\t':
            escaped += u"\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                escaped += c;
        }
    }
    escaped += u'"';
    out += escaped.toUtf8();
}

// The decimal text of a JSON number as the integer rules expect it; a
// number with a fraction keeps it, so the rules refuse it by its own text.
QString NumberText(double value)
{
    // Below 2^53 a double holds every integer exactly and the cast cannot overflow, so 1e3 in the
    // file gives "1000". Anything else takes the line below: 2.5 gives "2.5" and 1e20 gives
    // "1e+20".
    if (std::trunc(value) == value && std::fabs(value) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 17);
}

// Reads the members of one entry and puts that entry's number, counted from one, into each error.
class TEntryReader
{
public:
    TEntryReader(const QString &source, qsizetype entry) : Source(source), Entry(entry + 1) {}

    [[noreturn]] void Fail(const QString &what) const
    {
        throw ETableError(tr("%1, entry %2: %3").arg(Source, QString::number(Entry), what));
    }

    QJsonValue Member(const QJsonObject &object, const QString &key) const
    {
        // Looks for the key itself, so a member that is present but null is found here and left to
        // the caller's type check.
        const auto found = object.find(key);
        if (found == object.end())
            Fail(tr("there is no \"%1\"").arg(key));
        return *found;
    }

    QString IntegerText(const QJsonObject &object, const QString &key) const
    {
        const QJsonValue value = Member(object, key);
        // The string is passed on unchecked, whatever it holds.
        if (value.isString())
            return value.toString();
        if (value.isDouble())
            return NumberText(value.toDouble());
        Fail(tr("\"%1\" must be a number or a string").arg(key));
    }

private:
    QString Source;
    qsizetype Entry;
};

} // namespace

QByteArray WriteJsonTable(const QList<TTableRow> &rows, int &replacedNames)
{
    // Reset here, so the count covers this call alone whatever the caller passed in.
    replacedNames = 0;
    QByteArray out = "[";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TTableRow &row = rows[i];
        // A name may begin with a byte order mark; it is part of the name.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                         QStringConverter::Flag::ConvertInitialBom);
        // The decoder is made anew for each row, so hasError speaks of this name only. A name
        // counts once however many of its bytes were replaced.
        const QString name = decoder(row.Name);
        if (decoder.hasError())
            ++replacedNames;
        out += i == 0 ? "\n" : ",\n";
        out += "{\"position\":" + QByteArray::number(row.Position) +
               ",\"score\":" + QByteArray::number(row.Score) + ",\"name\":";
        AppendJsonString(out, name);
        out += ",\"level\":" + QByteArray::number(row.LevelNumber) + '}';
    }
    // An empty table becomes "[]" on one line; otherwise the last entry's line is ended before the
    // bracket.
    out += rows.isEmpty() ? "]\n" : "\n]\n";
    return out;
}

QList<TScoreCells> ReadJsonTable(QByteArrayView bytes, const QString &source)
{
    // Both the parser and the line count below work on the shortened view, so the error offset
    // fits it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const qsizetype offset = std::clamp<qsizetype>(parseError.offset, 0, bytes.size());
        const qsizetype line = bytes.first(offset).count('\n') + 1;
        throw ETableError(
            tr("%1, line %2: %3").arg(source, QString::number(line), parseError.errorString()));
    }
    if (!document.isArray())
        throw ETableError(tr("%1: the table must be a JSON array of entries").arg(source));

    const QJsonArray entries = document.array();
    QList<TScoreCells> rows;
    rows.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const TEntryReader reader(source, i);
        if (!entries[i].isObject())
            reader.Fail(tr("an entry must be an object"));
        const QJsonObject entry = entries[i].toObject();

        TScoreCells cells;
        cells.Score = reader.IntegerText(entry, QStringLiteral("score"));
        // Unlike score and level, a name given as a number is refused, not turned into text.
        const QJsonValue name = reader.Member(entry, QStringLiteral("name"));
        if (!name.isString())
            reader.Fail(tr("\"name\" must be a string"));
        // A zero character would end the name early in the file.
        if (name.toString().contains(QChar(u'\0')))
            reader.Fail(tr("a name cannot hold a zero character"));
        // Names go on as UTF-8 bytes, the same form in which ReadCsvTable hands them over.
        cells.Name = name.toString().toUtf8();
        cells.LevelNumber = reader.IntegerText(entry, QStringLiteral("level"));
        rows.append(std::move(cells));
    }
    return rows;
}
