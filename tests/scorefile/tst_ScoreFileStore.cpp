// Loading and saving score files on disk: refusals, failures, and that a
// failed save leaves everything as it was.
#include "Errors.h"
#include "ScoreFileStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// The names saved in these tests are plain ASCII and take one byte per letter in this code page,
// which is why 70 letters are reported as 70 bytes.
constexpr quint16 WesternCodePage = 850;

// Cells are text in the order score, name, level. "$FF" is hexadecimal input and is read back as
// 255 in WritesWithLengthRule.
const QList<TScoreCells> ThreeRows{{"100", "Ann", "1"}, {"$FF", "Bo", "2"}, {"-7", "Cy", "3"}};

} // namespace

class TestScoreFileStore : public QObject
{
    Q_OBJECT

private slots:
    void ReadsUpToFirstNullEntry();
    void RefusesSilently_data();
    void RefusesSilently();
    void RaisesForUnreadableFile();
    void WritesWithLengthRule();
    void RefusesReadOnlyTarget();
    void RaisesWhenFolderIsGone();
    void BadCellWritesNothing_data();
    void BadCellWritesNothing();

private:
    // One folder serves all tests of the object and is deleted with it. The tests use different
    // file names so that what one leaves behind does not reach another.
    QTemporaryDir Dir;
};

void TestScoreFileStore::ReadsUpToFirstNullEntry()
{
    const QString data = qEnvironmentVariable("MH_TEST_DATA");
    QVERIFY2(!data.isEmpty(), "MH_TEST_DATA names tests/data (ctest sets it)");
    const TLoadedScoreFile loaded = ReadScoreFile(data + "/scorefile/HISCORES.DAT");
    QCOMPARE(loaded.Refusal, TLoadRefusal::None);
    QCOMPARE(loaded.Rows.size(), 3);
    QCOMPARE(loaded.Rows[0].Score, 123456);
    QCOMPARE(loaded.Rows[0].RawName, QByteArray("Ragnhild"));
    QCOMPARE(loaded.Rows[0].LevelNumber, 12);
    QCOMPARE(loaded.Rows[1].Score, -5);
    // Loading returns the name's bytes as they stand in the file; turning them into text needs a
    // code page, and ReadScoreFile is given none.
    QCOMPARE(loaded.Rows[1].RawName, QByteArray("\x99\x64\x94\x6E"));
    QCOMPARE(loaded.Rows[2].Position, 3);
    QCOMPARE(loaded.Rows[2].RawName, QByteArray());
    QCOMPARE(loaded.Rows[2].LevelNumber, 1);
}

void TestScoreFileStore::RefusesSilently_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TLoadRefusal>("refusal");
    // The files are created here, before the first row runs, so that the test itself needs only a
    // name and the expected refusal.
    QVERIFY(QDir(Dir.path()).mkdir("folder.dat"));
    // 72 bytes is a valid length, which leaves the extension as the only reason to refuse this
    // file.
    WriteFile(Dir.filePath("scores.bin"), QByteArray(72, 'x'));
    WriteFile(Dir.filePath("short.dat"), QByteArray(100, 'x'));
    WriteFile(Dir.filePath("empty.dat"), QByteArray());
    QVERIFY(QFile::link(Dir.filePath("folder.dat"), Dir.filePath("link-to-folder.dat")));
    QTest::newRow("missing") << "missing.dat" << TLoadRefusal::NotAFile;
    QTest::newRow("folder") << "folder.dat" << TLoadRefusal::NotAFile;
    QTest::newRow("link to a folder") << "link-to-folder.dat" << TLoadRefusal::NotAFile;
    QTest::newRow("other extension") << "scores.bin" << TLoadRefusal::NotDatName;
    QTest::newRow("100 bytes") << "short.dat" << TLoadRefusal::BadLength;
    // Zero bytes are zero whole entries: the file loads without a refusal and has no rows, so the
    // check for empty rows holds here too.
    QTest::newRow("0 bytes is accepted") << "empty.dat" << TLoadRefusal::None;
}

void TestScoreFileStore::RefusesSilently()
{
    QFETCH(QString, name);
    QFETCH(TLoadRefusal, refusal);
    const TLoadedScoreFile loaded = ReadScoreFile(Dir.filePath(name));
    QCOMPARE(loaded.Refusal, refusal);
    QVERIFY(loaded.Rows.isEmpty());
}

