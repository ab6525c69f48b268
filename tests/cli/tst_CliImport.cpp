// import: round trips, the editor's integer and name rules, the length of an
// existing file, malformed tables; nothing is written on any error.
#include "CliProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

// Each test writes its input into a fresh folder, runs the real tool there and compares the
// resulting file byte by byte. Refusals are checked three ways: exit code 1, the message, and a
// target file that still holds its old bytes.
class TCliImportTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and before every data row, so no row sees
    // files of another.
    void init();
    void ExportThenImportIsByteExact_data();
    void ExportThenImportIsByteExact();
    void CsvColumnsAreFoundByName();
    void JsonTakesNumbersAndStrings();
    void CellsFollowTheIntegerRules_data();
    void CellsFollowTheIntegerRules();
    void NamesOverSixtyThreeBytesAreRefused();
    void ExistingFileKeepsItsLength();
    void MalformedTablesAreRefused_data();
    void MalformedTablesAreRefused();

private:
    std::unique_ptr<QTemporaryDir> Folder;
    QString PathOf(const QString &name) const { return Folder->filePath(name); }
    // Imports table (given on standard input) over a target that already
    // holds the 72 bytes Untouched.
    TCliResult ImportOverExisting(const QString &format, const QByteArray &table);
    // As long as one entry, and filled with a byte that no expected result consists of, so even a
    // partial write would show.
    const QByteArray Untouched = QByteArray(72, '\xEE');
};

// Assigning the new folder destroys the previous one, which deletes it from the disk with its
// files.
void TCliImportTest::init()
{
    Folder = std::make_unique<QTemporaryDir>();
}

// The format is named because standard input has no file name to tell JSON from CSV; the tests
// that pipe a table without -f send CSV.
TCliResult TCliImportTest::ImportOverExisting(const QString &format, const QByteArray &table)
{
    WriteFile(PathOf("target.dat"), Untouched);
    return RunCli(Folder->path(), {"import", "-", "-f", format, "-o", "target.dat"}, table);
}

void TCliImportTest::ExportThenImportIsByteExact_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("file");
    // Both ends of the 32-bit range, to show that neither export nor import loses a sign or a
    // digit.
    const qint32 least = std::numeric_limits<qint32>::min();
    const qint32 most = std::numeric_limits<qint32>::max();
    // Holds what CSV handles worst: a name with a comma, quotes and a line break, an empty name,
    // and blanks at both ends that must not be trimmed. The letter after 8E is written as \x61
    // because a plain "a" would be read as a further hex digit of the escape.
    QTest::newRow("western") << u"western"_s
                             << ScoreEntry(least, "\x8E\x61", most) +
                                    ScoreEntry(0, "a,\"b\"\nc", -1) + ScoreEntry(7, {}, 0) +
                                    ScoreEntry(1, " x ", 1);
    // The second byte of each pair (65, 58, 67) is also an ASCII letter, so the pairs must be
    // converted as a whole and not byte by byte.
    QTest::newRow("japanese") << u"japanese"_s << ScoreEntry(9, "\x83\x65\x83\x58\x83\x67", 1);
    QTest::newRow("chinese") << u"chinese"_s << ScoreEntry(9, "\xD6\xD0\xCE\xC4", 1);
    QTest::newRow("swedish") << u"swedish"_s << ScoreEntry(9, "\x8F\xAF", 1);
    QTest::newRow("central-european")
        << u"central-european"_s << ScoreEntry(9, "\xF5\xA2\x64\xFA", 1);
    QTest::newRow("korean") << u"korean"_s << ScoreEntry(9, "\xCA\x44", 1);
    // D0 81 D1 holds a byte that the Russian form passes through unchanged,
    // so its display text is not valid UTF-8.
    QTest::newRow("russian") << u"russian"_s
                             << ScoreEntry(1, "\xC3\xCF\x70\x6F\x9E\x20\x31", 2) +
                                    ScoreEntry(3, "\xD0\x81\xD1", 4);
    // The longest name that fits; NamesOverSixtyThreeBytesAreRefused covers one byte more.
    QTest::newRow("63-byte name") << u"western"_s << ScoreEntry(5, QByteArray(63, 'n'), 5);
}

