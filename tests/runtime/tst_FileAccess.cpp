// Reading, measuring and replacing files: what reaches the disk, what the
// messages say, and that a failed replacement leaves no trace.
#include "Errors.h"
#include "FileAccess.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes that differ from block to block, so a misplaced block shows.
QByteArray Pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The i / 65536 term is what tells blocks apart. i * 7 repeats every 256 bytes, so without it
    // each 65536-byte block would be the same; with it the blocks start with 0, 1, 2 and so on.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 65536) & 0xFF);
    return bytes;
}

// Gives the permission bits with setuid, setgid and sticky, following links. A failed stat gives
// 0, which matches none of the modes tested below.
mode_t ModeOf(const QString &path)
{
    // The word struct is required, because the function stat hides the type of the same name.
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Restores the hook however the test ends.
struct TWriteFaultHookGuard
{
    explicit TWriteFaultHookGuard(TWriteFaultHook hook) { SetWriteFaultHookForTesting(hook); }
    // Installs an empty hook and not the one set before, so an inner guard would also switch off
    // an outer one.
    ~TWriteFaultHookGuard() { SetWriteFaultHookForTesting({}); }
};

} // namespace

// Each test works in a temporary folder of its own, so the directory listings can be compared in
// full and a leftover temporary file shows up as an extra entry.
class TestFileAccess : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void FileExistsOnlyForFiles_data();
    void FileExistsOnlyForFiles();
    void ReadsWholeFile_data();
    void ReadsWholeFile();
    void ReadFailuresNameThePath_data();
    void ReadFailuresNameThePath();
    void LengthForUpdate();
    void ReplacesContents_data();
    void ReplacesContents();
    void KeepsPermissions();
    void ReplacesThroughLink();
    void FailedWriteLeavesNoTrace_data();
    void FailedWriteLeavesNoTrace();
    void CreateFailureNamesTarget();

private:
    std::unique_ptr<QTemporaryDir> Dir;
};

void TestFileAccess::init()
{
    // QtTest calls init() before every test function and every data row. Assigning the new folder
    // destroys the old QTemporaryDir, which removes its directory with the files in it.
    Dir = std::make_unique<QTemporaryDir>();
}

void TestFileAccess::FileExistsOnlyForFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("file") << "f.dat" << true;
    QTest::newRow("missing") << "missing.dat" << false;
    QTest::newRow("folder") << "d.dat" << false;
    QTest::newRow("link to file") << "link-f.dat" << true;
    QTest::newRow("link to folder") << "link-d.dat" << false;
    QTest::newRow("dangling link") << "link-none.dat" << false;
    // f.dat is a plain file, so a path that uses it as a folder must give false and not an error.
    QTest::newRow("below a file") << "f.dat/x.dat" << false;
}

void TestFileAccess::FileExistsOnlyForFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    WriteFile(Dir->filePath("f.dat"), "x");
    QVERIFY(QDir(Dir->path()).mkdir("d.dat"));
    QVERIFY(QFile::link(Dir->filePath("f.dat"), Dir->filePath("link-f.dat")));
    QVERIFY(QFile::link(Dir->filePath("d.dat"), Dir->filePath("link-d.dat")));
    // The target "none" is not created, which makes this link a dangling one.
    QVERIFY(QFile::link(Dir->filePath("none"), Dir->filePath("link-none.dat")));
    QCOMPARE(FileExists(Dir->filePath(name)), exists);
    QVERIFY(!FileExists(QString()));
}

void TestFileAccess::ReadsWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one entry") << Pattern(72);
    // A length that is an exact multiple of the block size tests the end of the read loop: no
    // partial block follows to mark the end. The next row, 196680 bytes, does end in a partial
    // block of 72.
    QTest::newRow("exactly one block") << Pattern(65536);
    QTest::newRow("several blocks") << Pattern(3 * 65536 + 72);
}

void TestFileAccess::ReadsWholeFile()
{
    QFETCH(QByteArray, bytes);
    const QString path = Dir->filePath("HISCORES.DAT");
    WriteFile(path, bytes);
    QCOMPARE(ReadWholeFileDenyWrite(path), bytes);
}

void TestFileAccess::ReadFailuresNameThePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("systemText");
    QTest::newRow("missing") << "missing.dat"
                             << "No such file or directory";
    QTest::newRow("below a file") << "f.dat/x.dat"
                                  << "Not a directory";
    // On Linux a folder can be opened for reading and fails only at the read itself, yet the
    // message expected is still that of a failed open.
    QTest::newRow("folder") << "d.dat"
                            << "Is a directory";
}

void TestFileAccess::ReadFailuresNameThePath()
{
    QFETCH(QString, name);
    QFETCH(QString, systemText);
    WriteFile(Dir->filePath("f.dat"), "x");
    QVERIFY(QDir(Dir->path()).mkdir("d.dat"));
    const QString path = Dir->filePath(name);
    try {
        // Only EFOpenError is caught, so the type of the error is tested along with its text. The
        // file f.dat and the folder d.dat exist for every row, and the row's name picks which
        // obstacle is met.
        ReadWholeFileDenyWrite(path);
        QFAIL("the read succeeded");
    } catch (const EFOpenError &error) {
        QCOMPARE(error.message(), "Unable to open file \"" + path + "\": " + systemText);
    }
}

