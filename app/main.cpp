// The program's entry: sets up the application, creates the main window and
// the About window, and runs the event loop until Quit or the window closes.
#include "Application.h"
#include "HighScoresUnit.h"
#include "ProgramVersion.h"
#include "aboutunit.h"

#include <QIcon>

int main(int argc, char **argv)
{
    // Qt 6 scales every window with the screen's DPI by itself.
    TApplication application(argc, argv);
    // The title of the error box and the About window. Set as the
    // application name, not the display name, which Qt would append to
    // every window caption.
    QApplication::setApplicationName(QStringLiteral(MH_APP_TITLE));
    QApplication::setApplicationVersion(QStringLiteral(MH_VERSION_STRING));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mhscores.png")));

    THighScoresForm HighScoresForm;
    auto *AboutForm = new TAboutForm(&HighScoresForm);
    HighScoresForm.SetAboutForm(AboutForm);

    HighScoresForm.show();
    return TApplication::exec();
}
