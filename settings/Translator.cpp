#include "Translator.h"

#include "CatalogSearch.h"
#include "LanguageOption.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>

TTranslator::TTranslator(QObject *parent) : QTranslator(parent)
{
    if (QCoreApplication::instance()) {
        ExecutableDir = QCoreApplication::applicationDirPath();
        ExecutableBaseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        Arguments = QCoreApplication::arguments().mid(1);
    }
}

QString TTranslator::RequestedOrDefaultCode(const QString &code) const
{
    if (!code.isEmpty())
        return code;
    if (QString fromCommandLine = LanguageFromCommandLine(Arguments); !fromCommandLine.isEmpty())
        return fromCommandLine;
    if (QString lang = LangOverride.value_or(qEnvironmentVariable("LANG")); !lang.isEmpty())
        return lang;
    // QLocale names the system's setting as "ll_CC".
    return SystemLanguageOverride.value_or(QLocale::system().name());
}

QString TTranslator::SetDefaultLang(const QString &code)
{
    try {
        const QString wanted = RequestedOrDefaultCode(code);
        const std::optional<TCatalogLocation> location =
            FindCatalog(ExecutableDir, ExecutableBaseName, wanted);
        if (!location)
            return {};
        const std::optional<TTranslationCatalog> catalog =
            location->IsMo ? LoadMoCatalogFile(location->Path) : LoadPoCatalog(location->Path);
        if (!catalog)
            return {};

        // The catalog overrides what it lists; an empty translation stands
        // for the built-in text. Everything else keeps its current text.
        TTranslationCatalog merged = Active;
        for (auto entry = catalog->cbegin(); entry != catalog->cend(); ++entry)
            merged.insert(entry.key(),
                          entry.value().isEmpty() ? entry.key().Source : entry.value());
        Active = std::move(merged);
        NotifyWindows();
        return location->AppliedCode;
    } catch (...) {
        // The translator never reports a failure.
        return {};
    }
}

void TTranslator::NotifyWindows()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // Installed once and left in place. Installing a translator that holds
    // texts makes Qt send LanguageChange to the application; later changes
    // send it here.
    if (!Installed) {
        QCoreApplication::installTranslator(this);
        Installed = true;
    } else {
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(application, &languageChange);
    }
    // The application passes LanguageChange on to every top-level window by
    // posting it; two rounds deliver it to every window now, so the texts
    // have changed when the applied code is returned.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString TTranslator::translate(const char *context, const char *sourceText,
                               const char *disambiguation, int) const
{
    if (!sourceText)
        return {};
    const QString contextText = QString::fromUtf8(context);
    const QString source = QString::fromUtf8(sourceText);
    // Qt's catalog converter writes a disambiguation as "context|comment".
    if (disambiguation && *disambiguation) {
        const auto found =
            Active.constFind({contextText + u'|' + QString::fromUtf8(disambiguation), source});
        if (found != Active.cend())
            return *found;
    }
    const auto found = Active.constFind({contextText, source});
    return found == Active.cend() ? QString() : *found;
}

bool TTranslator::isEmpty() const
{
    return Active.isEmpty();
}
