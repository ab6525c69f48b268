// The start-up sequence, Select directory and the language switch, each with
// the settings file and the catalogs in a test's own folder.
#include "ErrorBox.h"
#include "ScoresGrid.h"
#include "ScoresTableModel.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>

namespace {
void WriteText(const QString &path, const QByteArray &text)
{
    // The catalogs go into subfolders that a fresh test folder does not have, such as fr for
    // fr/mhscores.po, so the folder is made first. mkpath also succeeds when it already exists.
    QVERIFY(QFileInfo(path).dir().mkpath("."));
    WriteFile(path, text);
}

// A catalog with a few of the window's texts.
QByteArray CatalogText(const QByteArray &score, const QByteArray &language,
                       const QByteArray &western)
{
    // One entry of a PO file. The msgctxt has to equal the context the window passes to translate,
    // THighScoresForm, or the entry would not match the text it is meant for.
    auto entry = [](const QByteArray &source, const QByteArray &translation) {
        return "msgctxt \"THighScoresForm\"\nmsgid \"" + source + "\"\nmsgstr \"" + translation +
               "\"\n\n";
    };
    // The entry with the empty msgid is the PO header; its charset line declares the bytes that
    // follow as UTF-8, which the Japanese texts need.
    return "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" +
           entry("Score", score) + entry("Language", language) + entry("Western European", western);
}

void PutFrenchCatalog(const TTestWindow &window)
{
    WriteText(window.FilePath("fr/mhscores.po"),
              CatalogText("Pointage", "Langue", "Europe de l'Ouest"));
}

void PutJapaneseCatalog(const TTestWindow &window)
{
    WriteText(window.FilePath("ja/mhscores.po"), CatalogText("スコア", "言語", "西ヨーロッパ"));
}

// Reads the header from the model, so a test sees the translated text whatever the view has
// painted.
QString HeaderText(const TTestWindow &window, int column)
{
    return window.Form->ScoresModel().headerData(column, Qt::Horizontal).toString();
}

// Makes the settings file look old, so that a rewrite shows.
void AgeFile(const QString &path)
{
    // Setting a file time needs an open file. ReadWrite opens it without truncating, so the
    // settings written before stay as they are.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                             QFileDevice::FileModificationTime));
}

// AgeFile puts the time three days back, well outside the one-day limit, while a write made during
// the test falls inside it. The wide gap leaves no room for coarse file times.
bool RewrittenRecently(const QString &path)
{
    return QFileInfo(path).lastModified() > QDateTime::currentDateTime().addDays(-1);
}
} // namespace

