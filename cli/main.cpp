// mhscores-cli: shows, exports and imports score files with the same core
// code as the editor.
#include "CliErrors.h"
#include "CommandLine.h"
#include "Commands.h"
#include "ProgramVersion.h"
#include "StandardStreams.h"
#include "Translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <exception>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("mhscores-cli", text);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mhscores-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MH_VERSION_STRING));

    // The tool speaks the user's language (LANG, then the system's) from the
    // editor's catalogs beside it; Qt's own catalog covers the option parser.
    TTranslator translator;
    translator.ExecutableBaseName = QStringLiteral("mhscores");
    translator.Arguments.clear();
    const QString language = translator.SetDefaultLang(QString()).left(2);
    QTranslator qtTranslator;
    if (!language.isEmpty() && language != QLatin1String("en") &&
        qtTranslator.load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator);

    try {
        RunCommand(ParseCommandLine(QCoreApplication::arguments()));
        return 0;
    } catch (const EUsageError &error) {
        WriteStandardError(QStringLiteral("mhscores-cli: ") + error.message());
        WriteStandardError(tr("Try \"mhscores-cli --help\" for more information."));
        return 2;
    } catch (const EProgramError &error) {
        WriteStandardError(QStringLiteral("mhscores-cli: ") + error.message());
        return 1;
    } catch (const std::exception &error) {
        // Out of memory for a huge table, for one: fail, never crash.
        WriteStandardError(QStringLiteral("mhscores-cli: ") + QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
