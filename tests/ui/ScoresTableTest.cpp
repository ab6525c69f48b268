// The score table in the window: numbering, Add, Delete, moving rows, the
// editing lock and the commands' shortcuts.
#include "EncodingChoices.h"
#include "ScoresGrid.h"
#include "ScoresTableModel.h"
#include "UiTestSupport.h"
#include "aboutunit.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include <numeric>

namespace {
// A mouse event as the system delivers it, with the buttons held after it.
void SendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // Qt reports no causing button for a move; the buttons still down travel separately in held. A
    // release is the reverse: the left button as the cause and nothing held.
    const Qt::MouseButton button =
        type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButton::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Drags a header border from x by dx, as the user does.
void DragBorder(QWidget *target, int x, int dx)
{
    // The drag goes in two steps at mid-height, so the header sees movement before the final
    // position. From x = 63 with dx = 30 it presses at 63, moves to 78 and 93, and releases at 93.
    const int y = target->height() / 2;
    SendMouse(target, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton);
    SendMouse(target, QEvent::MouseMove, {x + dx / 2, y}, Qt::LeftButton);
    SendMouse(target, QEvent::MouseMove, {x + dx, y}, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, {x + dx, y}, Qt::NoButton);
}

// Widths by logical column, so the list can be indexed with ScoreColumn and NameColumn.
QList<int> ColumnWidths(const TScoresGrid *grid)
{
    QList<int> widths;
    for (int column = 0; column < grid->horizontalHeader()->count(); ++column)
        widths.append(grid->horizontalHeader()->sectionSize(column));
    return widths;
}

// Compared with the viewport's width to show that the columns leave neither a gap nor an overhang.
int Sum(const QList<int> &widths)
{
    return std::accumulate(widths.cbegin(), widths.cend(), 0);
}
} // namespace

// Each slot builds its own TTestWindow, so no table state passes between tests. The slots act on
// the form's widgets and actions, then compare Rows(), where a row reads as its position and three
// cells joined by bars, or the bytes of the saved file. Error texts and requests for the Open
// dialog are read back from window.Dialogs.
class TScoresTableTest : public QObject
{
    Q_OBJECT

private slots:
    void FreshWindowAfterStartUp()
    {
        TTestWindow window;
        window.Show();
        // One empty row that already has its number: position 1 and three blank cells.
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
        // The position is blank here, while FreshWindowAfterStartUp finds "1|||": the number comes
        // with the start-up.
        QCOMPARE(window.Rows(), QStringList{"|||"});
        QVERIFY(window.Unlocked());
        QVERIFY(window.Form->LockButton->isChecked());
    }

    void AddAppendsNumberedRows()
    {
        TTestWindow window;
        window.Show();
        // A value in the first row shows that appending leaves existing cells alone. One row plus
        // three Adds gives positions 1 to 4.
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
        WriteFile(window.FilePath("HISCORES.DAT"), NumberedEntries(4));
        window.Show();
        QVERIFY(window.Form->LoadFile(window.FilePath("HISCORES.DAT"), false));
        // Model rows count from 0, so index 1 is the row shown as 2, holding P2.
        window.Form->ScoresGrid->setCurrentIndex(window.Form->ScoresModel().index(1, NameColumn));

        window.Form->ActionDelete->trigger();
        // P2 is gone and P3 moves up from position 3 to 2. The current row stays at index 1, so
        // the next Delete takes P3.
        QCOMPARE(window.Rows(), (QStringList{"1|100|P1|1", "2|300|P3|3", "3|400|P4|4"}));
        QCOMPARE(window.CurrentRow(), 1);
        window.Form->ActionDelete->trigger();
        QCOMPARE(window.Rows(), (QStringList{"1|100|P1|1", "2|400|P4|4"}));
        QCOMPARE(window.CurrentRow(), 1);
        // The last row went: the current cell moves up.
        window.Form->ActionDelete->trigger();
        QCOMPARE(window.Rows(), QStringList{"1|100|P1|1"});
        QCOMPARE(window.CurrentRow(), 0);
        // Only the row changes when the current cell moves up; it stays in the name column.
        QCOMPARE(window.Form->ScoresGrid->currentIndex().column(), int(NameColumn));
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void DeleteOnAnEmptyTableIsRefused()
    {
        TTestWindow window;
        window.Show();
        // The first Delete removes the single row from the start-up without an error and leaves no
        // current row, hence -1. Only the second one meets an empty table.
        window.Form->ActionDelete->trigger();
        QVERIFY(window.Rows().isEmpty());
        QCOMPARE(window.CurrentRow(), -1);
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());

        window.Form->ActionDelete->trigger();
        QVERIFY(window.Rows().isEmpty());
        QCOMPARE(window.Dialogs->ErrorTexts.size(), 1);
        // Just the start of the text is compared, up to the point where the box's own instructions
        // begin.
        QVERIFY(window.Dialogs->ErrorTexts.first().startsWith(
            "FixedRows can't be > RowCount.\n\nPress OK"));
        // Reporting the error does not count as an abort by itself.
        QCOMPARE(window.AbortCount, 0);

        // Add on the empty table makes row 1 the current row.
        window.Form->ActionAdd->trigger();
        QCOMPARE(window.Rows(), QStringList{"1|||"});
        QCOMPARE(window.CurrentRow(), 0);
    }

