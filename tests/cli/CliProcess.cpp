/*
 * Runs the tool once without a shell, feeds it all the input, then collects both output streams,
 * which stay empty on failure.
 */
#include "CliProcess.h"

#include <QProcess>

TCliResult RunCli(const QString &folder, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(MH_CLI_PATH), arguments);
    TCliResult result;
    if (!process.waitForStarted())
        return result;
    process.write(input);
    // Signals end of input; a tool reading "-" would otherwise wait for more until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.ExitCode = process.exitCode();
    result.Out = process.readAllStandardOutput();
    result.Err = process.readAllStandardError();
    return result;
}
