// Every dialog and message box the main window shows goes through this
// interface, so that tests can answer them without a person at the screen.
#pragma once

#include <QString>

#include <optional>

class QWidget;

// What the Open dialog gives back when it closes.
struct TOpenDialogResult
{
    bool Accepted = false;
    // The file name the dialog held when it closed, confirmed or not.
    QString FileName;
    bool ReadOnlyChecked = false;
};

enum class TErrorBoxChoice { Ok, Abort };

class TDialogProvider
{
public:
    virtual ~TDialogProvider() = default;

    // The Open dialog, starting in initialDir with its read-only check box
    // in the given state.
    virtual TOpenDialogResult GetOpenFileName(QWidget *parent, const QString &initialDir,
                                              bool readOnlyChecked) = 0;
    // The Save dialog; nothing when cancelled.
    virtual std::optional<QString> GetSaveFileName(QWidget *parent) = 0;
    // The Select Directory dialog; nothing when cancelled.
    virtual std::optional<QString> GetExistingDirectory(QWidget *parent) = 0;
    // A yes/no question; true for yes.
    virtual bool Confirm(QWidget *parent, const QString &question) = 0;
    // The error box with its whole text, buttons OK and Abort.
    virtual TErrorBoxChoice ShowErrorBox(QWidget *parent, const QString &text) = 0;
};
