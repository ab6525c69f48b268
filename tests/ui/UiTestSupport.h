// What the window's tests share: score file bytes, and a window whose
// settings file, catalogs and dialogs live in a test's own folder.
#pragma once

#include "FakeDialogProvider.h"
#include "HighScoresUnit.h"
#include "TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A window set up in its own folder: the settings file and the catalogs are
// looked for there, and the fake answers every dialog.
struct TTestWindow
{
    explicit TTestWindow(const QStringList &arguments = {});

    QTemporaryDir Folder;
    std::unique_ptr<THighScoresForm> Form;
    TFakeDialogProvider *Dialogs = nullptr;
    int AbortCount = 0;

    QString SettingsPath() const { return Folder.filePath(QStringLiteral("VIDeruru.ini")); }
    QString FilePath(const QString &name) const { return Folder.filePath(name); }
    // Shows the window, which runs the start-up sequence.
    void Show();

    // The table as text, one "position|score|name|level" string per row.
    QStringList Rows() const;
    void SetCell(int row, int column, const QString &text);
    int CurrentRow() const;
    // The table's lock state, as opposed to the toggle's position: all of
    // its parts locked, or all of them unlocked.
    bool Locked() const;
    bool Unlocked() const;
};
