// show and export: names through every encoding, the table's layout, the
// load rules' refusals with their reasons.
#include "CliProcess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The tests write score files into one temporary folder, run the command-line program on them by
// bare file name, and compare exit code, standard output and standard error. The folder is shared
// by all tests and rows, so a file left by one is still there for the next. Keep file names
// distinct where a test depends on a file being absent.
class TCliShowExportTest : public QObject
{
    Q_OBJECT

private slots:
    void NamesThroughEachEncoding_data();
    void NamesThroughEachEncoding();
    void ShowAlignsWideNames();
    void CsvQuotesOnlyWhereNeeded();
    void JsonReplacesInvalidBytesAndSaysSo();
    void FirstNullEntryEndsTable();
    void RefusedFilesSayWhy_data();
    void RefusedFilesSayWhy();

private:
    QTemporaryDir Folder;
    QString PathOf(const QString &name) const { return Folder.filePath(name); }
};

// rawName is what is stored in the file and displayText is what must come out. The names are
// chosen so that reading them with a wrong encoding shows.
void TCliShowExportTest::NamesThroughEachEncoding_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("rawName");
    QTest::addColumn<QString>("displayText");
    QTest::newRow("western") << u"western"_s << QByteArray("\x8E\x61") << u"Äa"_s;
    QTest::newRow("japanese") << u"japanese"_s << QByteArray("\x83\x65\x83\x58\x83\x67")
                              << u"テスト"_s;
    QTest::newRow("chinese") << u"chinese"_s << QByteArray("\xD6\xD0\xCE\xC4") << u"中文"_s;
    // 0xAF is "¤" in code page 865 but "»" in 850.
    QTest::newRow("swedish") << u"swedish"_s << QByteArray("\x8F\xAF") << u"Å¤"_s;
    // 0xF5 and 0xFA are the game's own bytes for Ł and ź, counted from 0xEE in its list of sixteen
    // letters: 0xEE + 7 and 0xEE + 12. The other two bytes are plain code page 852.
    QTest::newRow("central-european")
        << u"central-european"_s << QByteArray("\xF5\xA2\x64\xFA") << u"Łódź"_s;
    // CA 44 is the game's pair for this syllable. Code page 949 itself has it at B1 A1, so plain
    // 949 decoding fails here.
    QTest::newRow("korean") << u"korean"_s << QByteArray("\xCA\x44") << u"괌"_s;
    QTest::newRow("russian") << u"russian"_s << QByteArray("\xC3\xCF\x70\x6F\x9E\x20\x31")
                             << u"Игрок 1"_s;
}

void TCliShowExportTest::NamesThroughEachEncoding()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, rawName);
    QFETCH(QString, displayText);
    // The arguments of ScoreEntry are score, name and level. The negative score and the largest
    // 32-bit level check sign and range, and the ASCII name "7" must read the same in every
    // encoding.
    WriteFile(PathOf("HISCORES.DAT"),
              ScoreEntry(-1234, rawName, 7) + ScoreEntry(5, "7", 2147483647));
    const QByteArray name = displayText.toUtf8();

    const TCliResult show = RunCli(Folder.path(), {"show", "HISCORES.DAT", "-e", encoding});
    QCOMPARE(show.ExitCode, 0);
    const QList<QByteArray> lines = show.Out.split('\n');
    QCOMPARE(lines.size(), 4); // header, two entries, the empty text after the last LF
    // simplified() reduces the column padding to single spaces, so this checks values and their
    // order only. ShowAlignsWideNames covers the padding.
    QCOMPARE(lines[1].simplified(), "1 -1234 " + name + " 7");
    QCOMPARE(lines[2].simplified(), QByteArray("2 5 7 2147483647"));

    const TCliResult csv =
        RunCli(Folder.path(), {"export", "HISCORES.DAT", "--encoding", encoding});
    QCOMPARE(csv.ExitCode, 0);
    QCOMPARE(csv.Out, "position,score,name,level\n1,-1234," + name + ",7\n2,5,7,2147483647\n");

    // The three runs pass the encoding as -e, as --encoding with a separate value and as
    // --encoding=value, so each spelling is exercised once.
    const TCliResult json =
        RunCli(Folder.path(), {"export", "HISCORES.DAT", "--encoding=" + encoding, "-f", "json"});
    QCOMPARE(json.ExitCode, 0);
    // These names are all valid text, so the notice about replaced characters must not appear.
    QCOMPARE(json.Err, QByteArray());
    const QJsonArray entries = QJsonDocument::fromJson(json.Out).array();
    QCOMPARE(entries.size(), 2);
    // Comparing whole objects also fails on an extra or missing key, or on a number written as a
    // string.
    QCOMPARE(entries[0].toObject(),
             QJsonObject({{"position", 1}, {"score", -1234}, {"name", displayText}, {"level", 7}}));
    QCOMPARE(entries[1].toObject()["level"].toInteger(), 2147483647);
}

