/*
 * Turns an exception into a message, shows it in the error box and ends the program if Abort is
 * chosen.
 */
#include "ErrorBox.h"

#include "Errors.h"

#include <QCoreApplication>

#include <cstdlib>
#include <exception>

QString ErrorBoxText(const QString &message)
{
    QString shown = message;
    // A Japanese message ends with its own full stop.
    if (!shown.isEmpty() && !shown.endsWith(u'.') && !shown.endsWith(u'\u3002'))
        shown += u'.';
    // One arg call with all the texts replaces the markers in a single pass, so a "%2" inside the
    // message stays as it is.
    return QStringLiteral("%1%2%3%4%5")
        .arg(shown, QStringLiteral("\n\n"),
             QCoreApplication::translate("THighScoresForm",
                                         "Press OK to ignore and risk data corruption."),
             QStringLiteral("\n"),
             QCoreApplication::translate("THighScoresForm", "Press Abort to kill the program."));
}

QString CurrentExceptionMessage()
{
    try {
        // Rethrows the current exception to sort it by type. Specific types must come first; an
        // unknown type gives an empty message.
        throw;
    } catch (const EProgramError &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return {};
    }
}

void AbortProgramNow()
{
    std::_Exit(0);
}

void ReportError(TDialogProvider &dialogs, QWidget *parent, const QString &message,
                 const std::function<void()> &abortProgram)
{
    if (dialogs.ShowErrorBox(parent, ErrorBoxText(message)) == TErrorBoxChoice::Abort)
        abortProgram();
}
