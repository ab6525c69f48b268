/*
 * Carries out a request that ParseCommandLine has already checked. Show and Export load a score
 * file into rows and format them as text, CSV or JSON; Import goes the other way, from table bytes
 * through cells to a score file. Input is read and converted in full before output is written, so
 * an exception on the way leaves the target as it was. Notes go to standard error after the write,
 * which keeps them out of a table sent to standard output.
 */
#include "Commands.h"

#include "CliErrors.h"
#include "CsvTable.h"
#include "FileAccess.h"
#include "JsonTable.h"
#include "ProgramVersion.h"
#include "ScoreFileName.h"
#include "ScoreFileStore.h"
#include "ScoreTableLoad.h"
#include "StandardStreams.h"
#include "TextTable.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("mhscores-cli", text);
}

bool IsStandardStream(const QString &path)
{
    return path == u"-";
}

// Compares canonical paths, so links and detours such as "x/../a.dat" and "a.dat" are recognised
// as one file. Both must exist, because canonicalFilePath is empty for a missing file and two
// missing ones would look equal.
bool IsSameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

// --format wins; otherwise a name ending in ".json" means JSON, anything
// else (standard input and output included) CSV.
TTableFormat FormatOf(const TCliRequest &request, const QString &tablePath)
{
    if (request.Format)
        return *request.Format;
    // The case of the ending does not matter: "Table.JSON" is JSON too.
    return tablePath.endsWith(u".json", Qt::CaseInsensitive) ? TTableFormat::Json
                                                             : TTableFormat::Csv;
}

void Show(const TCliRequest &request)
{
    WriteStandardOutput(FormatTextTable(LoadScoreTable(request.Path, request.Encoding->CodePage)));
}

void Export(const TCliRequest &request)
{
    // Without --output the table goes to standard output, just as with "-".
    const QString output = request.Output.value_or(QStringLiteral("-"));
    // A table written over a score file would destroy it.
    if (!IsStandardStream(output) &&
        (HasScoreFileExtension(output) || IsSameFile(output, request.Path)))
        throw EUsageError(tr("export writes a table, not a score file; \"%1\" ends in \".dat\" "
                             "or is the file being exported.")
                              .arg(output));
    const QList<TTableRow> rows = LoadScoreTable(request.Path, request.Encoding->CodePage);
    QByteArray table;
    // Only the JSON writer is given this counter. For CSV it stays 0, and the note at the end is
    // skipped.
    int replacedNames = 0;
    if (FormatOf(request, output) == TTableFormat::Json)
        table = WriteJsonTable(rows, replacedNames);
    else
        table = WriteCsvTable(rows);

    if (IsStandardStream(output))
        WriteStandardOutput(table);
    else
        ReplaceFileContents(output, table);
    if (replacedNames > 0)
        WriteStandardError(tr("mhscores-cli: note: %1 name(s) hold bytes that are not valid "
                              "UTF-8; the JSON shows them as U+FFFD. CSV keeps them exactly.")
                               .arg(replacedNames));
}

QByteArray ReadTable(const QString &path)
{
    if (IsStandardStream(path))
        return ReadStandardInput();
    // Tested first, so that a missing file or a folder is refused with a message of its own before
    // any attempt to read it.
    if (!FileExists(path))
        throw ERefusedFile(tr("\"%1\" does not exist or is a folder").arg(path));
    return ReadWholeFileDenyWrite(path);
}

void Import(const TCliRequest &request)
{
    const QString source = IsStandardStream(request.Path) ? tr("standard input") : request.Path;
    const QByteArray bytes = ReadTable(request.Path);
    // The format comes from the table's name, not the target's: "scores.json" is read as JSON,
    // while "-" without --format is read as CSV.
    const QList<TScoreCells> rows = FormatOf(request, request.Path) == TTableFormat::Json
                                        ? ReadJsonTable(bytes, source)
                                        : ReadCsvTable(bytes, source);
    // Safe to dereference only because ParseCommandLine refuses an import without a non-empty
    // --output.
    const QString &target = *request.Output;
    // The name "-" means the input stream here, not a file, so there is nothing to compare with
    // the target. For a real file this must come before the write, which would replace the table.
    if (!IsStandardStream(request.Path) && IsSameFile(target, request.Path))
        throw EUsageError(
            tr("\"%1\" is the table being imported; write the score file elsewhere.").arg(target));
    WriteScoreCells(target, rows, request.Encoding->CodePage);
    // The editor saves under any name too, but loads only ".dat" files.
    if (!HasScoreFileExtension(target))
        WriteStandardError(tr("mhscores-cli: note: \"%1\" was written, but its name does not end "
                              "in \".dat\", so it will not load as a score file.")
                               .arg(target));
}

void ListEncodings()
{
    QString text;
    for (const TEncodingChoice &choice : EncodingChoices) {
        QString route;
        if (choice.CodePage == RussianGameForm)
            route = tr("the game's own form");
        else if (choice.CodePage == CentralEuropeanCodePage || choice.CodePage == KoreanCodePage)
            route = tr("the game's own form, based on code page %1").arg(choice.CodePage);
        else
            route = tr("code page %1").arg(choice.CodePage);
        // Both columns are padded to 18 characters. leftJustified does not cut longer text, which
        // would push the rest of its line to the right.
        text += QString::fromLatin1(choice.Key).leftJustified(18) +
                QString::fromLatin1(choice.Caption).leftJustified(18) + route + u'\n';
    }
    WriteStandardOutput(text.toUtf8());
}

} // namespace

void RunCommand(const TCliRequest &request)
{
    // Each case returns, and the functions called give back nothing; a failure reaches the caller
    // as an exception.
    switch (request.Command) {
    case TCommand::Show:
        return Show(request);
    case TCommand::Export:
        return Export(request);
    case TCommand::Import:
        return Import(request);
    case TCommand::Encodings:
        return ListEncodings();
    case TCommand::Help:
        return WriteStandardOutput(request.HelpText.toUtf8());
    case TCommand::Version:
        return WriteStandardOutput(QByteArray("mhscores-cli ") + MH_VERSION_STRING + '\n');
    }
}