// Exports a score file to CSV and imports it again in the same encoding, first through a file and
// then through standard output and input. The targets do not exist beforehand, so no old length
// pads them and the comparison covers the size too.
void TCliImportTest::ExportThenImportIsByteExact()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, file);
    WriteFile(PathOf("scr_in.dat"), file);
    QCOMPARE(
        RunCli(Folder->path(), {"export", "scr_in.dat", "-e", encoding, "-o", "t.csv"}).ExitCode,
        0);
    QCOMPARE(RunCli(Folder->path(), {"import", "t.csv", "-e", encoding, "-o", "out.dat"}).ExitCode,
             0);
    QCOMPARE(ReadFile(PathOf("out.dat")), file);

    // The same through a pipe.
    const TCliResult exported = RunCli(Folder->path(), {"export", "scr_in.dat", "-e", encoding});
    // The output goes on as raw bytes. A line feed turned into CRLF on the way out would alter the
    // western name that contains one, because quoted line breaks are kept as they are.
    const TCliResult imported =
        RunCli(Folder->path(), {"import", "-", "-e", encoding, "-o", "piped.dat"}, exported.Out);
    QCOMPARE(imported.ExitCode, 0);
    QCOMPARE(ReadFile(PathOf("piped.dat")), file);
}

void TCliImportTest::CsvColumnsAreFoundByName()
{
    // Another column order, no position, CRLF line ends and a BOM, as a
    // spreadsheet may save it; a quoted name keeps its line break.
    const QByteArray table = "\xEF\xBB\xBFlevel,Name,score\r\n"
                             "3,\"\xC3\x84,a\",100\r\n"
                             "\r\n"
                             "-1,\"two\r\nlines\",$10\r\n";
    // The first row, 3,"Ä,a",100 under level,Name,score, becomes score 100, name 8E 2C 61 and
    // level 3. So "Name" matches whatever its case, the blank line gives no entry, and $10 is read
    // as hexadecimal 16.
    WriteFile(PathOf("t.csv"), table);
    const TCliResult result = RunCli(Folder->path(), {"import", "t.csv", "-o", "out.dat"});
    QCOMPARE(result.ExitCode, 0);
    QCOMPARE(ReadFile(PathOf("out.dat")),
             ScoreEntry(100, "\x8E,a", 3) + ScoreEntry(16, "two\r\nlines", -1));
}

void TCliImportTest::JsonTakesNumbersAndStrings()
{
    // Position 7 does not move the first entry: the order of the array decides, and unknown
    // members such as "note" are skipped. Strings follow the integer rules ("$10" and "0x10" both
    // give 16), while 2.0 and 1e3 are accepted as the whole numbers 2 and 1000.
    WriteFile(PathOf("t.json"),
              R"([{"position": 7, "score": "$10", "name": "Äa", "level": 3},
                   {"score": -2147483648, "name": "", "level": "0x10", "note": "ignored"},
                   {"score": 2.0, "name": "Игрок 1", "level": 1e3}])");
    const TCliResult result =
        RunCli(Folder->path(), {"import", "t.json", "-e", "russian", "-o", "out.dat"});
    QCOMPARE(result.ExitCode, 0);
    // The Russian form writes "Ä" as its UTF-8 bytes.
    QCOMPARE(ReadFile(PathOf("out.dat")),
             ScoreEntry(16, "\xC3\x84\x61", 3) +
                 ScoreEntry(std::numeric_limits<qint32>::min(), {}, 16) +
                 ScoreEntry(2, "\xC3\xCF\x70\x6F\x9E\x20\x31", 1000));
}

// Blanks are accepted before a number but not after it. Hexadecimal may fill all 32 bits, so
// $FFFFFFFF gives -1, whereas the decimal 2147483648 is one past the largest value and is refused.
// Where a message is given, the value 0 is only a filler and is not compared.
void TCliImportTest::CellsFollowTheIntegerRules_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message"); // empty when the cell converts
    QTest::newRow("$10") << u"$10"_s << 16 << QString();
    QTest::newRow("0x10") << u"0x10"_s << 16 << QString();
    QTest::newRow("leading blanks") << u"  \t42"_s << 42 << QString();
    QTest::newRow("+042") << u"+042"_s << 42 << QString();
    QTest::newRow("$FFFFFFFF") << u"$FFFFFFFF"_s << -1 << QString();
    QTest::newRow("trailing blank") << u"42 "_s << 0 << u"\"42 \" is an invalid integer"_s;
    QTest::newRow("too big") << u"2147483648"_s << 0 << u"\"2147483648\" is an invalid integer"_s;
    QTest::newRow("fraction") << u"4.5"_s << 0 << u"\"4.5\" is an invalid integer"_s;
    QTest::newRow("empty") << QString() << 0 << u"\"\" is an invalid integer"_s;
}

