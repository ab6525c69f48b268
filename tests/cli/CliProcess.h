// Running the built mhscores-cli and making score files with known bytes.
#pragma once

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

// One 72-byte entry; rawName is written as given, zero-filled to 64 bytes.
QByteArray Entry(qint32 score, const QByteArray &rawName, qint32 levelNumber);

void WriteBytes(const QString &path, const QByteArray &bytes);
// The file's bytes, or a null QByteArray when it does not exist.
QByteArray ReadBytes(const QString &path);
