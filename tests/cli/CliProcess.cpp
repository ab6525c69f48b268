#include "CliProcess.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

TCliResult RunCli(const QString &folder, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(MH_CLI_PATH), arguments);
    TCliResult result;
    if (!process.waitForStarted())
        return result;
    process.write(input);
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

QByteArray Entry(qint32 score, const QByteArray &rawName, qint32 levelNumber)
{
    QByteArray entry(72, '\0');
    qToLittleEndian(score, entry.data());
    entry.replace(4, rawName.size(), rawName);
    qToLittleEndian(levelNumber, entry.data() + 68);
    return entry.left(72);
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray(""); // an empty file is not a missing one
    return bytes;
}