// Padding must count terminal columns, not characters. テスト is three characters but six columns;
// padding by characters would give its line three blanks too many.
void TCliShowExportTest::ShowAlignsWideNames()
{
    // テスト takes six columns in a terminal, as many as "abcdef".
    WriteFile(PathOf("wide.dat"), ScoreEntry(100, "\x83\x65\x83\x58\x83\x67", 3) +
                                      ScoreEntry(100, "abcdef", 3) + ScoreEntry(100, "a", 3));
    const TCliResult show = RunCli(Folder.path(), {"show", "wide.dat", "-e", "japanese"});
    QCOMPARE(show.ExitCode, 0);
    const QStringList lines = QString::fromUtf8(show.Out).split(u'\n');
    QCOMPARE(lines.size(), 5);
    // Score and level are equal in all three entries, so the lines differ only in position and
    // name. mid(3) cuts off the position, and swapping the names must then make the lines
    // identical.
    QCOMPARE(lines[1].mid(3).replace(u"テスト"_s, u"abcdef"_s), lines[2].mid(3));
    QCOMPARE(lines[3].mid(3), lines[2].mid(3).replace(u"abcdef"_s, u"a     "_s));
}

// A comma, a quote, a line feed and a leading space each force quotes; a space inside a name does
// not.
void TCliShowExportTest::CsvQuotesOnlyWhereNeeded()
{
    // In code page 850 0x0A is a line feed, so a name can hold one.
    WriteFile(PathOf("q.dat"), ScoreEntry(1, "a,b", 1) + ScoreEntry(2, "say \"hi\"", 2) +
                                   ScoreEntry(3, "two\nlines", 3) + ScoreEntry(4, " pad", 4) +
                                   ScoreEntry(5, "plain name", 5));
    const TCliResult csv = RunCli(Folder.path(), {"export", "q.dat"});
    QCOMPARE(csv.ExitCode, 0);
    // A quote inside a quoted field is doubled, and the line feed is written as it is, so entry 3
    // spans two lines of output.
    QCOMPARE(csv.Out, QByteArray("position,score,name,level\n"
                                 "1,1,\"a,b\",1\n"
                                 "2,2,\"say \"\"hi\"\"\",2\n"
                                 "3,3,\"two\nlines\",3\n"
                                 "4,4,\" pad\",4\n"
                                 "5,5,plain name,5\n"));
}

// CSV passes the stray byte through, while JSON has to be valid Unicode and gets U+FFFD in its
// place. The export still succeeds with exit code 0 and only reports the change on standard error.
void TCliShowExportTest::JsonReplacesInvalidBytesAndSaysSo()
{
    // In the Russian form 0x81 stays a raw byte of the display text.
    WriteFile(PathOf("r.dat"), ScoreEntry(8, "\xD0\x81\xD1", 2) + ScoreEntry(9, "\xC3\xCF", 1));
    const TCliResult csv = RunCli(Folder.path(), {"export", "r.dat", "-e", "russian"});
    QCOMPARE(csv.ExitCode, 0);
    // D0 and D1 become д (D0 B4) and ж (D0 B6), with 81 unchanged between them.
    QVERIFY(csv.Out.contains("\n1,8,\xD0\xB4\x81\xD0\xB6,2\n"));

    const TCliResult json =
        RunCli(Folder.path(), {"export", "r.dat", "-e", "russian", "-o", "r.json"});
    QCOMPARE(json.ExitCode, 0);
    QVERIFY(json.Err.contains("U+FFFD"));
    // fromJson rejects invalid UTF-8 and would give an empty array, so the size check also shows
    // that the raw byte is gone.
    const QJsonArray entries = QJsonDocument::fromJson(ReadFile(PathOf("r.json"))).array();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]["name"].toString(), u"д\uFFFDж"_s);
    QCOMPARE(entries[1]["name"].toString(), u"Иг"_s);
}

