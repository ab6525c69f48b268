// Answers the window's dialogs in place of a person, and records what was
// asked.
#pragma once

#include "DialogProvider.h"

#include <QList>
#include <QStringList>

class TFakeDialogProvider : public TDialogProvider
{
public:
    // Answers given in order; with none left the dialog is cancelled.
    QList<TOpenDialogResult> OpenAnswers;
    QList<std::optional<QString>> SaveAnswers;
    QList<std::optional<QString>> DirectoryAnswers;
    QList<bool> ConfirmAnswers;
    TErrorBoxChoice ErrorChoice = TErrorBoxChoice::Ok;

    // What the Open dialog was started with, once per opening.
    QStringList OpenInitialDirs;
    QList<bool> OpenReadOnlyStates;
    int SaveDialogCount = 0;
    QStringList Questions;
    QStringList ErrorTexts;

    TOpenDialogResult GetOpenFileName(QWidget *, const QString &initialDir,
                                      bool readOnlyChecked) override
    {
        OpenInitialDirs.append(initialDir);
        OpenReadOnlyStates.append(readOnlyChecked);
        if (OpenAnswers.isEmpty())
            return {false, QString(), readOnlyChecked};
        return OpenAnswers.takeFirst();
    }
    std::optional<QString> GetSaveFileName(QWidget *) override
    {
        ++SaveDialogCount;
        return SaveAnswers.isEmpty() ? std::nullopt : SaveAnswers.takeFirst();
    }
    std::optional<QString> GetExistingDirectory(QWidget *) override
    {
        return DirectoryAnswers.isEmpty() ? std::nullopt : DirectoryAnswers.takeFirst();
    }
    bool Confirm(QWidget *, const QString &question) override
    {
        Questions.append(question);
        return ConfirmAnswers.isEmpty() ? false : ConfirmAnswers.takeFirst();
    }
    TErrorBoxChoice ShowErrorBox(QWidget *, const QString &text) override
    {
        ErrorTexts.append(text);
        return ErrorChoice;
    }
};