    void DraggingARowRenumbers()
    {
        TTestWindow window;
        WriteFile(window.FilePath("HISCORES.DAT"), NumberedEntries(4));
        window.Show();
        QVERIFY(window.Form->LoadFile(window.FilePath("HISCORES.DAT"), false));
        // The vertical header is what the user drags. moveSection takes visual positions counted
        // from 0, so (2, 0) puts the third row first.
        QHeaderView *positions = window.Form->ScoresGrid->verticalHeader();

        // The user drags row 3 above row 1.
        positions->moveSection(2, 0);
        // The numbers belong to the places and not to the entries: P3 now has position 1 and P1
        // has 2. The next move starts from this order, so moving place 0 to 3 takes P3 to the end.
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
        // The window starts locked, so the first click unlocks and the second locks again.
        QTest::mouseClick(window.Form->LockButton, Qt::LeftButton);
        QVERIFY(!window.Form->LockButton->isChecked());
        QVERIFY(window.Unlocked());
        // The lock must also show in the model's flags, because the view asks them before it opens
        // an editor.
        QVERIFY(window.Form->ScoresModel().flags(window.Form->ScoresModel().index(0, NameColumn)) &
                Qt::ItemIsEditable);
        QTest::mouseClick(window.Form->LockButton, Qt::LeftButton);
        QVERIFY(window.Locked());
        QVERIFY(!(window.Form->ScoresModel().flags(window.Form->ScoresModel().index(0, 0)) &
                  Qt::ItemIsEditable));
        // Locking concerns edits made in the cells; the commands, Add and Delete included, stay
        // available.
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
        WriteFile(path, NumberedEntries(2));
        window.Show();
        QVERIFY(window.Form->LoadFile(path, true));
        // SetCell changes the table although it is locked, which gives the save something to write
        // that differs from the file.
        window.SetCell(0, ScoreColumn, "7");
        QVERIFY(window.Locked());
        window.Form->activateWindow();
        // Shortcuts work only in the active window, and activation can arrive later, so the test
        // waits for it before sending keys.
        QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));

        QTest::keyClick(window.Form.get(), Qt::Key_S, Qt::ControlModifier);
        // The whole file is compared: the first entry carries the new score 7 and the second is
        // unchanged.
        QCOMPARE(ReadFile(path), ScoreEntry(7, "P1", 1) + ScoreEntry(200, "P2", 2));
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void ShortcutsReachTheCommandsFromTheCellEditor()
    {
        TTestWindow window;
        const QString path = window.FilePath("HISCORES.DAT");
        WriteFile(path, NumberedEntries(1));
        window.Show();
        QVERIFY(window.Form->LoadFile(path, false));
        window.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
        // Once a file is loaded for editing, the editor opens on the current cell without a click.
        // It may take a few passes of the event loop, hence the retry.
        QTRY_VERIFY(window.Form->ScoresGrid->IsEditorOpen());
        QWidget *editor = QApplication::focusWidget();
        // Focus must be in the editor and not in the grid, or the keys below would not test
        // shortcuts sent from inside an editor.
        QVERIFY(editor && editor != window.Form->ScoresGrid);

        // Typing goes into the table at once; Ctrl+S saves it.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "5");
        // Checked before the editor is closed: each keystroke must already be in the model, or
        // Ctrl+S would save the old score.
        QCOMPARE(window.Form->ScoresModel().CellText(0, ScoreColumn), QString("1005"));
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadFile(path), ScoreEntry(1005, "P1", 1));

        // Ctrl+O opens the Open dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window.Dialogs->OpenInitialDirs.size(), 1);
    }

    void LockingAfterDeleteClosesTheCellEditor()
    {
        // Removing the current row moves the editor to the row that
        // follows; the lock must still find it and close it.
        TTestWindow window;
        const QString path = window.FilePath("HISCORES.DAT");
        WriteFile(path, NumberedEntries(3));
        window.Show();
        // Unlocked through the toggle first, so that the later click on it locks.
        window.Form->LockButton->setChecked(false);
        QVERIFY(window.Form->LoadFile(path, false));
        window.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
        QTRY_VERIFY(window.Form->ScoresGrid->IsEditorOpen());

        window.Form->DeleteButton->click();
        // Lets queued events run, so the editor has settled on the row that follows before it is
        // looked up.
        QTest::qWait(0);
        QCOMPARE(window.Rows(), QStringList({"1|200|P2|2", "2|300|P3|3"}));
        // QPointer turns null when the widget is destroyed. The check after locking can then
        // accept an editor that was deleted as well as one that was hidden, without touching a
        // dangling pointer.
        const QPointer<QLineEdit> editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor && editor->isVisible());

        window.Form->LockButton->click();
        QVERIFY(window.Locked());
        QTRY_VERIFY(!editor || !editor->isVisible());
        // Typing goes to whatever has the focus now. An editor still attached to the table would
        // put the 9 into a cell, and the rows below would differ.
        QTest::keyClicks(QApplication::focusWidget(), "9");
        QCOMPARE(window.Rows(), QStringList({"1|200|P2|2", "2|300|P3|3"}));
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void AboutWindowBlocksTheMainWindow()
    {
        TTestWindow window;
        const QString path = window.FilePath("HISCORES.DAT");
        WriteFile(path, NumberedEntries(1));
        window.Show();
        QVERIFY(window.Form->LoadFile(path, true));
        // The table now differs from the file, so a Ctrl+S that got through to the main window
        // would show in the file's bytes.
        window.SetCell(0, ScoreColumn, "7");
        auto *about = new TAboutForm(window.Form.get());
        window.Form->SetAboutForm(about);
        window.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
        // Input sent to the QWindow takes the route of real system input, where Qt applies modal
        // blocking. Events sent straight to a widget would bypass that.
        QWindow *mainWindow = window.Form->windowHandle();
        // Clicks on the window need coordinates relative to the form, so the button's centre is
        // mapped up to it.
        const QPoint lockButton = window.Form->LockButton->mapTo(
            window.Form.get(), window.Form->LockButton->rect().center());

        // Keys and clicks as the system delivers them to the main window.
        bool aboutWasModal = false;
        // Queued before the trigger, which blocks while the About window is open. The callback
        // sends the input and then calls done, without which the trigger would not return.
        QTimer::singleShot(0, [&] {
            aboutWasModal = QApplication::activeModalWidget() == about;
            QTest::keyClick(mainWindow, Qt::Key_O, Qt::ControlModifier);
            QTest::keyClick(mainWindow, Qt::Key_S, Qt::ControlModifier);
            QTest::mouseClick(mainWindow, Qt::LeftButton, {}, lockButton);
            about->done(TAboutForm::CloseResult);
        });
        window.Form->AboutMenuItem->trigger();
        QVERIFY(aboutWasModal);
        // One check for each input sent: Ctrl+O would have recorded a folder, Ctrl+S would have
        // written the 7, and the click would have released the toggle.
        QVERIFY(window.Dialogs->OpenInitialDirs.isEmpty());
        QCOMPARE(ReadFile(path), NumberedEntries(1));
        QVERIFY(window.Form->LockButton->isChecked());

        // Closed, the same keys and clicks reach the window again.
        window.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
        // The counterpart to the blocked round: the same input now takes effect, so the silence
        // before was due to the modal window and not to keys or clicks that missed.
        QTest::keyClick(mainWindow, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadFile(path), ScoreEntry(7, "P1", 1));
        QTest::keyClick(mainWindow, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window.Dialogs->OpenInitialDirs.size(), 1);
        QTest::mouseClick(mainWindow, Qt::LeftButton, {}, lockButton);
        QVERIFY(!window.Form->LockButton->isChecked());
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void ToolbarButtonsShowTheirCommandsHints()
    {
        TTestWindow window;
        window.Show();
        // The lock first, while no tip is up: it has none of its own.
        const std::pair<QToolButton *, QString> buttons[] = {
            {window.Form->LockButton, ""},         {window.Form->OpenButton, "Open"},
            {window.Form->SaveButton, "Save"},     {window.Form->AddButton, "Add"},
            {window.Form->DeleteButton, "Delete"}, {window.Form->RelodButton, "Reload"}};
        for (const auto &[button, hint] : buttons) {
            const QPoint at = button->rect().center();
            // Sending the help event directly asks for the tip at once, without hovering and
            // waiting for the usual delay.
            QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
            QApplication::sendEvent(button, &help);
            // The text counts only while a tip is visible; otherwise the hint is taken as empty,
            // as the lock button expects.
            QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), hint);
        }
        // Leaves no tip on screen for the tests that follow.
        QToolTip::hideText();
    }

    void ToolbarFitsTheSmallestWindow()
    {
        TTestWindow window;
        window.Show();
        window.Form->resize(window.Form->minimumSize());
        // The window system may apply a resize later, so the width is polled before the toolbar is
        // measured.
        QTRY_COMPARE(window.Form->width(), window.Form->minimumWidth());
        // Nothing, the lock least of all, goes into the toolbar's overflow menu.
        QVERIFY(window.Form->ToolBar->sizeHint().width() <= window.Form->width());
        QTRY_VERIFY(window.Form->LockButton->isVisible());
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
        // Three bytes: A, 0x81 and Z. The escape ends at Z because that is no hex digit. 0x81 is a
        // continuation byte with no lead byte before it, which makes the name invalid as UTF-8.
        rows[0].Name = QByteArray("A\x81Z");
        model.ReplaceRows(rows);
        window.Form->ScoresGrid->setCurrentIndex(model.index(0, NameColumn));
        QTRY_VERIFY(window.Form->ScoresGrid->IsEditorOpen());
        // Moving to another cell leaves the name editor, the moment at which a view normally
        // writes the editor's text back.
        window.Form->ScoresGrid->setCurrentIndex(model.index(0, ScoreColumn));
        window.Form->DisableEditing();
        QVERIFY(!window.Form->ScoresGrid->IsEditorOpen());
        // Bytes are compared and not text: a trip through QString would have turned 0x81 into the
        // replacement character, three other bytes in UTF-8.
        QCOMPARE(model.NameBytes(0), QByteArray("A\x81Z"));
    }

    void ColumnsFillTheWidthAndKeepAUsersResize()
    {
        TTestWindow window;
        window.Show();
        TScoresGrid *grid = window.Form->ScoresGrid;
        QHeaderView *columns = grid->horizontalHeader();
        QCOMPARE(grid->verticalHeader()->width(), 64);
        for (int column = 0; column < columns->count(); ++column)
            QCOMPARE(columns->sectionResizeMode(column), QHeaderView::Interactive);
        QList<int> widths = ColumnWidths(grid);
        QCOMPARE(Sum(widths), grid->viewport()->width());
        // 190 : 190 : 192, as designed.
        QVERIFY(qAbs(widths[0] - widths[1]) <= 1 && widths[2] >= widths[1]);

        // Dragging the score column's right border: the columns to its right
        // give up the width, the table stays filled.
        DragBorder(columns->viewport(), widths[0] - 1, 60);
        const QList<int> dragged = ColumnWidths(grid);
        QCOMPARE(dragged[0], widths[0] + 60);
        QCOMPARE(Sum(dragged), grid->viewport()->width());
        QVERIFY(dragged[1] < widths[1] && dragged[2] < widths[2]);

        // Dragging the name column's border leaves the score column alone.
        DragBorder(columns->viewport(), dragged[0] + dragged[1] - 1, -30);
        const QList<int> second = ColumnWidths(grid);
        QCOMPARE(second[0], dragged[0]);
        QCOMPARE(second[1], dragged[1] - 30);
        QCOMPARE(Sum(second), grid->viewport()->width());

        // A wider window: the columns keep their proportions.
        const double scoreShare = double(second[0]) / grid->viewport()->width();
        window.Form->resize(window.Form->width() + 300, window.Form->height());
        QTRY_COMPARE(Sum(ColumnWidths(grid)), grid->viewport()->width());
        // The tolerance leaves room for rounding to whole pixels: in a viewport 1000 pixels wide,
        // 0.005 is 5 pixels.
        QVERIFY(qAbs(double(ColumnWidths(grid)[0]) / grid->viewport()->width() - scoreShare) <
                0.005);
        QCOMPARE(grid->verticalHeader()->width(), 64);
    }

    void DoubleClickOnABorderFitsTheColumn()
    {
        TTestWindow window;
        window.Show();
        const QString name = "Wilhelmina Vandersteen";
        window.SetCell(0, NameColumn, name);
        TScoresGrid *grid = window.Form->ScoresGrid;
        QHeaderView *columns = grid->horizontalHeader();
        const QList<int> before = ColumnWidths(grid);
        const int nameWidth = QFontMetrics(grid->font()).horizontalAdvance(name);
        // A precondition: the name must not fit yet, or the double-click would have no need to
        // widen the column.
        QVERIFY(nameWidth > before[NameColumn]);

        // Aimed at the last pixel of the name column, just inside its right border.
        SendMouse(columns->viewport(), QEvent::MouseButtonDblClick,
                  {before[0] + before[1] - 1, columns->height() / 2}, Qt::LeftButton);
        const QList<int> after = ColumnWidths(grid);
        // The column must hold the text and may add less than 40 pixels for margins. For a text
        // 150 pixels wide, 150 to 189 would pass. On failure the actual width is printed.
        QVERIFY2(after[NameColumn] >= nameWidth && after[NameColumn] < nameWidth + 40,
                 qPrintable(QString::number(after[NameColumn])));
        QCOMPARE(after[ScoreColumn], before[ScoreColumn]);
        QCOMPARE(Sum(after), grid->viewport()->width());
    }

    void PositionColumnBorderDragsAndFits()
    {
        TTestWindow window;
        WriteFile(window.FilePath("HISCORES.DAT"), NumberedEntries(3));
        window.Show();
        QVERIFY(window.Form->LoadFile(window.FilePath("HISCORES.DAT"), false));
        TScoresGrid *grid = window.Form->ScoresGrid;
        // Mouse events go to the header's viewport, the widget that receives them in a scroll
        // area.
        QWidget *positions = grid->verticalHeader()->viewport();
        const int cellsWidth = grid->viewport()->width();

        // Away from the border a press still belongs to the rows (dragging
        // one moves it), so the column's width stays.
        DragBorder(positions, 20, 30);
        QCOMPARE(grid->PositionColumnWidth(), 64);

        // At a width of 64 the pixels run from 0 to 63, so 63 is the last one before the border.
        // Dragging by 30 gives 94.
        DragBorder(positions, 63, 30);
        QCOMPARE(grid->PositionColumnWidth(), 94);
        // The cells lose exactly what the position column gains. The layout may follow later,
        // hence the retry.
        QTRY_COMPARE(grid->viewport()->width(), cellsWidth - 30);
        QCOMPARE(Sum(ColumnWidths(grid)), grid->viewport()->width());

        // A double-click on the border fits the widest position, "3".
        const int fitted = grid->verticalHeader()->sizeHint().width();
        // The fitted width must differ from both 64 and 94, or the double-click could not be told
        // from a reset or from no effect.
        QVERIFY(fitted < 64);
        // The column is 94 wide by now, so x = 92 is inside it, within two pixels of the border.
        SendMouse(positions, QEvent::MouseButtonDblClick, {92, 5}, Qt::LeftButton);
        QCOMPARE(grid->PositionColumnWidth(), fitted);
        QCOMPARE(Sum(ColumnWidths(grid)), grid->viewport()->width());
        // Neither the press inside the rows nor the work on the border may have moved a row: order
        // and numbers are as loaded.
        QCOMPARE(window.Rows(), (QStringList{"1|100|P1|1", "2|200|P2|2", "3|300|P3|3"}));
    }
};

QTEST_MAIN(TScoresTableTest)
#include "ScoresTableTest.moc"
