/*
 * Checks the conversions between code page bytes and UTF-8 in both directions, for six known pages
 * and one unknown page. Apart from the last two tests, each test has a _data function that runs
 * first and fills the columns its partner fetches by name. The large reference tables are read
 * from the folder named in MH_TEST_DATA; the other cases are written out here. The directions fail
 * differently: decoding puts U+FFFD for bytes it cannot convert, encoding puts "?" for text it
 * cannot convert. The tests share no changing state, so their order does not matter.
 */
#include "CodePageConversion.h"

#include <QFile>
#include <QTest>

namespace {

// A page added here also needs its reference file cpNNN.txt, and it joins the control code,
// invalid UTF-8 and empty input tests.
const QList<quint16> AllPages{850, 852, 865, 932, 936, 949};

// Going through QString also handles code points above U+FFFF, which become a surrogate pair and
// then one four-byte sequence. U+30C6 gives E3 83 86.
QByteArray CodePointToUTF8(char32_t c)
{
    return QString::fromUcs4(&c, 1).toUtf8();
}

} // namespace

class TCodePageConversionTest : public QObject
{
    Q_OBJECT

private slots:
    // Each page against a table made from Python's codecs (see
    // make_reference_tables.py): every byte of the single-byte pages, and a
    // sample of the double-byte ones.
    void matchesWindowsTables_data()
    {
        QTest::addColumn<quint16>("page");
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        const QByteArray dataDir = qgetenv("MH_TEST_DATA");
        // A failed QVERIFY2 returns from this function, so a missing variable is reported as a
        // failure instead of leaving the test without rows.
        QVERIFY2(!dataDir.isEmpty(), "MH_TEST_DATA is not set");
        for (quint16 page : AllPages) {
            const QString path =
                QString::fromUtf8(dataDir) + "/encoding/cp" + QString::number(page) + ".txt";
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            int rows = 0;
            while (!file.atEnd()) {
                // A row is "kind bytes codepoint" in hex, with single spaces between the fields.
                // An "unmappable" row has no bytes, so its code point is field 1 instead of 2.
                const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
                // split gives one empty field for a blank line, so fields[0] exists even there.
                if (fields[0].startsWith('#') || fields[0].isEmpty()) {
                    continue;
                }
                const QByteArray kind = fields[0];
                const bool hasBytes = kind != "unmappable";
                // A character the page cannot hold is expected to be saved as "?".
                const QByteArray bytes = hasBytes ? QByteArray::fromHex(fields[1]) : "?";
                const char32_t codePoint = fields[hasBytes ? 2 : 1].toUInt(nullptr, 16);
                QTest::addRow("%d %s %s U+%04X", page, kind.constData(),
                              hasBytes ? fields[1].constData() : "", unsigned(codePoint))
                    << page << kind << bytes << CodePointToUTF8(codePoint);
                ++rows;
            }
            // Guards against an empty or cut-off table, which would otherwise pass with few or no
            // comparisons.
            QVERIFY2(rows > 250, qPrintable(path));
        }
    }
    void matchesWindowsTables()
    {
        QFETCH(quint16, page);
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        // "decode" rows are checked from bytes to text only, "unmappable" rows from text to bytes
        // only, and rows of another kind in both directions. The hex form makes a failure readable
        // when the bytes are not printable.
        if (kind != "unmappable") {
            QCOMPARE(CodePageToUTF8(page, bytes).toHex(' '), text.toHex(' '));
        }
        if (kind != "decode") {
            QCOMPARE(UTF8ToCodePage(page, text).toHex(' '), bytes.toHex(' '));
        }
    }

    void vectors_data()
    {
        QTest::addColumn<quint16>("page");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("850 Äa") << quint16(850) << QByteArray::fromHex("8e61") << QByteArray("Äa");
        QTest::newRow("932 テスト")
            << quint16(932) << QByteArray::fromHex("836583588367") << QByteArray("テスト");
        QTest::newRow("932 half-width katakana")
            << quint16(932) << QByteArray::fromHex("b1") << QByteArray("ｱ");
        // Byte 5C stays a backslash in page 932. The yen sign therefore has no bytes of its own
        // there, which noBestFit checks.
        QTest::newRow("932 backslash") << quint16(932) << QByteArray("\\") << QByteArray("\\");
        QTest::newRow("936 你好") << quint16(936) << QByteArray::fromHex("c4e3bac3")
                                  << QByteArray("你好");
        // 0x80 is a complete character in page 936, not the first half of a pair.
        QTest::newRow("936 euro") << quint16(936) << QByteArray::fromHex("80") << QByteArray("€");
        QTest::newRow("949 한국") << quint16(949) << QByteArray::fromHex("c7d1b1b9")
                                  << QByteArray("한국");
        // Characters Windows code page 932 holds twice are saved as Windows
        // saves them.
        QTest::newRow("932 small roman one")
            << quint16(932) << QByteArray::fromHex("fa40") << QByteArray("ⅰ");
        QTest::newRow("932 nearly equal")
            << quint16(932) << QByteArray::fromHex("81e0") << QByteArray("≒");
        QTest::newRow("932 not sign")
            << quint16(932) << QByteArray::fromHex("81ca") << QByteArray("￢");
        QTest::newRow("932 because")
            << quint16(932) << QByteArray::fromHex("81e6") << QByteArray("∵");
        // IBM's tables rotate these three control codes; Windows does not.
        for (quint16 page : AllPages) {
            // The three codes are ASCII, so the same bytes serve as page bytes and as UTF-8 text.
            QTest::addRow("%d controls", page)
                << page << QByteArray::fromHex("1a1c7f") << QByteArray::fromHex("1a1c7f");
        }
    }
    // Rows must convert exactly both ways. Where a page holds a character twice, only the bytes
    // chosen on saving can stand here; the other pair would decode but fail the second comparison.
    void vectors()
    {
        QFETCH(quint16, page);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QCOMPARE(CodePageToUTF8(page, bytes), text);
        QCOMPARE(UTF8ToCodePage(page, text), bytes);
    }

