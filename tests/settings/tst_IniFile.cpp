/*
 * Checks how settings are read from an INI file and how little a write disturbs the rest of it.
 * The tests prepare a file in a shared temporary folder, work on it through TIniFile objects, and
 * compare the values read or the exact bytes on disk. An object answers from the copy it took on
 * opening, together with its own writes, and each write reaches the disk at once. Since the tests
 * share one path, the file is removed before each of them, and a missing file is the common
 * starting point.
 */
#include "ErrorMessages.h"
#include "Errors.h"
#include "IniFile.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {} // namespace

class TIniFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir Dir;
    QString IniPath() const { return Dir.filePath("VIDeruru.ini"); }

private slots:
    // Qt Test calls a slot of this name before every test function, and again before each data
    // row.
    void init()
    {
        QVERIFY(Dir.isValid());
        // Removing a file that is not there merely returns false, which is fine here. A folder at
        // this path would stay.
        QFile::remove(IniPath());
    }

    void MissingFileReadsDefaultsAndCreatesNothing()
    {
        {
            // The inner block destroys the object before the check for the file, so closing it
            // must not create anything either.
            TIniFile ini(IniPath());
            QCOMPARE(ini.ReadString(SettingsSection, DirectoryKey, "/current"), "/current");
            QCOMPARE(ini.ReadString(SettingsSection, LanguageKey, ""), "");
        }
        QVERIFY(!QFile::exists(IniPath()));
    }

    void FirstWriteCreatesSectionAndKey()
    {
        TIniFile ini(IniPath());
        ini.WriteString(SettingsSection, DirectoryKey, "/home/me/scores");
        // The object is still alive here, so the bytes must have been written by WriteString
        // itself, not on closing.
        QCOMPARE(ReadFile(IniPath()), "[VIDeruru]\nDirectory=/home/me/scores\n");
        QCOMPARE(ini.ReadString(SettingsSection, DirectoryKey, "x"), "/home/me/scores");
        ini.WriteString(SettingsSection, LanguageKey, "fr");
        QCOMPARE(ReadFile(IniPath()), "[VIDeruru]\nDirectory=/home/me/scores\nLanguage=fr\n");
    }

    void HandEditedFileIsReadWithoutCaseAndRewrittenInPlace()
    {
        // The section name is indented, followed by spaces and in lower case, and a comment and a
        // line without "=" stand among the keys. None of this may hide a key or be lost in a
        // rewrite.
        WriteFile(IniPath(), "; written by hand\n"
                             "[Other]\n"
                             "Key = kept\n"
                             "\n"
                             "  [mhscores]  \n"
                             "# a comment\n"
                             "directory = D:\\Scores\n"
                             "stray line\n"
                             "Extra=1\n"
                             "\n"
                             "[Last]\n"
                             "z=9\n");
        TIniFile ini(IniPath());
        QCOMPARE(ini.ReadString("MHScores", "DIRECTORY", "default"), "D:\\Scores");
        QCOMPARE(ini.ReadString("other", "key", ""), "kept");
        // The changed line keeps the key as it was spelled in the file, "directory", but loses the
        // spaces around "=" because it is built anew.
        ini.WriteString("mhscores", "Directory", "E:\\New");
        // A new key goes behind the last line with text in its section, here "Extra=1", so the
        // blank line before [Last] still separates the two.
        ini.WriteString("MHSCORES", "Added", "a");
        // A section not found is added at the end of the file, with a blank line in front of it.
        ini.WriteString("New", "k", "v");
        QCOMPARE(ReadFile(IniPath()), "; written by hand\n"
                                      "[Other]\n"
                                      "Key = kept\n"
                                      "\n"
                                      "  [mhscores]  \n"
                                      "# a comment\n"
                                      "directory=E:\\New\n"
                                      "stray line\n"
                                      "Extra=1\n"
                                      "Added=a\n"
                                      "\n"
                                      "[Last]\n"
                                      "z=9\n"
                                      "\n"
                                      "[New]\n"
                                      "k=v\n");
        // A second object has to take the value from the disk, and it matches section and key
        // without regard to case.
        QCOMPARE(TIniFile(IniPath()).ReadString("MhScores", "directory", ""), "E:\\New");
    }

    void CrLfFileKeepsItsLineEnds()
    {
        WriteFile(IniPath(), "[VIDeruru]\r\nLanguage=ja\r\n");
        TIniFile ini(IniPath());
        QCOMPARE(ini.ReadString(SettingsSection, LanguageKey, ""), "ja");
        ini.WriteString(SettingsSection, LanguageKey, "fr");
        // The added line has no old line end to keep, so it must take over the CR LF used in the
        // file.
        ini.WriteString(SettingsSection, DirectoryKey, "C:\\x");
        QCOMPARE(ReadFile(IniPath()), "[VIDeruru]\r\nLanguage=fr\r\nDirectory=C:\\x\r\n");
    }

    void ValuesLoseSurroundingQuotesAndSpace_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("double quotes") << QByteArray("k=\"a b\"") << "a b";
        // Space outside the quotes is cut first, then one pair of quotes is taken off, so the
        // spaces inside them stay.
        QTest::newRow("single quotes") << QByteArray("k = ' x ' ") << " x ";
        QTest::newRow("unmatched quotes kept") << QByteArray("k=\"a'") << "\"a'";
        // A single quote character is both the first and the last of the value. Removing a pair
        // needs at least two characters.
        QTest::newRow("one quote kept") << QByteArray("k=\"") << "\"";
        QTest::newRow("two quotes give empty") << QByteArray("k=''") << "";
        QTest::newRow("split at first =") << QByteArray("k=a=b") << "a=b";
        // A key with nothing after "=" is present, so the result is empty and not the default.
        QTest::newRow("empty value") << QByteArray("k=") << "";
        QTest::newRow("tabs") << QByteArray("\tk\t=\tv\t") << "v";
    }
    void ValuesLoseSurroundingQuotesAndSpace()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, value);
        WriteFile(IniPath(), "[s]\n" + line + "\n");
        // The default "<absent>" equals none of the expected values, so a key that was not found
        // cannot pass as a match.
        QCOMPARE(TIniFile(IniPath()).ReadString("s", "k", "<absent>"), value);
    }

    // A value that reading would change is stored so that it reads back.
    void WrittenValuesReadBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "C:\\Games\\Murkhold";
        QTest::newRow("non-ASCII folder") << QString::fromUtf8("/home/jörg/スコア/Ünïcode");
        // Written bare, the outer spaces would be trimmed on reading, so the stored form has to
        // protect them.
        QTest::newRow("spaces at the ends") << "  padded  ";
        // Reading takes off one pair of quotes, so a value that has its own needs another pair
        // around it in the file.
        QTest::newRow("quoted") << "\"quoted\"";
        QTest::newRow("single quoted") << "'q'";
        QTest::newRow("empty") << "";
        QTest::newRow("equals and semicolon") << "a=b;c";
    }
    void WrittenValuesReadBack()
    {
        QFETCH(QString, value);
        // Writer and reader are separate objects, each gone at the end of its statement, so the
        // value really passes through the file.
        TIniFile(IniPath()).WriteString(SettingsSection, DirectoryKey, value);
        QCOMPARE(TIniFile(IniPath()).ReadString(SettingsSection, DirectoryKey, "<absent>"), value);
    }

    void Utf8BomIsTolerated()
    {
        // The mark stands directly before "[". Taken as part of the line it would keep the section
        // from being recognized.
        WriteFile(IniPath(), "\xEF\xBB\xBF[VIDeruru]\nDirectory=/m\xC3\xBCll\n");
        TIniFile ini(IniPath());
        QCOMPARE(ini.ReadString(SettingsSection, DirectoryKey, ""), QString::fromUtf8("/müll"));
        ini.WriteString(SettingsSection, LanguageKey, "en");
        // The mark is written back too, and the ü in the Directory line keeps its two bytes.
        QCOMPARE(ReadFile(IniPath()),
                 "\xEF\xBB\xBF[VIDeruru]\nDirectory=/m\xC3\xBCll\nLanguage=en\n");
    }

    void BytesThatAreNotUtf8SurviveInOtherLines()
    {
        // E9 before a line end is not valid UTF-8. Decoding the whole file and encoding it again
        // would replace it, so lines that are not changed have to keep their bytes.
        WriteFile(IniPath(), "[Other]\nName=caf\xE9\n\n[VIDeruru]\nLanguage=ja\n");
        TIniFile(IniPath()).WriteString(SettingsSection, LanguageKey, "fr");
        QCOMPARE(ReadFile(IniPath()), "[Other]\nName=caf\xE9\n\n[VIDeruru]\nLanguage=fr\n");
    }

    void ClosingAReaderKeepsAnotherObjectsWrite()
    {
        WriteFile(IniPath(), "[VIDeruru]\nDirectory=/d\nLanguage=ja\n");
        {
            TIniFile reader(IniPath());
            QCOMPARE(reader.ReadString(SettingsSection, LanguageKey, ""), "ja");
            {
                TIniFile writer(IniPath());
                writer.WriteString(SettingsSection, LanguageKey, "fr");
            }
            // The reader answers from the copy it took.
            QCOMPARE(reader.ReadString(SettingsSection, LanguageKey, ""), "ja");
        }
        // The reader is closed by now. Had it saved its older copy on closing, the language would
        // be "ja" again.
        QCOMPARE(ReadFile(IniPath()), "[VIDeruru]\nDirectory=/d\nLanguage=fr\n");
    }

    void UnwritablePlaceFailsAndKeepsTheOldFile()
    {
        // Under root permissions stop nothing, so the file's folder is made
        // unusable instead: a regular file stands where the folder should be.
        const QString notAFolder = Dir.filePath("plainfile");
        WriteFile(notAFolder, "x");
        const QString path = notAFolder + "/VIDeruru.ini";
        // Opening does not fail: nothing can be read at this path, and that counts as a missing
        // file. The error comes with the first write.
        TIniFile ini(path);
        try {
            ini.WriteString(SettingsSection, DirectoryKey, "/x");
            QFAIL("no error");
        } catch (const EFCreateError &error) {
            QVERIFY2(error.message().startsWith("Unable to create file \"" + path + "\": "),
                     qPrintable(error.message()));
            // The reason behind the colon comes from the system and its wording may differ, so the
            // test asks only that there is one.
            QVERIFY(error.message().size() >
                    QString("Unable to create file \"" + path + "\": ").size());
        }
        QCOMPARE(ReadFile(notAFolder), "x");
    }

    void ReadOnlyFileInWritableFolderKeepsItsContentOnFailure()
    {
#ifdef Q_OS_UNIX
        if (geteuid() == 0)
            QSKIP("root writes read-only files");
#endif
        WriteFile(IniPath(), "[VIDeruru]\nLanguage=ja\n");
        // The folder stays writable, and there a new file could be renamed over this one despite
        // its permissions. The write must fail nevertheless, so the file's own permission has to
        // count.
        QFile::setPermissions(IniPath(), QFileDevice::ReadOwner);
        TIniFile ini(IniPath());
        QVERIFY_THROWS_EXCEPTION(EFCreateError,
                                 ini.WriteString(SettingsSection, LanguageKey, "fr"));
        // On Windows a read-only file cannot be deleted, so write permission is given back for the
        // cleanup.
        QFile::setPermissions(IniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(ReadFile(IniPath()), "[VIDeruru]\nLanguage=ja\n");
    }

    void UnreadableFileFailsToOpen()
    {
        // A folder in the file's place exists but cannot be read as a file.
        QVERIFY(QDir(Dir.path()).mkdir("VIDeruru.ini"));
        try {
            // The file is read in the constructor, so the error comes from there, before any value
            // is asked for. Only a missing file is taken as empty.
            TIniFile ini(IniPath());
            QFAIL("no error");
        } catch (const EFOpenError &error) {
            QVERIFY2(error.message().startsWith("Unable to open file \"" + IniPath() + "\": "),
                     qPrintable(error.message()));
        }
        // init removes files but no folders, so this one would be in the way of the next test.
        QDir(Dir.path()).rmdir("VIDeruru.ini");
    }

    void SettingsFileLivesBesideTheExecutable()
    {
        // applicationDirPath uses forward slashes on every platform, so the settings path is
        // converted to them before comparing.
        QCOMPARE(QDir::fromNativeSeparators(SettingsFilePath()),
                 QCoreApplication::applicationDirPath() + "/VIDeruru.ini");
    }
};

// This main creates a QCoreApplication, which applicationDirPath needs, but no GUI.
QTEST_GUILESS_MAIN(TIniFileTest)
#include "tst_IniFile.moc"
