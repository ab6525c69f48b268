// The program's translator, on top of Qt's translation mechanism. It keeps
// the texts now in use: a newly read catalog overrides the texts it lists and
// leaves every other text as it shows now. Installing it makes Qt send
// LanguageChange to every window, which retranslates itself.
#pragma once

#include "TranslationCatalog.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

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

    // Where to look and what to read; set by the program at start, by tests
    // to their own folders.
    QString ExecutableDir;
    QString ExecutableBaseName;
    QStringList Arguments;             // without the program's name
    std::optional<QString> LangOverride; // replaces the LANG variable in tests
    std::optional<QString> SystemLanguageOverride;

private:
    TTranslationCatalog Active;
};
