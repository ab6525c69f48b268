/*
 * Loads translation catalogs from PO text and from compiled MO bytes, and checks which entries
 * come out and which inputs are refused. Both readers are measured against one table of expected
 * entries, keyed by context and source text. MO input is made at run time by running msgfmt on the
 * sample PO file, so those tests are skipped where the tool cannot deliver. The damage tests start
 * from such a good file and cut it short or change a single 32-bit word.
 */
#include "TestFiles.h"
#include "TranslationCatalog.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
QString SamplePo()
{
    return qEnvironmentVariable("MH_TEST_DATA") + "/settings/sample.po";
}

// What msgfmt keeps of sample.po: no header, fuzzy, obsolete or untranslated
// entries; of a plural entry its first form.
const TTranslationCatalog CompiledSample = {
    {{"THighScoresForm", "Open"}, "Ouvrir"},
    {{"TAboutForm", "Open"}, QString::fromUtf8("Ouvrir (à propos)")},
    {{"", "Version"}, QString::fromUtf8("Version ✓")},
    {{"", "%n entry"}, QString::fromUtf8("%n entrée")},
};

// Overwrites four bytes in place and never grows the array, so offset + 4 must not exceed its
// size.
void PutWord(QByteArray &bytes, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}
// Reads the lowest byte first on any host, so it suits only files compiled with "little".
quint32 Word(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}
} // namespace

class TCatalogsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir Dir;

    // sample.po compiled by msgfmt in the given byte order.
    QByteArray CompiledMo(const QString &endianness)
    {
        const QString msgfmt = QStandardPaths::findExecutable("msgfmt");
        // An empty array stands for a missing msgfmt as well as for a failed run; the tests take
        // it as the sign to skip.
        if (msgfmt.isEmpty())
            return {};
        // The byte order is part of the file name because MoCatalogInBothByteOrders loads the same
        // file again from disk.
        const QString out = Dir.filePath("sample-" + endianness + ".mo");
        QProcess process;
        process.start(msgfmt, {"--endianness=" + endianness, "-o", out, SamplePo()});
        // waitForFinished also returns false when the process could not start or ran into its time
        // limit, so exitCode is asked only after a finished run.
        if (!process.waitForFinished() || process.exitCode() != 0)
            return {};
        return ReadFile(out);
    }