void TCliShowExportTest::FirstNullEntryEndsTable()
{
    // The file is 216 bytes, three whole entries, so it passes the size rule. The 72 zero bytes
    // end the table, and the valid entry after them must not be exported.
    WriteFile(PathOf("n.dat"),
              ScoreEntry(1, "a", 1) + QByteArray(72, '\0') + ScoreEntry(3, "c", 3));
    const TCliResult csv = RunCli(Folder.path(), {"export", "n.dat"});
    QCOMPARE(csv.ExitCode, 0);
    QCOMPARE(csv.Out, QByteArray("position,score,name,level\n1,1,a,1\n"));

    // Zero bytes is a whole number of entries, so an empty file is an accepted table without rows,
    // not a refusal.
    WriteFile(PathOf("empty.dat"), {});
    const TCliResult json = RunCli(Folder.path(), {"export", "empty.dat", "-f", "json"});
    QCOMPARE(json.ExitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(json.Out).array(), QJsonArray());
}

// This runs before the rows, so it also creates the files they name. Each file breaks one rule:
// 100 bytes is one entry and 28 bytes over, while the two wrongly named files have valid contents,
// so only the name can be the reason.
void TCliShowExportTest::RefusedFilesSayWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QDir(Folder.path()).mkpath("folder.dat");
    WriteFile(PathOf("short.dat"), QByteArray(100, '\x01'));
    WriteFile(PathOf("scores.bin"), ScoreEntry(1, "a", 1));
    WriteFile(PathOf("scores.dat.bak"), ScoreEntry(1, "a", 1));
    QTest::newRow("100 bytes") << u"short.dat"_s
                               << QString::fromUtf8("\"short.dat\" is not a score file: it is "
                                                    "not a whole number of 72-byte entries (100 "
                                                    "bytes)");
    QTest::newRow(".bin") << u"scores.bin"_s
                          << QString::fromUtf8("\"scores.bin\" is not a score file: its name "
                                               "does not end in \".dat\"");
    QTest::newRow(".dat.bak") << u"scores.dat.bak"_s
                              << QString::fromUtf8("\"scores.dat.bak\" is not a score file: its "
                                                   "name does not end in \".dat\"");
    QTest::newRow("missing") << u"missing.dat"_s
                             << u"\"missing.dat\" does not exist or is a folder"_s;
    QTest::newRow("folder") << u"folder.dat"_s << u"\"folder.dat\" does not exist or is a folder"_s;
}

// A refused file gives exit code 1, unlike wrong usage, which gives 2.
void TCliShowExportTest::RefusedFilesSayWhy()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    const TCliResult show = RunCli(Folder.path(), {"show", file});
    QCOMPARE(show.ExitCode, 1);
    QCOMPARE(show.Out, QByteArray());
    QVERIFY2(show.Err.contains(message.toUtf8()), show.Err.constData());

    // The refusal must come before the output file is created. No test here may leave an out.csv
    // in the shared folder, or this check fails.
    const TCliResult exported = RunCli(Folder.path(), {"export", file, "-o", "out.csv"});
    QCOMPARE(exported.ExitCode, 1);
    QVERIFY(!QFile::exists(PathOf("out.csv")));
}

QTEST_GUILESS_MAIN(TCliShowExportTest)
#include "tst_CliShowExport.moc"
