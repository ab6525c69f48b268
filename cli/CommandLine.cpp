/*
 * Turns the argument list into a TCliRequest, or throws EUsageError at the first thing that does
 * not fit, without touching a file. Qt's parser first separates options from positional arguments.
 * Help and version return at once, before a command is asked for. Otherwise the command's row in a
 * table decides how many file names and which options it may have, and only then are the option
 * values themselves checked and stored.
 */
#include "CommandLine.h"

#include "CliErrors.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// These functions belong to no QObject, so the translation context is given by hand.
QString tr(const char *text)
{
    return QCoreApplication::translate("mhscores-cli", text);
}

struct TCommandInfo
{
    const char *Name;
    TCommand Command;
    bool TakesPath, TakesEncoding, TakesFormat, TakesOutput;
};

// The flags stand in the order path, encoding, format, output, and the checks in ParseCommandLine
// rest on them alone. The row of "show", for example, allows a file and --encoding but makes
// --format and --output an error.
constexpr TCommandInfo Commands[] = {
    {"show", TCommand::Show, true, true, false, false},
    {"export", TCommand::Export, true, true, true, true},
    {"import", TCommand::Import, true, true, true, true},
    {"encodings", TCommand::Encodings, false, false, false, false},
};

QString EncodingNames()
{
    QStringList names;
    for (const TEncodingChoice &choice : EncodingChoices)
        names.append(QString::fromLatin1(choice.Key));
    return names.join(QStringLiteral(", "));
}

QString Description()
{
    return tr("Shows, exports and imports the high-score files of Murkhold and MurkholdRX.\n"
              "\n"
              "Commands:\n"
              "  show FILE                  List the table of a score file.\n"
              "  export FILE                Write the table as CSV or JSON.\n"
              "  import TABLE --output FILE Write a score file from a CSV or JSON table\n"
              "                             (\"-\" reads the table from standard input).\n"
              "  encodings                  List the encodings of the names.\n"
              "\n"
              "Exit codes: 0 success, 1 a file or table was refused or failed, 2 wrong usage.");
}

} // namespace

// The first element of arguments must be the program's name, as in QCoreApplication::arguments(),
// because the parser skips it.
TCliRequest ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption encodingOption(
        {QStringLiteral("e"), QStringLiteral("encoding")},
        tr("The encoding of the names: %1. Default: %2.")
            .arg(EncodingNames(), QString::fromLatin1(EncodingChoices[0].Key)),
        tr("name"));
    const QCommandLineOption formatOption(
        {QStringLiteral("f"), QStringLiteral("format")},
        tr("The table format: csv or json. Default: from the table's file name (.json), else "
           "csv."),
        tr("format"));
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        tr("export: the file to write instead of standard output; import: the score file to "
           "write."),
        tr("file"));
    parser.addOptions({encodingOption, formatOption, outputOption});
    parser.addPositionalArgument(QStringLiteral("command"),
                                 tr("show, export, import or encodings."));
    parser.addPositionalArgument(QStringLiteral("file"), tr("The score file or the table."),
                                 QStringLiteral("[FILE]"));

    // parse() only reports failure, whereas process() would print a message and end the program
    // itself. An unknown option therefore fails here, even next to --help.
    if (!parser.parse(arguments))
        throw EUsageError(parser.errorText());

    TCliRequest request;
    // Tested before the command, so --help works without one; it also wins when --version is given
    // too.
    if (parser.isSet(helpOption)) {
        request.Command = TCommand::Help;
        // The usage line names the tool, not the path it was started from.
        request.HelpText = parser.helpText();
        // The usage line is everything up to the first line break. Should there be no break,
        // indexOf gives -1 and the whole text is replaced.
        const qsizetype lineEnd = request.HelpText.indexOf(u'\n');
        request.HelpText.replace(0, lineEnd < 0 ? request.HelpText.size() : lineEnd,
                                 tr("Usage: mhscores-cli command [FILE] [options]"));
        if (!request.HelpText.endsWith(u'\n'))
            request.HelpText += u'\n';
        return request;
    }
    if (parser.isSet(versionOption)) {
        request.Command = TCommand::Version;
        return request;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw EUsageError(tr("No command given."));
    // Taking the name off the list leaves just the command's own arguments to be counted below.
    const QString commandName = positional.takeFirst();
    const TCommandInfo *info = nullptr;
    for (const TCommandInfo &candidate : Commands)
        if (commandName == QLatin1StringView(candidate.Name))
            info = &candidate;
    if (!info)
        throw EUsageError(tr("Unknown command \"%1\".").arg(commandName));
    request.Command = info->Command;

    const qsizetype wanted = info->TakesPath ? 1 : 0;
    if (positional.size() < wanted)
        throw EUsageError(
            tr("The command \"%1\" needs a file name.").arg(QLatin1StringView(info->Name)));
    // The index wanted points at the first surplus argument: "show a b" leaves two with wanted 1
    // and names "b"; "encodings x" has wanted 0 and names "x".
    if (positional.size() > wanted)
        throw EUsageError(tr("Unexpected argument \"%1\".").arg(positional[wanted]));
    if (info->TakesPath)
        request.Path = positional.front();

    // Each option lists its short name first and its long name last, so "show -f csv" is refused
    // with a message about --format.
    const auto refuseOption = [&](bool taken, const QCommandLineOption &option) {
        if (!taken && parser.isSet(option))
            throw EUsageError(tr("The command \"%1\" does not take the option --%2.")
                                  .arg(QLatin1StringView(info->Name), option.names().last()));
    };
    refuseOption(info->TakesEncoding, encodingOption);
    refuseOption(info->TakesFormat, formatOption);
    refuseOption(info->TakesOutput, outputOption);

    // Without the option the request keeps its default, the first entry of EncodingChoices, so
    // Encoding is not null in a returned request.
    if (parser.isSet(encodingOption)) {
        const QString name = parser.value(encodingOption);
        request.Encoding = FindEncodingChoice(name);
        if (!request.Encoding)
            throw EUsageError(
                tr("Unknown encoding \"%1\"; the encodings are: %2.").arg(name, EncodingNames()));
    }
    if (parser.isSet(formatOption)) {
        const QString name = parser.value(formatOption);
        // The comparison is case-sensitive: "csv" is accepted, "CSV" is refused.
        if (name == u"csv")
            request.Format = TTableFormat::Csv;
        else if (name == u"json")
            request.Format = TTableFormat::Json;
        else
            throw EUsageError(tr("Unknown format \"%1\"; the formats are: csv, json.").arg(name));
    }
    if (parser.isSet(outputOption))
        request.Output = parser.value(outputOption);

    // Stands before the general test for an empty name so that import gets its own message. Import
    // in Commands.cpp reads Output without testing it and relies on this check.
    if (request.Command == TCommand::Import) {
        if (!request.Output || request.Output->isEmpty())
            throw EUsageError(tr("The command \"import\" needs --output FILE, the score file to "
                                 "write."));
        if (*request.Output == u"-")
            throw EUsageError(tr("The command \"import\" writes a score file; --output cannot be "
                                 "standard output."));
    }
    // Reached with an empty name only by export. A "-" passes, as it stands for standard output
    // there.
    if (request.Output && request.Output->isEmpty())
        throw EUsageError(tr("The option --output needs a file name."));
    return request;
}
