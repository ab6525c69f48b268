// The start-up sequence: run once, when the main window is first shown.
#include "HighScoresUnit.h"
#include "IniFile.h"
#include "LanguageOption.h"

#include <QDir>
#include <QToolButton>

void THighScoresForm::FormShow()
{
    {
        // Closed on every path, also when a step throws. The language switch
        // writes through a settings object of its own meanwhile.
        const TIniFile settings(SettingsPath());
        OpenDialogFolder = settings.ReadString(SettingsSection, DirectoryKey,
                                               QDir::toNativeSeparators(QDir::currentPath()));
        if (HasLangOption(Arguments))
            SwitchLanguage(QString());
        else
            SwitchLanguage(settings.ReadString(SettingsSection, LanguageKey, QString()));
    }

    // The first argument that is a file and loads wins; the rest are not
    // looked at. LoadFile itself passes over what is no file, such as an
    // option or a folder.
    const qsizetype count = Arguments.size();
    for (qsizetype index = 0; index < count; ++index) {
        if (LoadFile(Arguments.at(index), LockButton->isChecked()))
            return;
    }
    RefreshPositions();
    LockButtonClick();
}
