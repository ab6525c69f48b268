/*
 * Turns score rows into CSV bytes and CSV bytes back into cells of text. Writing goes row by row
 * through AppendField, which quotes a name only where NeedsQuotes asks for it. Reading pulls
 * records one at a time from a TCsvReader, whose position and line counter only move forward. The
 * first record that is not blank becomes the header and fixes which column holds what; later
 * records are checked against it. A format error throws ETableError, so the caller gets the whole
 * table or none of it.
 */
#include "CsvTable.h"

#include "CliErrors.h"

#include <QCoreApplication>

#include <array>
#include <optional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("mhscores-cli", text);
}

bool NeedsQuotes(QByteArrayView field)
{
    // An empty name can go bare: the row still has its commas, so the reader cannot take it for a
    // blank line.
    if (field.isEmpty())
        return false;
    // Leading and trailing blanks are quoted so that tools which trim
    // unquoted fields leave them alone.
    if (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' ||
        field.back() == '\t')
        return true;
    // A bare comma or LF would split the field, and PlainField refuses a bare quote.
    for (const char c : field)
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

void AppendField(QByteArray &out, QByteArrayView field)
{
    if (!NeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    // The name a"b comes out as "a""b"; QuotedField undoes the doubling.
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

struct TCsvRecord
{
    int Line = 0; // where the record begins
    QList<QByteArray> Fields;
    bool Blank = false; // an empty line, not even an empty quoted field
};

// Splits the whole text into records, following RFC 4180 and accepting CRLF
// as well as LF line ends.
class TCsvReader
{
public:
    TCsvReader(QByteArrayView bytes, const QString &source) : Bytes(bytes), Source(source)
    {
        // Left in place, the mark would stick to the first header name and keep it from being
        // recognised.
        if (Bytes.startsWith("\xEF\xBB\xBF")) // spreadsheets like to start with a BOM
            Pos = 3;
    }

    std::optional<TCsvRecord> NextRecord()
    {
        // The end is tested only between records. A final line end therefore adds no record, while
        // a text ending in "a," still gives two fields, the second one empty.
        if (Pos >= Bytes.size())
            return std::nullopt;
        TCsvRecord record;
        // Taken before the fields are read, because a quoted field may span lines and advance
        // Line.
        record.Line = Line;
        bool quoted = false;
        for (;;) {
            quoted = Peek() == '"';
            record.Fields.append(quoted ? QuotedField() : PlainField());
            if (Peek() == ',') {
                ++Pos;
                continue;
            }
            EndOfLine();
            break;
        }
        record.Blank = record.Fields.size() == 1 && !quoted && record.Fields.front().isEmpty();
        return record;
    }

    // The line is a parameter because the reader has already moved past a record by the time the
    // caller checks it.
    [[noreturn]] void Fail(int line, const QString &what) const
    {
        throw ETableError(tr("%1, line %2: %3").arg(Source, QString::number(line), what));
    }

private:
    // Returns -1 past the end. Bytes go through unsigned char, so 0xFF is 255 and cannot be
    // mistaken for the end.
    int Peek(qsizetype ahead = 0) const
    {
        return Pos + ahead < Bytes.size() ? static_cast<unsigned char>(Bytes[Pos + ahead]) : -1;
    }

    // A CR counts only together with the LF after it; alone it stays part of the field.
    bool AtLineEnd() const { return Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'); }

    // Called only at a line end or at the end of the text, so a CR found here has its LF behind
    // it. At the end of the text it does nothing.
    void EndOfLine()
    {
        if (Peek() == '\r')
            ++Pos;
        if (Peek() == '\n') {
            ++Pos;
            ++Line;
        }
    }

    QByteArray PlainField()
    {
        const qsizetype start = Pos;
        while (Pos < Bytes.size() && Peek() != ',' && !AtLineEnd()) {
            if (Peek() == '"')
                Fail(Line, tr("a quote inside a field that does not begin with a quote"));
            ++Pos;
        }
        return Bytes.sliced(start, Pos - start).toByteArray();
    }

    QByteArray QuotedField()
    {
        // An unclosed quote swallows the rest of the text, so the error names the line where the
        // field opened, not the last one.
        const int startLine = Line;
        ++Pos; // the opening quote
        QByteArray field;
        for (;;) {
            if (Pos >= Bytes.size())
                Fail(startLine, tr("a quoted field is not closed"));
            const char c = Bytes[Pos++];
            // For a doubled quote the second one is skipped and the first is appended below; a
            // single one closes the field and is not appended.
            if (c == '"') {
                if (Peek() != '"')
                    break;
                ++Pos; // a doubled quote stands for one
            } else if (c == '\n') {
                // Line ends inside quotes are kept as data but still counted, so that later
                // messages name the right line.
                ++Line;
            }
            field += c;
        }
        if (Pos < Bytes.size() && Peek() != ',' && !AtLineEnd())
            Fail(Line, tr("a closing quote is followed by more text in the same field"));
        return field;
    }

    // Only a view: the caller's bytes must outlive the reader.
    QByteArrayView Bytes;
    QString Source;
    qsizetype Pos = 0;
    int Line = 1;
};

} // namespace

QByteArray WriteCsvTable(const QList<TTableRow> &rows)
{
    QByteArray out = "position,score,name,level\n";
    for (const TTableRow &row : rows) {
        out += QByteArray::number(row.Position) + ',' + QByteArray::number(row.Score) + ',';
        // Only the name can need quotes; the other three values are plain decimal integers.
        AppendField(out, row.Name);
        out += ',' + QByteArray::number(row.LevelNumber) + '\n';
    }
    return out;
}

QList<TScoreCells> ReadCsvTable(QByteArrayView bytes, const QString &source)
{
    TCsvReader reader(bytes, source);

    std::optional<TCsvRecord> header;
    // Blank lines before the header are skipped, and header stays empty only when the text runs
    // out.
    do
        header = reader.NextRecord();
    while (header && header->Blank);
    if (!header)
        throw ETableError(
            tr("%1: the table is empty; it needs the header line \"position,score,name,level\"")
                .arg(source));

    // Column index of position, score, name and level, found by name; only
    // the position may be missing.
    static constexpr std::array<const char *, 4> Wanted{"position", "score", "name", "level"};
    // The header "Name,Score,Level" gives {-1, 1, 0, 2}: no position, score in field 1, name in
    // field 0, level in field 2.
    std::array<qsizetype, 4> column{-1, -1, -1, -1};
    for (qsizetype i = 0; i < header->Fields.size(); ++i) {
        const QByteArray name = header->Fields[i].trimmed().toLower();
        for (std::size_t k = 0; k < Wanted.size(); ++k) {
            if (name != Wanted[k])
                continue;
            // Only the four known names are checked for repeats; unknown columns may share a name.
            if (column[k] >= 0)
                reader.Fail(
                    header->Line,
                    tr("the column \"%1\" appears twice").arg(QLatin1StringView(Wanted[k])));
            column[k] = i;
        }
    }
    // Starts at 1 to leave out the position. After this loop the three other indexes are valid for
    // the header.
    for (std::size_t k = 1; k < Wanted.size(); ++k)
        if (column[k] < 0)
            reader.Fail(header->Line,
                        tr("the header has no \"%1\" column").arg(QLatin1StringView(Wanted[k])));

    QList<TScoreCells> rows;
    while (std::optional<TCsvRecord> record = reader.NextRecord()) {
        if (record->Blank)
            continue;
        // Equal field counts are what make the header's column indexes valid for this record too.
        if (record->Fields.size() != header->Fields.size())
            reader.Fail(record->Line, tr("the row has %1 fields but the header has %2")
                                          .arg(record->Fields.size())
                                          .arg(header->Fields.size()));
        const QByteArray &name = record->Fields[column[2]];
        // A zero byte would end the name early in the file.
        if (name.contains('\0'))
            reader.Fail(record->Line, tr("a name cannot hold a zero byte"));
        rows.append(TScoreCells{QString::fromUtf8(record->Fields[column[1]]), name,
                                QString::fromUtf8(record->Fields[column[3]])});
    }
    return rows;
}
