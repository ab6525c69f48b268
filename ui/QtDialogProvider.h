// The dialogs as the user sees them: Qt's own (not the system's) file
// dialogs, so they look and behave alike on every system and can carry the
// Open dialog's read-only check box.
#pragma once

#include "DialogProvider.h"

class TQtDialogProvider : public TDialogProvider
{
public:
    TOpenDialogResult GetOpenFileName(QWidget *parent, const QString &initialDir,
                                      bool readOnlyChecked) override;
    std::optional<QString> GetSaveFileName(QWidget *parent) override;
    std::optional<QString> GetExistingDirectory(QWidget *parent) override;
    bool Confirm(QWidget *parent, const QString &question) override;
    TErrorBoxChoice ShowErrorBox(QWidget *parent, const QString &text) override;
};