private slots:
    void PoCatalogLeavesOutHeaderFuzzyAndObsolete()
    {
        const std::optional<TTranslationCatalog> catalog = LoadPoCatalog(SamplePo());
        QVERIFY(catalog);
        TTranslationCatalog expected = CompiledSample;
        // Unlike msgfmt the PO reader keeps an untranslated entry: it stands
        // for the built-in text.
        expected.insert({"THighScoresForm", "Delete"}, "");
        QCOMPARE(*catalog, expected);
    }

    void PoCatalogInAnotherCharset()
    {
        const QString path = Dir.filePath("latin1.po");
        // The byte E9 is é in ISO-8859-1, but it is not valid UTF-8 in front of a quote. The right
        // text therefore comes out only if the charset in the header is obeyed.
        WriteFile(path, "msgid \"\"\nmsgstr \"Content-Type: text/plain; "
                        "charset=ISO-8859-1\\n\"\n\n"
                        "msgid \"Cafe\"\nmsgstr \"Caf\xE9\"\n");
        const auto catalog = LoadPoCatalog(path);
        QVERIFY(catalog);
        QCOMPARE(catalog->value({"", "Cafe"}), QString::fromUtf8("Café"));
    }

    void PoCatalogThatCannotBeReadIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("unterminated string") << QByteArray("msgid \"Open\nmsgstr \"x\"\n");
        QTest::newRow("msgstr missing") << QByteArray("msgid \"Open\"\n");
        QTest::newRow("garbage") << QByteArray("\x01\x02\xff\xfe not a catalog {}\n");
        // Two entries with the same key make the whole file unreadable; neither the first nor the
        // last translation wins.
        QTest::newRow("duplicate entry")
            << QByteArray("msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n");
    }
    void PoCatalogThatCannotBeReadIsRefused()
    {
        QFETCH(QByteArray, content);
        const QString path = Dir.filePath("bad.po");
        WriteFile(path, content);
        QVERIFY(!LoadPoCatalog(path));
    }

    void PoCatalogThatIsMissingOrAFolderIsRefused()
    {
        QVERIFY(!LoadPoCatalog(Dir.filePath("missing.po")));
        // A folder exists but cannot be read as a file, and the answer is the same empty result as
        // for a missing path.
        QVERIFY(!LoadPoCatalog(Dir.path()));
        QVERIFY(!LoadMoCatalogFile(Dir.filePath("missing.mo")));
        QVERIFY(!LoadMoCatalogFile(Dir.path()));
    }

    void MoCatalogInBothByteOrders_data()
    {
        QTest::addColumn<QString>("endianness");
        QTest::newRow("little") << "little";
        QTest::newRow("big") << "big";
    }
    void MoCatalogInBothByteOrders()
    {
        QFETCH(QString, endianness);
        const QByteArray mo = CompiledMo(endianness);
        if (mo.isEmpty())
            QSKIP("msgfmt is not available");
        const auto catalog = LoadMoCatalog(mo);
        QVERIFY(catalog);
        QCOMPARE(*catalog, CompiledSample);
        const QString path = Dir.filePath("sample-" + endianness + ".mo");
        // CompiledMo left its output at this path. Loading by path must give the same catalog as
        // loading the bytes.
        QCOMPARE(LoadMoCatalogFile(path), catalog);
    }

    void TruncatedMoCatalogIsRefused()
    {
        const QByteArray mo = CompiledMo("little");
        if (mo.isEmpty())
            QSKIP("msgfmt is not available");
        // Every shorter length is tried, from 0 bytes up to one less than the whole, so even the
        // loss of the last byte has to be noticed.
        for (qsizetype size = 0; size < mo.size(); ++size)
            QVERIFY2(!LoadMoCatalog(mo.first(size)), qPrintable(QString::number(size)));
    }

    void MalformedMoCatalogIsRefused_data()
    {
        // The positions of the string tables are known only once msgfmt has run. Negative values
        // name a word in them, and the test works out its real place.
        QTest::addColumn<qsizetype>("offset"); // where the damage goes; <0: from the tables
        QTest::addColumn<quint32>("value");
        // Header words: 0 magic, 4 revision, 8 count, 12 originals, 16 translations.
        QTest::newRow("bad magic") << qsizetype(0) << quint32(0x12345678);
        // The upper 16 bits of the revision are the major number, so 0x10000 means major 1, minor
        // 0. A minor revision of 1 is accepted in MinorRevisionOneIsRead.
        QTest::newRow("major revision 1") << qsizetype(4) << quint32(0x10000);
        // A table entry takes 8 bytes. In 32 bits 0xffffffff * 8 wraps round, so the size check
        // must not be done in that width.
        QTest::newRow("huge count") << qsizetype(8) << quint32(0xffffffff);
        // Here nothing wraps: 0x01000000 * 8 is 128 MiB, simply far more than the file holds.
        QTest::newRow("count past the end") << qsizetype(8) << quint32(0x01000000);
        // Adding one entry of 8 bytes to this offset gives exactly 0 in 32 bits, which would look
        // like a place inside the file.
        QTest::newRow("originals past the end") << qsizetype(12) << quint32(0xfffffff8);
        QTest::newRow("translations past the end") << qsizetype(16) << quint32(0x7ffffff0);
        // Entries: -1 first original's length, -2 its offset, -3 first
        // translation's length, -4 its offset.
        QTest::newRow("huge length") << qsizetype(-1) << quint32(0xffffffff);
        // In 32 bits adding 0xfffffff0 is the same as subtracting 16, so offset plus length would
        // land before the string and seem to fit.
        QTest::newRow("length wraps with offset") << qsizetype(-1) << quint32(0xfffffff0);
        QTest::newRow("offset past the end") << qsizetype(-2) << quint32(0xfffffff0);
        QTest::newRow("translation length too long") << qsizetype(-3) << quint32(0x10000);
        QTest::newRow("translation offset past the end") << qsizetype(-4) << quint32(0x80000000);
    }
    void MalformedMoCatalogIsRefused()
    {
        QFETCH(qsizetype, offset);
        QFETCH(quint32, value);
        QByteArray mo = CompiledMo("little");
        if (mo.isEmpty())
            QSKIP("msgfmt is not available");
        // The untouched file has to load first; otherwise the refusal below could have a cause
        // other than the changed word.
        QVERIFY(LoadMoCatalog(mo));
        const qsizetype originals = Word(mo, 12);
        const qsizetype translations = Word(mo, 16);
        // Each table entry is a length followed by an offset, 4 bytes each. So -1 is the first
        // word of the originals table, and -4 is the word 4 bytes into the translations table.
        const qsizetype place = offset >= 0    ? offset
                                : offset == -1 ? originals
                                : offset == -2 ? originals + 4
                                : offset == -3 ? translations
                                               : translations + 4;
        PutWord(mo, place, value);
        QVERIFY(!LoadMoCatalog(mo));
    }

    void MoStringWithoutItsNulIsRefused()
    {
        QByteArray mo = CompiledMo("little");
        if (mo.isEmpty())
            QSKIP("msgfmt is not available");
        // Make the first original one byte longer: its end is no longer a NUL.
        const qsizetype originals = Word(mo, 12);
        // The stored length does not count the closing NUL, so one more moves the place where the
        // NUL is expected one byte on.
        PutWord(mo, originals, Word(mo, originals) + 1);
        QVERIFY(!LoadMoCatalog(mo));
    }

    void MinorRevisionOneIsRead()
    {
        QByteArray mo = CompiledMo("little");
        if (mo.isEmpty())
            QSKIP("msgfmt is not available");
        PutWord(mo, 4, 1);
        // The result is an optional compared with a plain catalog, so a refused file fails here as
        // well.
        QCOMPARE(LoadMoCatalog(mo), CompiledSample);
    }
};

QTEST_GUILESS_MAIN(TCatalogsTest)
#include "tst_Catalogs.moc"