void TestScoreFileStore::RaisesForUnreadableFile()
{
    // Root may read a file whatever its permission bits say, so the failure tested here could not
    // happen.
    if (geteuid() == 0)
        QSKIP("root reads a file without read permission");
    const QString path = Dir.filePath("locked.dat");
    // The name and the length pass the rules, so that the missing read permission is what stops
    // the load. It raises an error instead of returning a refusal.
    WriteFile(path, QByteArray(72, 'x'));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    try {
        ReadScoreFile(path);
        QFAIL("an unreadable file was read");
    } catch (const EFOpenError &error) {
        QCOMPARE(error.message(), "Unable to open file \"" + path + "\": Permission denied");
    }
}

void TestScoreFileStore::WritesWithLengthRule()
{
    const QString fresh = Dir.filePath("fresh.dat");
    WriteScoreCells(fresh, ThreeRows, WesternCodePage);
    QCOMPARE(QFileInfo(fresh).size(), 216);

    const QString old = Dir.filePath("old.dat");
    // The filler is non-zero, so any old byte that survived behind the new rows would be seen.
    WriteFile(old, QByteArray(720, '\x7F'));
    WriteScoreCells(old, ThreeRows.mid(0, 2), WesternCodePage);
    const QByteArray bytes = ReadFile(old);
    QCOMPARE(bytes.size(), 720);
    // Two rows take 144 bytes; the other 720 - 144 = 576 are cleared while the file keeps its
    // length.
    QCOMPARE(bytes.mid(144), QByteArray(576, '\0'));

    const TLoadedScoreFile loaded = ReadScoreFile(old);
    QCOMPARE(loaded.Rows.size(), 2);
    QCOMPARE(loaded.Rows[1].Score, 255);
    QCOMPARE(loaded.Rows[1].RawName, QByteArray("Bo"));
}

void TestScoreFileStore::RefusesReadOnlyTarget()
{
    const QString path = Dir.filePath("readonly.dat");
    const QByteArray before(144, '\x11');
    WriteFile(path, before);
    // Write permission is taken from everyone, and the save must report this without touching the
    // 144 bytes, although three rows would need 216.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther));
    try {
        WriteScoreCells(path, ThreeRows, WesternCodePage);
        QFAIL("a read-only file was written");
    } catch (const EInOutError &error) {
        QCOMPARE(error.message(), QStringLiteral("Access denied"));
    }
    QCOMPARE(ReadFile(path), before);
}

void TestScoreFileStore::RaisesWhenFolderIsGone()
{
    const QString path = Dir.filePath("gone/HISCORES.DAT");
    try {
        WriteScoreCells(path, ThreeRows, WesternCodePage);
        QFAIL("a file was written into a missing folder");
    } catch (const EFCreateError &error) {
        QCOMPARE(error.message(),
                 "Unable to create file \"" + path + "\": No such file or directory");
    }
    // A save into a missing folder must not create that folder on the way to its error.
    QVERIFY(!QFileInfo::exists(Dir.filePath("gone")));
}

void TestScoreFileStore::BadCellWritesNothing_data()
{
    QTest::addColumn<QList<TScoreCells>>("cells");
    QTest::addColumn<QString>("message");
    // The first row is good and the second is not, so a save that wrote row by row would leave the
    // first one behind.
    QTest::newRow("bad level") << QList<TScoreCells>{{"1", "a", "1"}, {"2", "b", "4.5"}}
                               << QStringLiteral("\"4.5\" is an invalid integer");
    QTest::newRow("name too long")
        << QList<TScoreCells>{{"1", QByteArray(70, 'n'), "1"}}
        << QStringLiteral("The name in row 1 takes 70 bytes in this encoding; at most 63 fit.");
}

void TestScoreFileStore::BadCellWritesNothing()
{
    QFETCH(QList<TScoreCells>, cells);
    QFETCH(QString, message);
    const QString existing = Dir.filePath("existing.dat");
    const QByteArray before(216, '\x22');
    WriteFile(existing, before);
    const QString fresh = Dir.filePath("never.dat");
    // The same bad cells go to a file that exists and to one that does not: the first must keep
    // its bytes, the second must not appear.
    for (const QString &path : {existing, fresh}) {
        // Both data rows arrive through the common base EProgramError, although one is a number
        // that cannot be converted and the other a name that is too long.
        try {
            WriteScoreCells(path, cells, WesternCodePage);
            QFAIL("bad cells were saved");
        } catch (const EProgramError &error) {
            QCOMPARE(error.message(), message);
        }
    }
    QCOMPARE(ReadFile(existing), before);
    QVERIFY(!QFileInfo::exists(fresh));
}

QTEST_APPLESS_MAIN(TestScoreFileStore)
#include "tst_ScoreFileStore.moc"
