// The main window: the toolbar with its commands and the encoding selector,
// the score table, the menus and the status bar holding the current file.
// Every command and event handler runs guarded: an error it raises ends it
// and is shown in the error box.
#pragma once

#include "DialogProvider.h"
#include "ui_HighScoresUnit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QDialog;
class QLabel;
class QToolButton;
class QTranslator;
class TScoresTableModel;
class TTranslator;

class THighScoresForm : public QMainWindow, public Ui::THighScoresForm
{
    Q_OBJECT
public:
    explicit THighScoresForm(QWidget *parent = nullptr);
    ~THighScoresForm() override;

    // What the start-up sequence and the language switch work with. Set
    // from the process at construction; tests point them elsewhere.
    QStringList Arguments; // without the program's name
    std::function<QString()> SettingsPath;
    std::function<void()> AbortProgram;
    void SetDialogProvider(std::unique_ptr<TDialogProvider> dialogs);
    TDialogProvider &Dialogs() const { return *DialogProvider; }
    TTranslator &Translator() const { return *LanguageTranslator; }
    void SetAboutForm(QDialog *aboutForm) { AboutForm = aboutForm; }

    // Runs a handler; an error it raises is shown in the error box.
    void RunGuarded(const std::function<void()> &handler);

    // Loading and saving.
    bool LoadFile(const QString &FileName, bool Locked);
    void SaveScores(const QString &FileName);
    QByteArray ProcessTextForLoad(QByteArrayView rawName) const;
    QByteArray ProcessTextForSave(QByteArrayView displayText) const;
    quint16 SelectedCodePage() const;
    QString CurrentFilePath() const;
    QString OpenDialogInitialDir() const { return OpenDialogFolder; }
    bool OpenDialogReadOnly() const { return OpenReadOnlyChecked; }

    // The score table and its lock.
    TScoresTableModel &ScoresModel() const { return *Scores; }
    void RefreshPositions();
    void EnableEditing();
    void DisableEditing();

    void SwitchLanguage(const QString &code);

    // Handlers, named after their control and event.
    void FormCreate();
    void FormShow();
    void FormDropFiles(const QStringList &fileNames);
    void ActionOpenExecute();
    void ActionSaveExecute();
    void ActionAddExecute();
    void ActionDeleteExecute();
    void ActionQuitExecute();
    void ActionReloadExecute();
    void LockButtonClick();
    void SelectDirectoryMenuItemClick();
    void EnglishMenuItemClick();
    void JapaneseMenuItemClick();
    void FrenchMenuItemClick();
    void AboutMenuItemClick();
    void ScoresGridColRowInserted();
    void ScoresGridColRowDeleted();
    void ScoresGridColRowMoved();

    // Controls made in code (the toolbar can hold widgets only that way).
    QToolButton *OpenButton;
    QToolButton *SaveButton;
    QToolButton *AddButton;
    QToolButton *DeleteButton;
    QComboBox *CodePageComboBox;
    QToolButton *RelodButton;
    QToolButton *LockButton;
    QLabel *StatusPanel;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void BuildToolBar();
    void SetUpScoresGrid();
    void ConnectHandlers();
    void RetranslateCodeSetTexts();
    void LoadQtTranslations(const QString &appliedCode);
    void SetCurrentFilePath(const QString &path);
    void TakeOpenDialogFolder(const QString &heldFileName);

    std::unique_ptr<TDialogProvider> DialogProvider;
    TScoresTableModel *Scores;
    TTranslator *LanguageTranslator;
    QTranslator *QtTranslator;
    QString QtTranslatorLanguage;
    QDialog *AboutForm = nullptr;
    QAction *LanguageCheckedItem = nullptr;
    QString OpenDialogFolder;
    bool OpenReadOnlyChecked = true;
    bool Shown = false;
};