    // Without best fit: a character with no round-trip bytes is "?", never a
    // look-alike.
    void noBestFit_data()
    {
        QTest::addColumn<quint16>("page");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("850 A macron") << quint16(850) << QByteArray("Ā") << QByteArray("?");
        QTest::newRow("865 Greek mu") << quint16(865) << QByteArray("μ") << QByteArray("?");
        QTest::newRow("932 yen") << quint16(932) << QByteArray("¥") << QByteArray("?");
        QTest::newRow("932 cent") << quint16(932) << QByteArray("¢") << QByteArray("?");
        // Only the character that cannot be converted is replaced; the letter after it must
        // survive.
        QTest::newRow("936 Hangul") << quint16(936) << QByteArray("한a") << QByteArray("?a");
        QTest::newRow("949 Thai") << quint16(949) << QByteArray("กb") << QByteArray("?b");
        QTest::newRow("932 emoji is one ?")
            << quint16(932) << QByteArray("x😀y") << QByteArray("x?y");
        QTest::newRow("850 emoji is one ?") << quint16(850) << QByteArray("😀") << QByteArray("?");
    }
    // Only saving is checked, because "?" reads back as "?" and not as the original character.
    void noBestFit()
    {
        QFETCH(quint16, page);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(UTF8ToCodePage(page, text), bytes);
    }

    // Text that is not valid UTF-8 (possible after a Russian load) gives one
    // "?" per bad sequence on every page.
    void invalidUTF8_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lone lead") << QByteArray("\xC3") << QByteArray("?");
        // The literal is split because B is a hex digit and would otherwise be read as part of the
        // escape \xFE. The same goes for the C in the next row.
        QTest::newRow("stray bytes") << QByteArray("A\xFF\xFE"
                                                   "B")
                                     << QByteArray("A??B");
        // E3 83 is a correct start of a three-byte character, so the two bytes together count as
        // one bad sequence. The C that breaks it off is kept.
        QTest::newRow("truncated three-byte") << QByteArray("\xE3\x83"
                                                            "C")
                                              << QByteArray("?C");
        // C0 can never start a character and AF cannot stand alone, so each byte is a bad sequence
        // of its own.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QByteArray("??");
        // After ED the byte A0 is not allowed, so no two of these bytes belong together and each
        // gives its own "?".
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
        QTest::newRow("lone continuation") << QByteArray("\x81z") << QByteArray("?z");
    }
    // The expected bytes are ASCII only, so one result holds for all pages.
    void invalidUTF8()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        for (quint16 page : AllPages) {
            QCOMPARE(UTF8ToCodePage(page, text), bytes);
        }
    }

    // A byte sequence that is not valid in the page decodes to U+FFFD.
    void invalidBytes_data()
    {
        QTest::addColumn<quint16>("page");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("932 lead at end")
            << quint16(932) << QByteArray("a\x81") << QByteArray("a\uFFFD");
        // A space cannot be the second byte of a pair, so only the lead byte is replaced and the
        // space is read again as itself.
        QTest::newRow("932 lead then space")
            << quint16(932) << QByteArray("\x81 ") << QByteArray("\uFFFD ");
        QTest::newRow("936 lead at end")
            << quint16(936) << QByteArray("\xC4") << QByteArray("\uFFFD");
        QTest::newRow("949 lead then ASCII")
            << quint16(949) << QByteArray("\xB0\x21") << QByteArray("\uFFFD!");
        // A well-formed pair the page lacks is one character, as on Windows.
        QTest::newRow("932 unassigned pair")
            << quint16(932) << QByteArray("\x85\x40") << QByteArray("\uFFFD");
        QTest::newRow("949 unassigned pair")
            << quint16(949) << QByteArray("\xA2\xE8") << QByteArray("\uFFFD");
    }
    void invalidBytes()
    {
        QFETCH(quint16, page);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QCOMPARE(CodePageToUTF8(page, bytes), text);
    }

    // Empty input must give empty output, with no replacement character, in both directions.
    void empty()
    {
        for (quint16 page : AllPages) {
            QVERIFY(CodePageToUTF8(page, {}).isEmpty());
            QVERIFY(UTF8ToCodePage(page, {}).isEmpty());
        }
    }

    // A page the program does not know keeps ASCII and replaces the rest.
    void unknownPage()
    {
        QCOMPARE(CodePageToUTF8(1234, "ab\xE9"), QByteArray("ab\uFFFD"));
        // é is two bytes in UTF-8 but one character, so it gives a single "?".
        QCOMPARE(UTF8ToCodePage(1234, "abé"), QByteArray("ab?"));
    }
};

QTEST_APPLESS_MAIN(TCodePageConversionTest)
#include "tst_CodePageConversion.moc"
