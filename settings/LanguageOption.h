// What the command line says about the interface language. args are the
// arguments after the program's name.
#pragma once

#include <QString>
#include <QStringList>

// True when some argument is the option "lang": at least two characters,
// starting with "-"; after one dash the rest is the name, after two dashes the
// rest up to the first "=". The name must be "lang" exactly.
bool HasLangOption(const QStringList &args);

// The code the command line asks for: "-l CODE", "--lang CODE" (any case) or
// "--lang=CODE" (any case); a later match wins. Empty when none.
QString LanguageFromCommandLine(const QStringList &args);
