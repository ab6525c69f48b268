// The score table in the window: numbering, Add, Delete, moving rows, the
// editing lock and the commands' shortcuts.
#include "EncodingChoices.h"
#include "ScoresGrid.h"
#include "ScoresTableModel.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QToolButton>

class TScoresTableTest : public QObject
{
    Q_OBJECT

private slots:
    void FreshWindowAfterStartUp()
    {
        TTestWindow window;
        window.Show();
        QCOMPARE(window.Rows(), QStringList{"1|||"});
        QVERIFY(window.Form->LockButton->isChecked());
        QVERIFY(window.Locked());
        QCOMPARE(window.Form->CodePageComboBox->currentIndex(), 0);
        QCOMPARE(window.Form->CodePageComboBox->count(), int(EncodingChoices.size()));
        QCOMPARE(window.Form->CodePageComboBox->currentText(), QString("Western European"));
        QVERIFY(window.Form->CurrentFilePath().isEmpty());
        for (QAction *item : {window.Form->EnglishMenuItem, window.Form->JapaneseMenuItem,
                              window.Form->FrenchMenuItem})
            QVERIFY(!item->isChecked());
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void DesignStateBeforeStartUp()
    {
        // Until the start-up sequence runs: one unnumbered row, editable,
        // while the toggle already shows locked.
        TTestWindow window;
        QCOMPARE(window.Rows(), QStringList{"|||"});
        QVERIFY(window.Unlocked());
        QVERIFY(window.Form->LockButton->isChecked());
    }

    void AddAppendsNumberedRows()
    {
        TTestWindow window;
        window.Show();
        window.SetCell(0, ScoreColumn, "5");
        window.Form->ActionAdd->trigger();
        window.Form->ActionAdd->trigger();
        window.Form->ActionAdd->trigger();
        QCOMPARE(window.Rows(), (QStringList{"1|5||", "2|||", "3|||", "4|||"}));
        QCOMPARE(window.CurrentRow(), 0); // the current cell stays
    }

    void DeleteKeepsTheCurrentRowNumber()
    {
        TTestWindow window;
        WriteBytes(window.FilePath("HISCORES.DAT"), NumberedEntries(4));
        window.Show();
        QVERIFY(window.Form->LoadFile(window.FilePath("HISCORES.DAT"), false));
        window.Form->ScoresGrid->setCurrentIndex(window.Form->ScoresModel().index(1, NameColumn));

        window.Form->ActionDelete->trigger();
        QCOMPARE(window.Rows(), (QStringList{"1|100|P1|1", "2|300|P3|3", "3|400|P4|4"}));
        QCOMPARE(window.CurrentRow(), 1);
        window.Form->ActionDelete->trigger();
        QCOMPARE(window.Rows(), (QStringList{"1|100|P1|1", "2|400|P4|4"}));
        QCOMPARE(window.CurrentRow(), 1);
        // The last row went: the current cell moves up.
        window.Form->ActionDelete->trigger();
        QCOMPARE(window.Rows(), QStringList{"1|100|P1|1"});
        QCOMPARE(window.CurrentRow(), 0);
        QCOMPARE(window.Form->ScoresGrid->currentIndex().column(), int(NameColumn));
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void DeleteOnAnEmptyTableIsRefused()
    {
        TTestWindow window;
        window.Show();
        window.Form->ActionDelete->trigger();
        QVERIFY(window.Rows().isEmpty());
        QCOMPARE(window.CurrentRow(), -1);
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());

        window.Form->ActionDelete->trigger();
        QVERIFY(window.Rows().isEmpty());
        QCOMPARE(window.Dialogs->ErrorTexts.size(), 1);
        QVERIFY(window.Dialogs->ErrorTexts.first().startsWith(
            "FixedRows can't be > RowCount.\n\nPress OK"));
        QCOMPARE(window.AbortCount, 0);

        // Add on the empty table makes row 1 the current row.
        window.Form->ActionAdd->trigger();
        QCOMPARE(window.Rows(), QStringList{"1|||"});
        QCOMPARE(window.CurrentRow(), 0);
    }

    void DraggingARowRenumbers()
    {
        TTestWindow window;
        WriteBytes(window.FilePath("HISCORES.DAT"), NumberedEntries(4));
        window.Show();
        QVERIFY(window.Form->LoadFile(window.FilePath("HISCORES.DAT"), false));
        QHeaderView *positions = window.Form->ScoresGrid->verticalHeader();

        // The user drags row 3 above row 1.
        positions->moveSection(2, 0);
        QCOMPARE(window.Rows(),
                 (QStringList{"1|300|P3|3", "2|100|P1|1", "3|200|P2|2", "4|400|P4|4"}));
        // Row 1 to the end.
        positions->moveSection(0, 3);
        QCOMPARE(window.Rows(),
                 (QStringList{"1|100|P1|1", "2|200|P2|2", "3|400|P4|4", "4|300|P3|3"}));
        // The header shows the table's own order again.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(positions->logicalIndex(row), row);

        // Locked, rows cannot be dragged.
        window.Form->DisableEditing();
        QVERIFY(!positions->sectionsMovable());
    }

    void LockTouchesOnlyTheButtons()
    {
        TTestWindow window;
        window.Show();
        QVERIFY(window.Locked());
        QTest::mouseClick(window.Form->LockButton, Qt::LeftButton);
        QVERIFY(!window.Form->LockButton->isChecked());
        QVERIFY(window.Unlocked());
        QVERIFY(window.Form->ScoresModel().flags(window.Form->ScoresModel().index(0, NameColumn)) &
                Qt::ItemIsEditable);
        QTest::mouseClick(window.Form->LockButton, Qt::LeftButton);
        QVERIFY(window.Locked());
        QVERIFY(!(window.Form->ScoresModel().flags(window.Form->ScoresModel().index(0, 0)) &
                  Qt::ItemIsEditable));
        for (QAction *command :
             {window.Form->ActionOpen, window.Form->ActionSave, window.Form->ActionAdd,
              window.Form->ActionDelete, window.Form->ActionReload, window.Form->ActionQuit})
            QVERIFY(command->isEnabled());
        QVERIFY(window.Form->OpenButton->isEnabled());
        QVERIFY(window.Form->RelodButton->isEnabled());
    }

    void CtrlSSavesALockedTable()
    {
        TTestWindow window;
        const QString path = window.FilePath("HISCORES.DAT");
        WriteBytes(path, NumberedEntries(2));
        window.Show();
        QVERIFY(window.Form->LoadFile(path, true));
        window.SetCell(0, ScoreColumn, "7");
        QVERIFY(window.Locked());
        window.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));