void TCliImportTest::CellsFollowTheIntegerRules()
{
    QFETCH(QString, cell);
    QFETCH(int, value);
    QFETCH(QString, message);
    // The cell is the score of the second row, so the first converts first.
    const QByteArray csv = "score,name,level\n1,a,1\n\"" + cell.toUtf8() + "\",b,2\n";
    // The cell goes in as a JSON string, not as a number, so that it passes through the same text
    // rules as the CSV cell.
    const QByteArray json =
        QJsonDocument(QJsonArray{QJsonObject{{"score", 1}, {"name", "a"}, {"level", 1}},
                                 QJsonObject{{"score", cell}, {"name", "b"}, {"level", 2}}})
            .toJson();
    // One run for each format; both must give the same file or the same message.
    for (const auto &[format, table] : {std::pair(u"csv"_s, csv), std::pair(u"json"_s, json)}) {
        const TCliResult result = ImportOverExisting(format, table);
        if (message.isEmpty()) {
            QCOMPARE(result.ExitCode, 0);
            // Two entries take 144 bytes, so the 72-byte target grows: the old length is a
            // minimum, not a limit.
            QCOMPARE(ReadFile(PathOf("target.dat")),
                     ScoreEntry(1, "a", 1) + ScoreEntry(value, "b", 2));
        } else {
            QCOMPARE(result.ExitCode, 1);
            // The whole error output is compared, so an extra line or a different prefix fails as
            // well.
            QCOMPARE(result.Err.trimmed(), "mhscores-cli: " + message.toUtf8());
            QCOMPARE(ReadFile(PathOf("target.dat")), Untouched);
        }
    }
}

void TCliImportTest::NamesOverSixtyThreeBytesAreRefused()
{
    // The limit applies to the written bytes: 32 "テ" are 96 bytes of text
    // but 64 in code page 932.
    const QByteArray longJapanese = QString(32, QChar(u'テ')).toUtf8();
    // Both names come to 64 written bytes, one in single-byte letters and one in 32 double-byte
    // characters, so the same message is expected for both.
    for (const auto &[encoding, name] :
         {std::pair(u"western"_s, QByteArray(64, 'n')), std::pair(u"japanese"_s, longJapanese)}) {
        WriteFile(PathOf("target.dat"), Untouched);
        const TCliResult result =
            RunCli(Folder->path(), {"import", "-", "-e", encoding, "-o", "target.dat"},
                   "score,name,level\n1,ok,1\n2," + name + ",2\n");
        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(result.Err.trimmed(),
                 QByteArray("mhscores-cli: The name in row 2 takes 64 bytes in this encoding; at "
                            "most 63 fit."));
        // Row 1 is valid, yet it must not be written either: the table is taken as a whole or not
        // at all.
        QCOMPARE(ReadFile(PathOf("target.dat")), Untouched);
    }
}

void TCliImportTest::ExistingFileKeepsItsLength()
{
    const QByteArray table = "position,score,name,level\n1,10,a,1\n2,20,b,2\n";
    // Ten entries' worth of FF bytes. Any old byte left in place would stand out against the zeros
    // expected after the new entries.
    WriteFile(PathOf("scr_720.dat"), QByteArray(720, '\xFF'));
    // Two entries fill 2 x 72 = 144 bytes, and the remaining 720 - 144 = 576 must be zeroed, not
    // cut off.
    QCOMPARE(RunCli(Folder->path(), {"import", "-", "-o", "scr_720.dat"}, table).ExitCode, 0);
    QCOMPARE(ReadFile(PathOf("scr_720.dat")),
             ScoreEntry(10, "a", 1) + ScoreEntry(20, "b", 2) + QByteArray(576, '\0'));

    // An empty table leaves the length in zero bytes; a new file is exactly
    // as long as its entries.
    QCOMPARE(
        RunCli(Folder->path(), {"import", "-", "-o", "scr_720.dat"}, "score,name,level\n").ExitCode,
        0);
    QCOMPARE(ReadFile(PathOf("scr_720.dat")), QByteArray(720, '\0'));
    QCOMPARE(RunCli(Folder->path(), {"import", "-", "-o", "new.dat"}, table).ExitCode, 0);
    QCOMPARE(ReadFile(PathOf("new.dat")).size(), 144);
}

