// Standard input, output and error as byte streams: tables pass through
// unchanged, with no line-end or code-page translation on any system.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Throws EReadError ("Stream read error") when reading fails.
QByteArray ReadStandardInput();

// Throws EWriteError ("Stream write error") when writing fails.
void WriteStandardOutput(QByteArrayView bytes);

// One message line for people; errors while reporting are ignored.
void WriteStandardError(const QString &line);
