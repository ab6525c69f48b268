/*
 * Sets up a main window for the tests with its settings, catalogs and dialogs redirected to a
 * temporary folder and a fake, and reads its state back. The constructor only does the wiring;
 * files that start-up should find are written between it and Show.
 */
#include "UiTestSupport.h"

#include "ScoresGrid.h"
#include "ScoresTableModel.h"
#include "Translator.h"

#include <QHeaderView>
#include <QTest>
#include <QToolButton>

TTestWindow::TTestWindow(const QStringList &arguments) : Form(std::make_unique<THighScoresForm>())
{
    auto dialogs = std::make_unique<TFakeDialogProvider>();
    // The form takes ownership of the fake; this plain pointer stays usable only while the form
    // keeps that provider.
    Dialogs = dialogs.get();
    Form->SetDialogProvider(std::move(dialogs));
    Form->Arguments = arguments;
    Form->SettingsPath = [path = SettingsPath()] { return path; };
    // Counts instead of ending the test process. The lambda holds this, so the window object must
    // not move.
    Form->AbortProgram = [this] { ++AbortCount; };
    TTranslator &translator = Form->Translator();
    translator.ExecutableDir = Folder.path();
    translator.ExecutableBaseName = QStringLiteral("mhscores");
    translator.Arguments = arguments;
    translator.LangOverride = QString();
    // A fixed value keeps the machine's own locale out of the language choice.
    translator.SystemLanguageOverride = QStringLiteral("xx_XX");
}

void TTestWindow::Show()
{
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
}

QStringList TTestWindow::Rows() const
{
    const TScoresTableModel &model = Form->ScoresModel();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows.append(model.PositionText(row) + u'|' + model.CellText(row, ScoreColumn) + u'|' +
                    model.CellText(row, NameColumn) + u'|' +
                    model.CellText(row, LevelNumberColumn));
    }
    return rows;
}

void TTestWindow::SetCell(int row, int column, const QString &text)
{
    TScoresTableModel &model = Form->ScoresModel();
    QVERIFY(model.setData(model.index(row, column), text));
}

int TTestWindow::CurrentRow() const
{
    const QModelIndex current = Form->ScoresGrid->currentIndex();
    // -1 stands for no current cell, as in an empty table.
    return current.isValid() ? current.row() : -1;
}

bool TTestWindow::Locked() const
{
    // Locked and Unlocked are not opposites: a half-locked table fails both.
    return Form->ScoresModel().ColumnsReadOnly() && !Form->ScoresGrid->EditingOptions() &&
           !Form->ScoresGrid->verticalHeader()->sectionsMovable() &&
           !Form->SaveButton->isEnabled() && !Form->AddButton->isEnabled() &&
           !Form->DeleteButton->isEnabled();
}

bool TTestWindow::Unlocked() const
{
    return !Form->ScoresModel().ColumnsReadOnly() && Form->ScoresGrid->EditingOptions() &&
           Form->ScoresGrid->verticalHeader()->sectionsMovable() && Form->SaveButton->isEnabled() &&
           Form->AddButton->isEnabled() && Form->DeleteButton->isEnabled();
}
