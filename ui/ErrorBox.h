// The program's answer to an error that ends a command: the error box, with
// OK to go on and Abort to end the program at once.
#pragma once

#include "DialogProvider.h"

#include <QString>

#include <functional>

// The box's text: the message (ending with a full stop), an empty line, then
// the two choices on lines of their own.
QString ErrorBoxText(const QString &message);

// The message of the exception being handled. Call only inside a catch block.
QString CurrentExceptionMessage();

// Ends the program at once with exit code 0: no handler, no destructor and
// no buffered output runs any more.
[[noreturn]] void AbortProgramNow();

// Shows the error box for message; on Abort runs abortProgram.
void ReportError(TDialogProvider &dialogs, QWidget *parent, const QString &message,
                 const std::function<void()> &abortProgram);
