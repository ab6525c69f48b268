// The errors the program raises. A command that fails throws one of these;
// the editor's top-level handler shows its message in the error box, the
// command-line tool prints it. Messages are translated when they are made.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

class EProgramError : public std::exception
{
public:
    explicit EProgramError(QString message) : Message(std::move(message)), Utf8(Message.toUtf8()) {}
    const QString &message() const noexcept { return Message; }
    const char *what() const noexcept override { return Utf8.constData(); }

private:
    QString Message;
    QByteArray Utf8;
};

// A file that exists could not be opened for reading.
class EFOpenError : public EProgramError
{
    using EProgramError::EProgramError;
};

// A file could not be created (or replaced).
class EFCreateError : public EProgramError
{
    using EProgramError::EProgramError;
};

// An existing file could not be opened for reading and writing.
class EInOutError : public EProgramError
{
    using EProgramError::EProgramError;
};

// Reading an opened file failed.
class EReadError : public EProgramError
{
    using EProgramError::EProgramError;
};

// Writing an opened file failed.
class EWriteError : public EProgramError
{
    using EProgramError::EProgramError;
};

// A cell's text is not an integer.
class EConvertError : public EProgramError
{
    using EProgramError::EProgramError;
};

// A name does not fit the 63 bytes of a name field.
class ENameTooLong : public EProgramError
{
    using EProgramError::EProgramError;
};

// The score table refused a change of its rows.
class EGridError : public EProgramError
{
    using EProgramError::EProgramError;
};
