// The tool's commands. Each reads everything it needs and converts it before
// it writes anything, so a failure leaves every file as it was.
#pragma once

#include "CommandLine.h"

// Runs request; throws the core's errors, ERefusedFile and ETableError.
void RunCommand(const TCliRequest &request);
