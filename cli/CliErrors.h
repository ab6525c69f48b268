// The two ways the command-line tool fails besides the core's own errors:
// wrong usage (exit code 2) and a table that cannot be read (exit code 1).
#pragma once

#include "Errors.h"

#include <QString>

// The command line itself is wrong: unknown command, option, encoding or
// format, or missing or extra arguments.
class EUsageError : public EProgramError
{
    using EProgramError::EProgramError;
};

// A CSV or JSON table that cannot be read; the message names the line.
class ETableError : public EProgramError
{
    using EProgramError::EProgramError;
};

// A score file that the load rules refuse; the message says which rule.
class ERefusedFile : public EProgramError
{
    using EProgramError::EProgramError;
};
