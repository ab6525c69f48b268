#include "LanguageOption.h"

namespace {
// The name an argument gives when it is an option, or a null string.
QString OptionName(const QString &argument)
{
    if (argument.size() < 2 || !argument.startsWith(u'-'))
        return {};
    QString name = argument.mid(1);
    if (name.startsWith(u'-')) {
        name.remove(0, 1);
        const qsizetype equals = name.indexOf(u'=');
        if (equals >= 0)
            name.truncate(equals);
    }
    return name;
}
} // namespace

bool HasLangOption(const QStringList &args)
{
    // The scan runs from the last argument to the first and stops at the
    // first match; only the presence of the option matters.
    for (qsizetype i = args.size() - 1; i >= 0; --i) {
        if (OptionName(args[i]) == QLatin1String("lang"))
            return true;
    }
    return false;
}

QString LanguageFromCommandLine(const QStringList &args)
{
    static const QLatin1String langWithValue("--lang=");
    QString code;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &argument = args[i];
        const bool takesNext = argument == QLatin1String("-l") ||
                               argument.compare(QLatin1String("--lang"), Qt::CaseInsensitive) == 0;
        if (takesNext) {
            if (i + 1 < args.size())
                code = args[i + 1];
        } else if (argument.startsWith(langWithValue, Qt::CaseInsensitive)) {
            code = argument.mid(langWithValue.size());
        }
    }
    return code;
}
