/*
 * Runs event handlers through Qt and catches what they throw, keeping the message, showing the
 * error box and then reporting the event as unhandled.
 */
#include "Application.h"

#include "ErrorBox.h"
#include "QtDialogProvider.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        message = CurrentExceptionMessage();
    }
    TQtDialogProvider dialogs;
    ReportError(dialogs, activeWindow(), message, &AbortProgramNow);
    return false;
}
