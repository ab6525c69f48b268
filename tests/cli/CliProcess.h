// Running the built mhscores-cli as people run it. The files it reads and
// writes come from TestFiles.h.
#pragma once

#include "TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TCliResult
{
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// Runs the tool in folder with arguments, feeding input to its standard
// input. A crash or a hang fails the calling test (ExitCode stays -1).
TCliResult RunCli(const QString &folder, const QStringList &arguments,
                  const QByteArray &input = {});