// The message column holds only a part of the expected error, enough to show the cause and the
// place. CSV lines are counted from 1 with the header included, JSON entries from 1.
void TCliImportTest::MalformedTablesAreRefused_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("message");
    // No bytes at all is an error, unlike a header without rows, which ExistingFileKeepsItsLength
    // imports as an empty table.
    QTest::newRow("csv empty") << u"csv"_s << QByteArray() << u"the table is empty"_s;
    QTest::newRow("csv no level column")
        << u"csv"_s << QByteArray("position,score,name\n1,2,a\n")
        << u"standard input, line 1: the header has no \"level\" column"_s;
    QTest::newRow("csv twice the score") << u"csv"_s << QByteArray("score,name,level,score\n")
                                         << u"line 1: the column \"score\" appears twice"_s;
    QTest::newRow("csv ragged row")
        << u"csv"_s << QByteArray("score,name,level\n1,a,1\n2,b\n3,c,3\n")
        << u"standard input, line 3: the row has 2 fields but the "
           "header has 3"_s;
    QTest::newRow("csv quote in a plain field")
        << u"csv"_s << QByteArray("score,name,level\n1,a\"b,1\n")
        << u"line 2: a quote inside a field that does not begin with a quote"_s;
    QTest::newRow("csv text after a closing quote")
        << u"csv"_s << QByteArray("score,name,level\n1,\"a\"b,1\n")
        << u"line 2: a closing quote is followed by more text"_s;
    QTest::newRow("csv quote never closed")
        << u"csv"_s << QByteArray("score,name,level\n1,a,1\n2,\"b,2\n3,c,3\n")
        << u"line 3: a quoted field is not closed"_s;
    // The length is passed because a literal alone would end at the zero byte. The 24 bytes reach
    // up to the last "1", so this table has no final line feed.
    QTest::newRow("csv zero byte in a name")
        << u"csv"_s << QByteArray("score,name,level\n1,a\0b,1\n", 24)
        << u"line 2: a name cannot hold a zero byte"_s;
    // Only the place is compared, not the wording after it; the bare x stands on the third line.
    QTest::newRow("json syntax") << u"json"_s << QByteArray("[\n{\"score\":1,\n\"name\":x}]")
                                 << u"standard input, line 3:"_s;
    QTest::newRow("json not an array")
        << u"json"_s << QByteArray("{\"score\":1}") << u"must be a JSON array"_s;
    // The first entry is complete, so the message must point to the second.
    QTest::newRow("json no level") << u"json"_s
                                   << QByteArray("[{\"score\":1,\"name\":\"a\",\"level\":1},"
                                                 "{\"score\":1,\"name\":\"a\"}]")
                                   << u"entry 2: there is no \"level\""_s;
    // A wrong type is refused instead of converted: true does not become 1, and in the next row
    // the name 5 does not become "5".
    QTest::newRow("json score is true")
        << u"json"_s << QByteArray("[{\"score\":true,\"name\":\"a\",\"level\":1}]")
        << u"entry 1: \"score\" must be a number or a string"_s;
    QTest::newRow("json name is a number")
        << u"json"_s << QByteArray("[{\"score\":1,\"name\":5,\"level\":1}]")
        << u"entry 1: \"name\" must be a string"_s;
}

void TCliImportTest::MalformedTablesAreRefused()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, table);
    QFETCH(QString, message);
    const TCliResult result = ImportOverExisting(format, table);
    QCOMPARE(result.ExitCode, 1);
    // On a mismatch the tool's actual error output is printed, which tells more than a failed
    // condition.
    QVERIFY2(result.Err.contains(message.toUtf8()), result.Err.constData());
    // The target existed before the run, so this would also catch a tool that empties the file
    // before it has read the table.
    QCOMPARE(ReadFile(PathOf("target.dat")), Untouched);
}

// No window is opened here, so the tests run without a display.
QTEST_GUILESS_MAIN(TCliImportTest)
#include "tst_CliImport.moc"
