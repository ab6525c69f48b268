// Loading and saving through the window: the Open, Reload, Save and drop
// commands, what they change and what a failure leaves alone.
#include "ErrorBox.h"
#include "ScoresGrid.h"
#include "ScoresTableModel.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {
// Position in CodePageComboBox that the tests select to change the encoding. It depends on the
// order of the box's items.
constexpr int RussianIndex = 6;

// The fake dialogs record the full text of the box, so an expected message needs the same wrapping
// before it is compared.
QString BoxFor(const QString &message)
{
    return ErrorBoxText(message);
}
} // namespace

// Each test works on its own TTestWindow and queues the dialog answers before triggering the
// command that uses them. Rows() gives one string per row, its fields joined by bars: row number,
// score, name and level number, as in "2|200|P2|2".
class TLoadSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void OpenFollowsTheReadOnlyBox()
    {
        TTestWindow window;
        const QString path = window.FilePath("HISCORES.DAT");
        WriteFile(path, NumberedEntries(3));
        window.Show();

        // Answers are taken in this order, one per opening. The last field is the state of the
        // read-only box: the first opening locks the table, the second unlocks it.
        window.Dialogs->OpenAnswers = {{true, path, true}, {true, path, false}};
        window.Form->ActionOpen->trigger();
        QCOMPARE(window.Rows(), (QStringList{"1|100|P1|1", "2|200|P2|2", "3|300|P3|3"}));
        QCOMPARE(window.Form->CurrentFilePath(), path);
        QVERIFY(window.Locked());

        window.Form->ActionOpen->trigger();
        QVERIFY(!window.Form->LockButton->isChecked());
        QVERIFY(window.Unlocked());

        // The box starts checked, then as last chosen; a cancel keeps it.
        window.Dialogs->OpenAnswers = {{false, QString(), true}};
        // The first of these openings takes the queued cancel; the second finds no answer left,
        // which the fake also treats as a cancel.
        window.Form->ActionOpen->trigger();
        window.Form->ActionOpen->trigger();
        // The states at the start of the four openings. The cancelled answer carried true, yet the
        // fourth opening still starts with false, the last state that was confirmed.
        QCOMPARE(window.Dialogs->OpenReadOnlyStates, (QList<bool>{true, true, false, false}));
        QVERIFY(window.Unlocked());
    }

    void OpenDialogFolderFollowsTheFileItHeld()
    {
        TTestWindow window;
        window.Show();
        QCOMPARE(window.Dialogs->OpenInitialDirs.size(), 0);
        const QString start = window.Form->OpenDialogInitialDir();
        QCOMPARE(start, QDir::toNativeSeparators(QDir::currentPath()));

        // Cancelled without a file: the folder stays.
        window.Form->ActionOpen->trigger();
        // Cancelled while holding a file in another folder: it moves there.
        window.Dialogs->OpenAnswers = {{false, "/elsewhere/games/scr_1.dat", true}};
        // This opening still starts in the old folder, since its answer comes only afterwards. The
        // next opening shows the move.
        window.Form->ActionOpen->trigger();
        window.Form->ActionOpen->trigger();
        // The folder keeps its closing separator, and it does not have to exist.
        QCOMPARE(window.Dialogs->OpenInitialDirs, (QStringList{start, start, "/elsewhere/games/"}));
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void RefusedFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file, "dir": a folder
        QTest::newRow("missing") << "gone.dat" << QByteArray();
        QTest::newRow("folder named like a score file") << "scores.dat" << QByteArray("dir");
        // The content is one valid entry, so the extension alone must cause the refusal.
        QTest::newRow("other extension") << "scores.txt" << NumberedEntries(1);
        // Entries are 72 bytes, so 100 bytes is one entry and a part of another.
        QTest::newRow("not whole entries") << "short.dat" << QByteArray(100, 'x');
    }
    void RefusedFilesChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        TTestWindow window;
        const QString good = window.FilePath("HISCORES.DAT");
        WriteFile(good, NumberedEntries(2));
        const QString refused = window.FilePath(name);
        if (bytes == "dir")
            QVERIFY(QDir().mkdir(refused));
        else if (!bytes.isEmpty())
            WriteFile(refused, bytes);
        window.Show();
        QVERIFY(window.Form->LoadFile(good, true));
        // The unsaved edit makes the table differ from the good file. Without it, a command that
        // wrongly reloaded that file would go unnoticed.
        window.SetCell(0, NameColumn, "edited");
        const QStringList before = window.Rows();

        window.Dialogs->OpenAnswers = {{true, refused, false}};
        window.Form->ActionOpen->trigger();
        QVERIFY(!window.Form->LockButton->isChecked()); // the toggle moved
        QVERIFY(window.Locked());                       // the table did not
        QCOMPARE(window.Rows(), before);
        QCOMPARE(window.Form->CurrentFilePath(), good);
        // The same refusal by a direct call: it returns false, and the request to unlock has no
        // effect either.
        QVERIFY(!window.Form->LoadFile(refused, false));
        QVERIFY(window.Locked());
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void ReloadDiscardsEditsUnlessTheFileIsGone()
    {
        TTestWindow window;
        const QString path = window.FilePath("HISCORES.DAT");
        // The name is split into two literals because a hex escape takes in every hex digit that
        // follows; "\x8ea" would be read as one number.
        WriteFile(path, ScoreEntry(1,
                                   "\x8e"
                                   "a",
                                   2));
        window.Show();
        window.Form->ActionReload->trigger(); // no current file: nothing
        // A new window starts with one row whose cells are all blank.
        QCOMPARE(window.Rows(), QStringList{"1|||"});

        QVERIFY(window.Form->LoadFile(path, false));
        QCOMPARE(window.Rows(), QStringList{"1|1|Äa|2"});
        window.SetCell(0, ScoreColumn, "99");
        window.Form->ActionAdd->trigger();
        // Reload reads through the encoding selected now.
        window.Form->CodePageComboBox->setCurrentIndex(RussianIndex);
        // Choosing another encoding does not touch names already in the table; only reading the
        // file again decodes them anew.
        QCOMPARE(window.Form->ScoresModel().CellText(0, NameColumn), QString("Äa"));
        window.Form->ActionReload->trigger();
        QCOMPARE(window.Form->ScoresModel().rowCount(), 1);
        QCOMPARE(window.Form->ScoresModel().CellText(0, ScoreColumn), QString("1"));
        // The same byte 8E now stands for another character, which shows that Reload used the new
        // selection.
        QVERIFY(window.Form->ScoresModel().CellText(0, NameColumn) != QString("Äa"));

        window.SetCell(0, ScoreColumn, "55");
        QVERIFY(QFile::remove(path));
        window.Form->ActionReload->trigger();
        // With the file gone, Reload leaves the edit in place and shows no error box.
        QCOMPARE(window.Form->ScoresModel().CellText(0, ScoreColumn), QString("55"));
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void SaveWritesTheTableByTheLengthRule()
    {
        TTestWindow window;
        const QString path = window.FilePath("HISCORES.DAT");
        WriteFile(path, NumberedEntries(10));
        window.Show();
        QVERIFY(window.Form->LoadFile(path, false));
        // Score cells accept hexadecimal with a dollar sign, so "$10" is saved as 16. The level
        // number below shows that leading blanks are accepted too.
        window.SetCell(1, ScoreColumn, "$10");
        window.SetCell(1, NameColumn, "Äa");
        window.SetCell(1, LevelNumberColumn, "  -7");
        window.Form->ActionSave->trigger();
        QByteArray expected = NumberedEntries(10);
        // The second entry starts at byte 72. Replacing just those 72 bytes also checks that the
        // other nine entries are written back unchanged.
        expected.replace(72, 72,
                         ScoreEntry(16,
                                    "\x8e"
                                    "a",
                                    -7));
        QCOMPARE(ReadFile(path), expected);

        // Fewer rows than the file had: the file keeps its length, zeroed.
        // Deleting on row 1 over and over leaves the last three.
        while (window.Form->ScoresModel().rowCount() > 3)
            window.Form->ActionDelete->trigger();
        window.Form->ActionSave->trigger();
        // Seven deletions leave entries 8 to 10: 3 * 72 = 216 bytes taken from offset 504. The
        // remaining 720 - 216 = 504 bytes must be zero.
        QCOMPARE(ReadFile(path), expected.mid(7 * 72) + QByteArray(720 - 216, '\0'));
        while (window.Form->ScoresModel().rowCount() > 0)
            window.Form->ActionDelete->trigger();
        // Saving an empty table is allowed and still keeps the file's 720 bytes, all zero.
        window.Form->ActionSave->trigger();
        QCOMPARE(ReadFile(path), QByteArray(720, '\0'));
        // The table and the current file are as they were.
        QCOMPARE(window.Form->CurrentFilePath(), path);
        QVERIFY(window.Rows().isEmpty());
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void FailedSavesLeaveTheFileAlone_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("message");
        // Blanks are accepted before a number, but not after it.
        QTest::newRow("trailing blank") << "42 " << false << "\"42 \" is an invalid integer";
        // One more than 2147483647, the largest value a signed 32-bit score can hold.
        QTest::newRow("too large")
            << "2147483648" << false << "\"2147483648\" is an invalid integer";
        QTest::newRow("read-only target") << "1" << true << "Access denied";
    }
    void FailedSavesLeaveTheFileAlone()
    {
        QFETCH(QString, score);
        QFETCH(bool, readOnly);
        QFETCH(QString, message);
        TTestWindow window;
        const QString path = window.FilePath("HISCORES.DAT");
        WriteFile(path, NumberedEntries(2));
        window.Show();
        QVERIFY(window.Form->LoadFile(path, false));
        // The bad score is in the second row, after a good one. A save that wrote rows as it
        // converted them would have changed the file before reaching the error.
        window.SetCell(1, ScoreColumn, score);
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        window.Form->ActionSave->trigger();
        QCOMPARE(window.Dialogs->ErrorTexts, QStringList{BoxFor(message)});
        QCOMPARE(ReadFile(path), NumberedEntries(2));
        // The refused text stays in the cell as typed, so it can be corrected.
        QCOMPARE(window.Rows()[1], QString("2|%1|P2|2").arg(score));
        QCOMPARE(window.AbortCount, 0);
    }

    // The score cells are still blank, and an empty text is not a number. The save must fail
    // without creating the chosen file or making it the current one, even though the dialog and
    // the create question were both answered.
    void SaveRightAfterAddIsRefused()
    {
        TTestWindow window;
        window.Show();
        window.Form->ActionAdd->trigger();
        window.Dialogs->SaveAnswers = {window.FilePath("new.dat")};
        window.Dialogs->ConfirmAnswers = {true};
        window.Form->ActionSave->trigger();
        QCOMPARE(window.Dialogs->ErrorTexts, QStringList{BoxFor("\"\" is an invalid integer")});
        QVERIFY(!QFile::exists(window.FilePath("new.dat")));
        QVERIFY(window.Form->CurrentFilePath().isEmpty());
    }

    void SaveIntoAFolderThatIsGone()
    {
        TTestWindow window;
        const QString folder = window.FilePath("games");
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + "/HISCORES.DAT";
        WriteFile(path, NumberedEntries(1));
        window.Show();
        QVERIFY(window.Form->LoadFile(path, false));
        QVERIFY(QDir(folder).removeRecursively());
        window.Form->ActionSave->trigger();
        QCOMPARE(window.Dialogs->ErrorTexts.size(), 1);
        // Only the start of the message is compared; what follows the path is left open.
        QVERIFY2(window.Dialogs->ErrorTexts.first().startsWith(
                     QString("Unable to create file \"%1\"").arg(path)),
                 qPrintable(window.Dialogs->ErrorTexts.first()));
        // A failed save must not bring the folder back.
        QVERIFY(!QFile::exists(folder));
    }

    void SaveThroughTheDialog()
    {
        TTestWindow window;
        window.Show();
        // Both number cells need a value, because a blank one would make the save fail.
        window.SetCell(0, ScoreColumn, "1");
        window.SetCell(0, LevelNumberColumn, "2");
        const QString bin = window.FilePath("scores.bin");
        const QString dat = window.FilePath("other.dat");

        // Declining to create goes back to the dialog; cancelling there
        // ends the command with nothing written.
        window.Dialogs->SaveAnswers = {bin, std::nullopt};
        window.Dialogs->ConfirmAnswers = {false};
        window.Form->ActionSave->trigger();
        QCOMPARE(window.Dialogs->SaveDialogCount, 2);
        QCOMPARE(window.Dialogs->Questions,
                 QStringList{QString("\"%1\" does not exist. Create it?").arg(bin)});
        QVERIFY(!QFile::exists(bin));
        QVERIFY(window.Form->CurrentFilePath().isEmpty());

        window.Dialogs->SaveAnswers = {bin};
        window.Dialogs->ConfirmAnswers = {true};
        window.Form->ActionSave->trigger();
        // A new file has no earlier length to keep, so it holds exactly the one 72-byte entry.
        QCOMPARE(ReadFile(bin), ScoreEntry(1, "", 2));
        QCOMPARE(window.Form->CurrentFilePath(), bin);

        // Reload refuses the name; Save writes it again without asking.
        window.SetCell(0, ScoreColumn, "3");
        window.Form->ActionReload->trigger();
        QCOMPARE(window.Form->ScoresModel().CellText(0, ScoreColumn), QString("3"));
        window.Form->ActionSave->trigger();
        // Still 3, two dialogs from the declined try and one from the confirmed save: saving to
        // the current file opens none.
        QCOMPARE(window.Dialogs->SaveDialogCount, 3);
        QCOMPARE(ReadFile(bin), ScoreEntry(3, "", 2));

        // An existing file is saved to without the create question.
        TTestWindow second;
        second.Show();
        second.SetCell(0, ScoreColumn, "4");
        second.SetCell(0, LevelNumberColumn, "5");
        WriteFile(dat, NumberedEntries(2));
        second.Dialogs->SaveAnswers = {dat};
        second.Form->ActionSave->trigger();
        QVERIFY(second.Dialogs->Questions.isEmpty());
        // The existing file held two entries, so its 144 bytes are kept: one entry from the table,
        // then 72 zero bytes.
        QCOMPARE(ReadFile(dat), ScoreEntry(4, "", 5) + QByteArray(72, '\0'));
    }

    void DropLoadsTheFirstAcceptedFile()
    {
        TTestWindow window;
        const QString text = window.FilePath("a.txt");
        const QString first = window.FilePath("HISCORES.DAT");
        const QString second = window.FilePath("scr_2.dat");
        // The three files have 1, 2 and 3 entries, so the row count tells which one was loaded.
        WriteFile(text, NumberedEntries(1));
        WriteFile(first, NumberedEntries(2));
        WriteFile(second, NumberedEntries(3));
        window.Show();

        QMimeData mime;
        mime.setUrls(
            {QUrl::fromLocalFile(text), QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
        const QPoint centre = window.Form->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // In a real drag, Qt delivers a drop only to a widget that accepted the drag first, so
        // both events are sent and checked in that order.
        QApplication::sendEvent(window.Form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.Form.get(), &drop);

        // A path taken from a URL has forward slashes; the window keeps it with the platform's own
        // separators.
        QCOMPARE(window.Form->CurrentFilePath(), QDir::toNativeSeparators(first));
        QCOMPARE(window.Form->ScoresModel().rowCount(), 2);
        QVERIFY(window.Locked()); // the toggle is down

        // The missing file is passed over and the next one is loaded. The search stops there, so
        // the third path, also a good file, is not used.
        window.Form->FormDropFiles({window.FilePath("none.dat"), second, first});
        QCOMPARE(window.Form->CurrentFilePath(), second);
        QCOMPARE(window.Form->ScoresModel().rowCount(), 3);
    }

    void RussianNamesRoundTripByteForByte()
    {
        TTestWindow window;
        const QString path = window.FilePath("scr_ru.dat");
        // Two entries with names outside plain ASCII, then an entry of zeros. The zero entry does
        // not become a row, and saving restores it by filling the file up to its old 216 bytes.
        const QByteArray original = ScoreEntry(10,
                                               "\x81\x41\xff"
                                               "b",
                                               1) +
                                    ScoreEntry(20, "\x81", 2) + QByteArray(72, '\0');
        WriteFile(path, original);
        window.Show();
        // The encoding has to be chosen before loading, since names are decoded while the file is
        // read.
        window.Form->CodePageComboBox->setCurrentIndex(RussianIndex);
        QVERIFY(window.Form->LoadFile(path, false));
        QCOMPARE(window.Form->ScoresModel().rowCount(), 2);

        // Walking through the name cells with the editor open changes nothing.
        TScoresGrid *grid = window.Form->ScoresGrid;
        grid->setCurrentIndex(window.Form->ScoresModel().index(0, NameColumn));
        // The editor may open only after events have been processed, so this waits instead of
        // checking once.
        QTRY_VERIFY(grid->IsEditorOpen());
        // Leaving a cell may store the editor's text back into the table, which must not alter the
        // name's bytes.
        grid->setCurrentIndex(window.Form->ScoresModel().index(1, NameColumn));
        grid->setCurrentIndex(window.Form->ScoresModel().index(1, ScoreColumn));

        window.Form->ActionSave->trigger();
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
        QCOMPARE(ReadFile(path), original);
    }

    void NameToolTipShowsTheSavedBytes()
    {
        TTestWindow window;
        window.Show();
        TScoresTableModel &model = window.Form->ScoresModel();
        window.SetCell(0, NameColumn, "Joe");
        // The tip gives the encoding, the length against the limit, and the encoded bytes in
        // hexadecimal: J, o and e are 4A, 6F and 65.
        QCOMPARE(model.data(model.index(0, NameColumn), Qt::ToolTipRole).toString(),
                 QString("Saved as (Western European): 3 of 63 bytes\n4A 6F 65"));
        window.SetCell(0, NameColumn, QString(70, u'x'));
        const QString tip = model.data(model.index(0, NameColumn), Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith("Saved as (Western European): 70 of 63 bytes: too long"),
                 qPrintable(tip));
        // 70 bytes fill four lines of 16 and a fifth with 6; with the heading above them that
        // makes five line breaks.
        QCOMPARE(tip.count(u'\n'), 5); // 16 bytes a line
        // Only the name column is encoded text; the score cell gives no tip at all.
        QVERIFY(!model.data(model.index(0, ScoreColumn), Qt::ToolTipRole).isValid());
    }
};

// Creates a full QApplication, which the windows in these tests need.
QTEST_MAIN(TLoadSaveTest)
#include "LoadSaveTest.moc"
