// Compares the command-line tests with independent formulations of the same
// rules: a pattern for the option, a backward scan for the code.
#include "LanguageOption.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {
bool HasLangOptionByPattern(const QStringList &args)
{
    // "-lang", "--lang" or "--lang=" followed by anything.
    static const QRegularExpression option(QStringLiteral("\\A(?:-lang|--lang(?:=.*)?)\\z"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (const QString &argument : args)
        if (option.match(argument).hasMatch())
            return true;
    return false;
}

QString LanguageByBackwardScan(const QStringList &args)
{
    // The last match wins, so the first one found from the end decides.
    for (qsizetype i = args.size() - 1; i >= 0; --i) {
        const QString lower = args[i].toLower();
        if (args[i].left(7).toLower() == QLatin1String("--lang="))
            return args[i].mid(7);
        if ((args[i] == QLatin1String("-l") || lower == QLatin1String("--lang")) &&
            i + 1 < args.size())
            return args[i + 1];
    }
    return {};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Arguments are separated by NUL bytes, as in a process's command line.
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList args;
    for (const QByteArray &argument : input.split('\0'))
        args.append(QString::fromUtf8(argument));

    if (HasLangOption(args) != HasLangOptionByPattern(args)) {
        fprintf(stderr, "HasLangOption differs\n");
        abort();
    }
    if (LanguageFromCommandLine(args) != LanguageByBackwardScan(args)) {
        fprintf(stderr, "LanguageFromCommandLine differs\n");
        abort();
    }
    return 0;
}