// Each test builds its own window, puts the settings file, catalogs and score files in place and
// then calls Show. That order matters: start-up runs within the first show and finds only what is
// there by then. Changes made later have to go through the window's actions.
class TStartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void NoArgumentsAndNoSettings()
    {
        TTestWindow window;
        window.Show();
        QCOMPARE(window.Form->OpenDialogInitialDir(),
                 QDir::toNativeSeparators(QDir::currentPath()));
        QVERIFY(!QFile::exists(window.SettingsPath()));
        // One row with position 1 and three empty cells. The number shows that start-up reached
        // the numbering, since the design table reads "|||".
        QCOMPARE(window.Rows(), QStringList{"1|||"});
        QVERIFY(window.Locked());
    }

    void ArgumentsFirstLoadableFileWins_data()
    {
        QTest::addColumn<QStringList>("names"); // files in the test folder
        QTest::addColumn<QString>("loaded");    // empty: none
        QTest::newRow("other extension first")
            << QStringList{"a.txt", "HISCORES.DAT"} << "HISCORES.DAT";
        QTest::newRow("two loadable files")
            << QStringList{"scr_1.dat", "HISCORES.DAT"} << "scr_1.dat";
        // A file of 100 bytes is refused, so the window is expected to look as it does without
        // arguments.
        QTest::newRow("100-byte file") << QStringList{"short.dat"} << "";
        QTest::newRow("folder named like a score file")
            << QStringList{"folder.dat", "scr_1.dat"} << "scr_1.dat";
        QTest::newRow("option and missing file")
            << QStringList{"--lang=ja", "missing.dat", "HISCORES.DAT"} << "HISCORES.DAT";
    }
    void ArgumentsFirstLoadableFileWins()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, loaded);
        QTemporaryDir files;
        QStringList arguments;
        for (const QString &name : names) {
            // Names with a leading dash are passed on as options; the others become full paths in
            // the test folder. No branch below creates missing.dat, so its path leads nowhere.
            const QString path = name.startsWith('-') ? name : files.filePath(name);
            if (name == "a.txt" || name == "HISCORES.DAT")
                WriteFile(path, NumberedEntries(2));
            else if (name == "scr_1.dat")
                WriteFile(path, NumberedEntries(1));
            else if (name == "short.dat")
                WriteFile(path, QByteArray(100, 'x'));
            else if (name == "folder.dat")
                QVERIFY(QDir().mkdir(path));
            arguments.append(path);
        }
        TTestWindow window(arguments);
        window.Show();
        // Arguments that cannot be loaded are passed over without an error box, even when none of
        // them loads.
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
        QVERIFY(window.Locked());
        if (loaded.isEmpty()) {
            QCOMPARE(window.Rows(), QStringList{"1|||"});
            QVERIFY(window.Form->CurrentFilePath().isEmpty());
        } else {
            QCOMPARE(window.Form->CurrentFilePath(), files.filePath(loaded));
            // The two kinds of file differ in length, one entry against two, so the row count
            // shows which one was really read and not just which path is displayed.
            QCOMPARE(window.Rows().size(), loaded == "scr_1.dat" ? 1 : 2);
        }
    }

    void ARelativePathIsKeptAsGiven()
    {
        QTemporaryDir files;
        WriteFile(files.filePath("HISCORES.DAT"), NumberedEntries(1));
        const QString before = QDir::currentPath();
        // The current directory belongs to the whole process. It has to point at the test folder
        // while start-up resolves the relative name, and is put back right after so that later
        // tests are not affected.
        QVERIFY(QDir::setCurrent(files.path()));
        TTestWindow window({"HISCORES.DAT"});
        window.Show();
        QDir::setCurrent(before);
        QCOMPARE(window.Form->CurrentFilePath(), QString("HISCORES.DAT"));
        // Compared after the current directory was put back, so the folder must have been taken
        // during start-up and not worked out on request.
        QCOMPARE(window.Form->OpenDialogInitialDir(), QDir::toNativeSeparators(files.path()));
    }

    void LangOptionLeavesTheStoredLanguageAlone()
    {
        QTemporaryDir files;
        const QString file = files.filePath("HISCORES.DAT");
        WriteFile(file, NumberedEntries(1));
        TTestWindow window({"--lang=fr", file});
        PutFrenchCatalog(window);
        // The stored code and the option disagree on purpose: ja in the file, fr on the command
        // line. The file is aged after this write, as the last step before Show, so a fresh time
        // can only come from the window.
        WriteText(window.SettingsPath(), "[VIDeruru]\nLanguage=ja\n");
        AgeFile(window.SettingsPath());
        window.Show();
        // The translator took the code from the command line.
        QVERIFY(window.Form->FrenchMenuItem->isChecked());
        QCOMPARE(HeaderText(window, ScoreColumn), QString("Pointage"));
        QVERIFY(!RewrittenRecently(window.SettingsPath()));
        QCOMPARE(window.Form->CurrentFilePath(), file);
    }

    void NotTheLangOptionUsesTheStoredLanguage()
    {
        // With a single dash this is not the language option. Both catalogs are present, so either
        // choice would show in the header and the check mark.
        TTestWindow window({"-lang=fr"});
        PutFrenchCatalog(window);
        PutJapaneseCatalog(window);
        WriteText(window.SettingsPath(), "[VIDeruru]\nLanguage=ja\n");
        AgeFile(window.SettingsPath());
        window.Show();
        QVERIFY(window.Form->JapaneseMenuItem->isChecked());
        QCOMPARE(HeaderText(window, ScoreColumn), QString("スコア"));
        QVERIFY(RewrittenRecently(window.SettingsPath())); // written straight back
        QVERIFY(ReadFile(window.SettingsPath()).contains("Language=ja"));
    }

    void StoredDirectoryBecomesTheOpenDialogFolder()
    {
        TTestWindow window;
        // The folder does not exist, yet it is expected to reach the Open dialog unchanged.
        WriteText(window.SettingsPath(), "[VIDeruru]\nDirectory=/no/such/folder\n");
        window.Show();
        QCOMPARE(window.Form->OpenDialogInitialDir(), QString("/no/such/folder"));
        window.Form->ActionOpen->trigger();
        QCOMPARE(window.Dialogs->OpenInitialDirs, QStringList{"/no/such/folder"});
    }

    void AnUnreadableSettingsFileEndsTheSequence()
    {
        QTemporaryDir files;
        const QString file = files.filePath("HISCORES.DAT");
        WriteFile(file, NumberedEntries(1));
        // The score file is loadable and is passed as an argument, so an empty current path at the
        // end proves that the sequence stopped before the arguments were tried.
        TTestWindow window({file});
        // A folder where the settings file should be cannot be read.
        QVERIFY(QDir().mkdir(window.SettingsPath()));
        window.Show();
        // The error comes out of the first show event, and the window still has to end up on
        // screen with exactly one error box.
        QVERIFY(window.Form->isVisible());
        QCOMPARE(window.Dialogs->ErrorTexts.size(), 1);
        QVERIFY2(window.Dialogs->ErrorTexts.first().startsWith("Unable to open file"),
                 qPrintable(window.Dialogs->ErrorTexts.first()));
        // Later steps did not run: the design table, unnumbered and editable.
        QCOMPARE(window.Rows(), QStringList{"|||"});
        QVERIFY(window.Unlocked());
        QVERIFY(window.Form->CurrentFilePath().isEmpty());
    }

    void StartUpRunsOnce()
    {
        TTestWindow window;
        window.Show();
        // The table is locked here, but only the button is disabled; the action still adds a row.
        // A second start-up on the next show would be noticed as a change to these two rows.
        window.Form->ActionAdd->trigger();
        window.Form->hide();
        window.Form->show();
        QCOMPARE(window.Rows(), (QStringList{"1|||", "2|||"}));
    }

    void SelectDirectoryStoresTheFolder()
    {
        TTestWindow window;
        window.Show();
        const QString folder = window.FilePath("scores");
        window.Form->SelectDirectoryMenuItem->trigger(); // cancelled
        QVERIFY(!QFile::exists(window.SettingsPath()));

        window.Dialogs->DirectoryAnswers = {folder};
        window.Form->SelectDirectoryMenuItem->trigger();
        // The whole file is compared, so an extra key or section would fail the test as well.
        QCOMPARE(ReadFile(window.SettingsPath()),
                 "[VIDeruru]\nDirectory=" + folder.toUtf8() + "\n");
        QCOMPARE(window.Form->OpenDialogInitialDir(), folder);
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());

        // Read back at the next start.
        TTestWindow next;
        // QFile::copy does not overwrite, which works because the second window has a fresh
        // folder. The copy has to come before Show, which reads the settings.
        QVERIFY(QFile::copy(window.SettingsPath(), next.SettingsPath()));
        next.Show();
        QCOMPARE(next.Form->OpenDialogInitialDir(), folder);
    }

    void SelectDirectoryWriteFailureKeepsTheFolder()
    {
        TTestWindow window;
        // The folder "gone" is never created, so the settings file cannot be created in it.
        // Reading the missing file at start-up must not raise an error, as exactly one box is
        // expected below.
        window.Form->SettingsPath = [&] { return window.FilePath("gone/VIDeruru.ini"); };
        window.Show();
        const QString before = window.Form->OpenDialogInitialDir();
        window.Dialogs->DirectoryAnswers = {window.FilePath("scores")};
        window.Form->SelectDirectoryMenuItem->trigger();
        QCOMPARE(window.Dialogs->ErrorTexts.size(), 1);
        QVERIFY2(window.Dialogs->ErrorTexts.first().startsWith("Unable to create file"),
                 qPrintable(window.Dialogs->ErrorTexts.first()));
        // The handler writes the setting before it takes over the folder, so a failed write leaves
        // the old folder in use.
        QCOMPARE(window.Form->OpenDialogInitialDir(), before);
    }

    void SwitchingToFrenchRetranslatesAndStores()
    {
        TTestWindow window;
        PutFrenchCatalog(window);
        window.Show();
        // An index other than 0 is picked before the switch, to show that renaming the items does
        // not reset the selection to the first one.
        window.Form->CodePageComboBox->setCurrentIndex(3);
        window.Form->FrenchMenuItem->trigger();

        QVERIFY(window.Form->FrenchMenuItem->isChecked());
        QVERIFY(!window.Form->EnglishMenuItem->isChecked());
        QCOMPARE(HeaderText(window, ScoreColumn), QString("Pointage"));
        QCOMPARE(window.Form->LanguageMenuItem->title(), QString("Langue"));
        QCOMPARE(window.Form->CodePageComboBox->itemText(0), QString("Europe de l'Ouest"));
        QCOMPARE(window.Form->CodePageComboBox->currentIndex(), 3);
        // Texts the catalog does not list stay as they were.
        QCOMPARE(HeaderText(window, NameColumn), QString("Name"));
        QVERIFY(ReadFile(window.SettingsPath()).contains("Language=fr"));
        // Qt's own dialogs and buttons follow.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuler"));

        // No Japanese catalog: the check mark and the texts stay, the code
        // is stored all the same.
        window.Form->JapaneseMenuItem->trigger();
        QVERIFY(window.Form->FrenchMenuItem->isChecked());
        QVERIFY(!window.Form->JapaneseMenuItem->isChecked());
        QCOMPARE(HeaderText(window, ScoreColumn), QString("Pointage"));
        QVERIFY(ReadFile(window.SettingsPath()).contains("Language=ja"));
        QVERIFY(window.Dialogs->ErrorTexts.isEmpty());
    }

    void AMissingCatalogChecksNothing()
    {
        // The folder holds no catalog at all, so not even English can be applied. The clicked item
        // loses the check mark Qt gave it, while its code is still stored.
        TTestWindow window;
        window.Show();
        window.Form->EnglishMenuItem->trigger();
        for (QAction *item : {window.Form->EnglishMenuItem, window.Form->JapaneseMenuItem,
                              window.Form->FrenchMenuItem})
            QVERIFY(!item->isChecked());
        QVERIFY(ReadFile(window.SettingsPath()).contains("Language=en"));
        QCOMPARE(HeaderText(window, ScoreColumn), QString("Score"));
    }

    void LanguageWriteFailureComesAfterTheSwitch()
    {
        TTestWindow window;
        PutFrenchCatalog(window);
        window.Form->SettingsPath = [&] { return window.FilePath("gone/VIDeruru.ini"); };
        window.Show();
        window.Form->FrenchMenuItem->trigger();
        // Unlike Select directory, the language takes effect before the write, so the failure
        // leaves the new language in place and only adds the error box.
        QVERIFY(window.Form->FrenchMenuItem->isChecked());
        QCOMPARE(HeaderText(window, ScoreColumn), QString("Pointage"));
        QCOMPARE(window.Dialogs->ErrorTexts.size(), 1);
        QVERIFY(window.Dialogs->ErrorTexts.first().startsWith("Unable to create file"));
    }
};

QTEST_MAIN(TStartUpTest)
#include "StartUpTest.moc"