void TestFileAccess::LengthForUpdate()
{
    const QString path = Dir->filePath("scores.dat");
    WriteFile(path, QByteArray(100, 'x'));
    QCOMPARE(LengthOfFileForUpdate(path), 100);
    QCOMPARE(ReadFile(path), QByteArray(100, 'x')); // measuring changes nothing

    // A file without write permission is read-only, even for root.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
    // A read-only file and a missing one give the same text, and unlike the open errors it does
    // not name the path.
    for (const QString &refused : {path, Dir->filePath("missing.dat")}) {
        try {
            LengthOfFileForUpdate(refused);
            QFAIL(qPrintable("measured " + refused));
        } catch (const EInOutError &error) {
            QCOMPARE(error.message(), QStringLiteral("Access denied"));
        }
    }
}

void TestFileAccess::ReplacesContents_data()
{
    QTest::addColumn<QByteArray>("before"); // "<none>": no file yet
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << QByteArray("<none>") << Pattern(216);
    QTest::newRow("new empty file") << QByteArray("<none>") << QByteArray();
    // Going from 720 bytes to 72 would expose an old tail left behind if the file were overwritten
    // in place without being cut.
    QTest::newRow("shorter content") << Pattern(720) << QByteArray(72, 'a');
    QTest::newRow("empty content") << Pattern(720) << QByteArray();
    QTest::newRow("several blocks") << Pattern(10) << Pattern(5 * 65536 + 1);
}

void TestFileAccess::ReplacesContents()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = Dir->filePath("HISCORES.DAT");
    // The marker stands for "no file", since an empty array would mean an existing empty file.
    if (before != "<none>")
        WriteFile(path, before);
    ReplaceFileContents(path, after);
    QCOMPARE(ReadFile(path), after);
    // Hidden entries are listed too, so a temporary file whose name starts with a dot cannot go
    // unnoticed.
    QCOMPARE(QDir(Dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"HISCORES.DAT"});
}

void TestFileAccess::KeepsPermissions()
{
    const QString path = Dir->filePath("scr_a.dat");
    WriteFile(path, "old");
    // These modes differ from what a newly created file usually gets. With a umask of 022, for
    // instance, 0666 would shrink to 0644, so the old mode has to be set explicitly on the
    // replacement.
    for (mode_t mode : {0640, 0604, 0600, 0666}) {
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
        ReplaceFileContents(path, "new");
        QCOMPARE(ModeOf(path), mode);
    }
    QCOMPARE(ReadFile(path), QByteArray("new"));
}

void TestFileAccess::ReplacesThroughLink()
{
    const QString real = Dir->filePath("real.dat");
    const QString link = Dir->filePath("link.dat");
    WriteFile(real, "old");
    QVERIFY(QFile::link(real, link));
    // Renaming a new file onto the link's own path would replace the link and leave real.dat with
    // the old text. The two checks below catch both effects.
    ReplaceFileContents(link, "new");
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadFile(real), QByteArray("new"));
}

void TestFileAccess::FailedWriteLeavesNoTrace_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<qint64>("failAt"); // bytes written before the failing block
    QTest::newRow("existing, first block") << true << qint64(0);
    QTest::newRow("existing, third block") << true << qint64(2 * 65536);
    QTest::newRow("new file, second block") << false << qint64(65536);
}

void TestFileAccess::FailedWriteLeavesNoTrace()
{
    QFETCH(bool, existing);
    QFETCH(qint64, failAt);
    const QString path = Dir->filePath("HISCORES.DAT");
    const QByteArray before = Pattern(720);
    if (existing)
        WriteFile(path, before);
    {
        // The hook gets the number of bytes written so far and returns false to make the write
        // fail. With failAt 131072 it lets the calls at 0 and 65536 pass and stops the third
        // block. The enclosing braces remove the hook before the results are checked.
        const TWriteFaultHookGuard guard([failAt](qint64 written) { return written < failAt; });
        try {
            // Four blocks are 262144 bytes, more than the largest failAt, so the failing point is
            // reached in every row.
            ReplaceFileContents(path, Pattern(4 * 65536));
            QFAIL("the write succeeded");
        } catch (const EWriteError &error) {
            QCOMPARE(error.message(), QStringLiteral("Stream write error"));
        }
    }
    // A failed replacement must keep an existing file as it was, and must not leave a new one
    // behind, not even an empty one.
    const QStringList expected = existing ? QStringList{"HISCORES.DAT"} : QStringList{};
    QCOMPARE(QDir(Dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             expected);
    if (existing)
        QCOMPARE(ReadFile(path), before);
}

void TestFileAccess::CreateFailureNamesTarget()
{
    // Both the temporary file and the target are beyond reach; the message
    // names the path the user chose.
    const QString gone = Dir->filePath("gone/HISCORES.DAT");
    WriteFile(Dir->filePath("file"), "x");
    const QString belowFile = Dir->filePath("file/HISCORES.DAT");
    const QString folder = Dir->filePath("folder.dat");
    QVERIFY(QDir(Dir->path()).mkdir("folder.dat"));
    const QList<std::pair<QString, QString>> cases{{gone, "No such file or directory"},
                                                   {belowFile, "Not a directory"},
                                                   {folder, "Is a directory"}};
    for (const auto &[path, systemText] : cases) {
        try {
            ReplaceFileContents(path, "data");
            QFAIL(qPrintable("created " + path));
        } catch (const EFCreateError &error) {
            QCOMPARE(error.message(), "Unable to create file \"" + path + "\": " + systemText);
        }
    }
    // "gone" must not appear either: a missing parent folder is reported, not created.
    QCOMPARE(QDir(Dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"file", "folder.dat"}));
    // The listing above does not look inside folder.dat, so a temporary file left in there needs
    // its own check.
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

QTEST_APPLESS_MAIN(TestFileAccess)
#include "tst_FileAccess.moc"
