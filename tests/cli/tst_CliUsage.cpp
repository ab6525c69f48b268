// Wrong usage exits with 2 and writes nothing; --help, --version and the
// list of encodings.
#include "CliProcess.h"
#include "EncodingChoices.h"
#include "ProgramVersion.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test runs the program in a temporary folder and checks what it prints and returns. The
// expected version and encodings come from the program's own headers, so those checks follow
// changes made there.
class TCliUsageTest : public QObject
{
    Q_OBJECT

private slots:
    void WrongUsageExitsWithTwo_data();
    void WrongUsageExitsWithTwo();
    void HelpAndVersion();
    void EncodingsListsAllSeven();

private:
    QTemporaryDir Folder;
};

// Each row holds a command line and a fragment that must occur in the error message. Rows naming
// a.dat or t.csv rely on the test function to write both files before the run.
void TCliUsageTest::WrongUsageExitsWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << QStringList() << u"No command given"_s;
    QTest::newRow("unknown command") << QStringList{"list", "a.dat"} << u"Unknown command"_s;
    QTest::newRow("show without file") << QStringList{"show"} << u"needs a file name"_s;
    QTest::newRow("show two files")
        << QStringList{"show", "a.dat", "b.dat"} << u"Unexpected argument \"b.dat\""_s;
    QTest::newRow("unknown option") << QStringList{"show", "a.dat", "--colour"} << u"colour"_s;
    QTest::newRow("option without value")
        << QStringList{"show", "a.dat", "--encoding"} << u"encoding"_s;
    // Keys are case-sensitive: "western" is the accepted spelling, so the capital letter alone
    // makes this wrong usage.
    QTest::newRow("unknown encoding")
        << QStringList{"show", "a.dat", "-e", "Western"} << u"Unknown encoding \"Western\""_s;
    QTest::newRow("unknown format")
        << QStringList{"export", "a.dat", "-f", "xml"} << u"Unknown format \"xml\""_s;
    QTest::newRow("import without output") << QStringList{"import", "t.csv"} << u"--output"_s;
    // "-" does not count as an output file for import, so the message is the same as when the
    // option is left out.
    QTest::newRow("import to standard output")
        << QStringList{"import", "t.csv", "-o", "-"} << u"--output"_s;
    QTest::newRow("show takes no output")
        << QStringList{"show", "a.dat", "-o", "x.csv"} << u"does not take the option --output"_s;
    // In this row and the next the output names an existing input file, which the test then checks
    // for unchanged contents.
    QTest::newRow("export over a score file")
        << QStringList{"export", "a.dat", "-o", "a.dat"} << u"export writes a table"_s;
    QTest::newRow("import over its table")
        << QStringList{"import", "t.csv", "-o", "t.csv"} << u"is the table being imported"_s;
    QTest::newRow("encodings takes no file")
        << QStringList{"encodings", "a.dat"} << u"Unexpected argument"_s;
}

void TCliUsageTest::WrongUsageExitsWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // A real, readable score file and table: only the usage is wrong.
    const QByteArray scoreFile = ScoreEntry(1, "a", 1), table = "score,name,level\n1,a,1\n";
    // Both files are written again for each row, so a row cannot inherit damage from an earlier
    // one.
    WriteFile(Folder.filePath("a.dat"), scoreFile);
    WriteFile(Folder.filePath("t.csv"), table);
    const TCliResult result = RunCli(Folder.path(), arguments);
    QCOMPARE(result.ExitCode, 2);
    QCOMPARE(result.Out, QByteArray());
    QVERIFY2(result.Err.contains(message.toUtf8()), result.Err.constData());
    // entryList sorts by name, so the order is fixed. An output file created before the usage was
    // rejected, such as x.csv, would show up as an extra name.
    QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList({"a.dat", "t.csv"}));
    QCOMPARE(ReadFile(Folder.filePath("a.dat")), scoreFile);
    QCOMPARE(ReadFile(Folder.filePath("t.csv")), table);
}

void TCliUsageTest::HelpAndVersion()
{
    const TCliResult version = RunCli(Folder.path(), {"--version"});
    QCOMPARE(version.ExitCode, 0);
    // The literals are joined at compile time, so MH_VERSION_STRING has to be a string literal.
    QCOMPARE(version.Out, QByteArray("mhscores-cli " MH_VERSION_STRING "\n"));

    const TCliResult help = RunCli(Folder.path(), {"--help"});
    QCOMPARE(help.ExitCode, 0);
    // The word is also the failure message, so a failed run names what the help lacks.
    for (const char *word : {"show FILE", "export FILE", "import TABLE", "encodings", "--format"})
        QVERIFY2(help.Out.contains(word), word);
}

void TCliUsageTest::EncodingsListsAllSeven()
{
    const TCliResult result = RunCli(Folder.path(), {"encodings"});
    QCOMPARE(result.ExitCode, 0);
    // trimmed() removes the last line feed; without it split would add an empty line and the count
    // would be one too high.
    const QList<QByteArray> lines = result.Out.trimmed().split('\n');
    QCOMPARE(lines.size(), qsizetype(EncodingChoices.size()));
    for (std::size_t i = 0; i < EncodingChoices.size(); ++i) {
        // The key must be the first word of its line, in the order of EncodingChoices, whatever
        // padding follows it.
        const QList<QByteArray> words = lines[qsizetype(i)].simplified().split(' ');
        QCOMPARE(words.front(), QByteArray(EncodingChoices[i].Key));
        QVERIFY(lines[qsizetype(i)].contains(EncodingChoices[i].Caption));
    }
    // These two checks depend on position: reordering EncodingChoices, or adding an entry before
    // the last one, means changing the indexes.
    QVERIFY(lines[0].endsWith("code page 850"));
    QVERIFY(lines[6].endsWith("the game's own form"));
}

QTEST_GUILESS_MAIN(TCliUsageTest)
#include "tst_CliUsage.moc"
