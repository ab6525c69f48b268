// What the user asked for on the command line, checked before anything is
// read or written.
#pragma once

#include "EncodingChoices.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class TCommand { Show, Export, Import, Encodings, Help, Version };

enum class TTableFormat { Csv, Json };

struct TCliRequest
{
    TCommand Command = TCommand::Help;
    QString Path; // the score file (show, export) or the table (import)
    const TEncodingChoice *Encoding = &EncodingChoices[0];
    std::optional<TTableFormat> Format; // as given with --format
    std::optional<QString> Output;      // as given with --output
    QString HelpText;
};

// Throws EUsageError for an unknown command, option, encoding or format, an
// option the command does not take, and missing or extra arguments.
TCliRequest ParseCommandLine(const QStringList &arguments);
