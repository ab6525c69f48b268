// The program's translator, on top of Qt's translation mechanism. It keeps
// the texts now in use: a newly read catalog overrides the texts it lists and
// leaves every other text as it shows now. It installs itself in the
// application the first time a catalog is read and stays installed; every
// catalog read delivers LanguageChange to every window (shown or hidden)
// before SetDefaultLang returns, and each window retranslates itself.
#pragma once

#include "TranslationCatalog.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

class TTranslator : public QTranslator
{
    Q_OBJECT
public:
    explicit TTranslator(QObject *parent = nullptr);

    // Applies a language: with an empty code, the code from the command line,
    // then LANG, then the system's language. Returns the applied code, or
    // empty when no catalog was found or read (then nothing changes). Never
    // throws.
    QString SetDefaultLang(const QString &code);

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override;

    // Where to look and what to read: taken from the application object when
    // the translator is made (if one exists); tests set their own.
    QString ExecutableDir;
    QString ExecutableBaseName;
    QStringList Arguments;               // without the program's name
    std::optional<QString> LangOverride; // replaces the LANG variable in tests
    std::optional<QString> SystemLanguageOverride;

private:
    QString RequestedOrDefaultCode(const QString &code) const;
    void NotifyWindows();

    TTranslationCatalog Active; // the texts in use, built up by every catalog read
    bool Installed = false;
};