        QTest::keyClick(window.Form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadBytes(path), ScoreEntry(7, "P1", 1) + ScoreEntry(200, "P2", 2));
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void ShortcutsReachTheCommandsFromTheCellEditor()
    {
        TTestWindow window;
        const QString path = window.FilePath("HISCORES.DAT");
        WriteBytes(path, NumberedEntries(1));
        window.Show();
        QVERIFY(window.Form->LoadFile(path, false));
        window.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
        QTRY_VERIFY(window.Form->ScoresGrid->IsEditorOpen());
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != window.Form->ScoresGrid);

        // Typing goes into the table at once; Ctrl+S saves it.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "5");
        QCOMPARE(window.Form->ScoresModel().CellText(0, ScoreColumn), QString("1005"));
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadBytes(path), ScoreEntry(1005, "P1", 1));

        // Ctrl+O opens the Open dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window.Dialogs->OpenInitialDirs.size(), 1);
    }

    void AnEditorLeftUntouchedChangesNothing()
    {
        // The name's bytes are not valid UTF-8; the editor shows them as
        // well as it can but writes nothing back unless the user types.
        TTestWindow window;
        window.Show();
        window.Form->EnableEditing();
        TScoresTableModel &model = window.Form->ScoresModel();
        QList<TScoreTableRow> rows(1);
        rows[0].Name = QByteArray("A\x81Z");
        model.ReplaceRows(rows);
        window.Form->ScoresGrid->setCurrentIndex(model.index(0, NameColumn));
        QTRY_VERIFY(window.Form->ScoresGrid->IsEditorOpen());
        window.Form->ScoresGrid->setCurrentIndex(model.index(0, ScoreColumn));
        window.Form->DisableEditing();
        QVERIFY(!window.Form->ScoresGrid->IsEditorOpen());
        QCOMPARE(model.NameBytes(0), QByteArray("A\x81Z"));
    }
};

QTEST_MAIN(TScoresTableTest)
#include "ScoresTableTest.moc"
