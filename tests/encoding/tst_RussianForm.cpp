/*
 * Tests the game's one-byte Russian letters against UTF-8 in both directions. Letters in the table
 * are translated, and whatever has no entry is copied byte for byte. The two directions are
 * therefore not symmetrical: raw bytes survive decoding and encoding, while text survives encoding
 * and decoding only if none of its copied bytes reads as a table letter. Fixed rows come first,
 * followed by checks over the whole table, over every byte pair and over pseudo-random names.
 */
#include "RussianForm.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {

// Every letter of the game's table, capitals then small letters.
const QByteArray AllLetters = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";

} // namespace

class TRussianFormTest : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("look-alike and own bytes")
            << QByteArray::fromHex("4b9e70") << QByteArray("Ккр");
        // ASCII letters can be game bytes too: 0x42 reads as В, 0x6F as о and 0x62 as Ъ, which
        // looks nothing like a b.
        QTest::newRow("ASCII Bob") << QByteArray("Bob") << QByteArray("ВоЪ");
        QTest::newRow("DEL is El") << QByteArray::fromHex("7f") << QByteArray("Л");
        QTest::newRow("digits and space stay")
            << QByteArray::fromHex("c3cf706f9e2031") << QByteArray("Игрок 1");
        QTest::newRow("Latin letters outside table") << QByteArray("Zz!") << QByteArray("Zz!");
        // D0 and D1 are the game bytes for д and ж, while 81 has no entry and is copied. The
        // result is not valid UTF-8, but it keeps the byte so that saving can restore it.
        QTest::newRow("non-game high byte copied")
            << QByteArray::fromHex("d081d1") << QByteArray("д\x81ж");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void decodes()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, text);
        QCOMPARE(RussianToUTF8(raw), text);
    }

    void encodes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("Игрок 1") << QByteArray("Игрок 1") << QByteArray::fromHex("c3cf706f9e2031");
        QTest::newRow("Привет") << QByteArray("Привет") << QByteArray::fromHex("9270d9ce65db");
        QTest::newRow("Ь not in table") << QByteArray("Ь") << QByteArray::fromHex("d0ac");
        QTest::newRow("Ё not in table") << QByteArray("Ёж") << QByteArray::fromHex("d081d1");
        QTest::newRow("Latin Ü stays UTF-8") << QByteArray("Ü") << QByteArray::fromHex("c39c");
        QTest::newRow("three-byte character") << QByteArray("€") << QByteArray::fromHex("e282ac");
        // A lead byte with nothing after it must be copied without reading past the end of the
        // text.
        QTest::newRow("lone D0 at the end") << QByteArray("A\xD0") << QByteArray("A\xD0");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void encodes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, raw);
        QCOMPARE(RussianToMH(text), raw);
    }

    // Encoding followed by decoding changes what is not in the table.
    void letterOutsideTableComesBackChanged()
    {
        // Ь has no entry, so its UTF-8 bytes D0 AC are saved as they are. Read back, D0 is д and
        // AC is ь.
        QCOMPARE(RussianToUTF8(RussianToMH("Ь")), QByteArray("дь"));
    }

    void tableIsOneToOne()
    {
        // 31 capitals, without Ь, and 32 small letters take 126 bytes in UTF-8 and one byte each
        // here. The set shows that no two share a byte, and zero is ruled out because UTF8ToMHRuss
        // returns it for "no entry".
        const QByteArray raw = RussianToMH(AllLetters);
        QCOMPARE(raw.size(), 63);
        QSet<char> bytes(raw.begin(), raw.end());
        QCOMPARE(bytes.size(), 63);
        QVERIFY(!bytes.contains('\0'));
        QCOMPARE(RussianToUTF8(raw), AllLetters);
    }

    // Table letters mixed with ASCII that is no game byte survive both ways.
    void textRoundTrip()
    {
        // Letters such as b, e, o and p are left out on purpose: they would come back as Ъ, е, о
        // and р.
        const QByteArray text = AllLetters + " 0123456789 dfgijlnqrsuvwz_-.";
        QCOMPARE(RussianToUTF8(RussianToMH(text)), text);
    }

    // The fast lookup of the encoder and the documented linear search agree
    // on every pair that can begin a letter.
    void fastLookupMatchesUTF8ToMHRuss()
    {
        for (int first : {0xD0, 0xD1}) {
            for (int second = 0; second < 256; ++second) {
                // The pair is packed with the lead byte on top, so D0 followed by 90 is looked up
                // as 0xD090, the letter А.
                const quint8 expected = UTF8ToMHRuss(quint16(first << 8 | second));
                QByteArray pair;
                pair.append(char(first)).append(char(second));
                const QByteArray raw = RussianToMH(pair);
                if (expected != 0) {
                    QCOMPARE(raw, QByteArray(1, char(expected)));
                } else {
                    QCOMPARE(raw.size(), 2); // neither byte is swallowed
                    QCOMPARE(raw[0], pair[0]);
                }
            }
        }
        QCOMPARE(UTF8ToMHRuss(0xD090), quint8(0x41));
        QCOMPARE(UTF8ToMHRuss(0xD18F), quint8(0xB0));
        QCOMPARE(UTF8ToMHRuss(0xD0AC), quint8(0));
        QCOMPARE(UTF8ToMHRuss(0x0000), quint8(0));
    }

    // Whatever a raw name holds, loading and saving it gives it back byte for
    // byte.
    void rawRoundTrip()
    {
        QByteArray every(256, '\0');
        for (int b = 0; b < 256; ++b) {
            every[b] = char(b);
        }
        QCOMPARE(RussianToMH(RussianToUTF8(every)), every);

        // The fixed seed gives the same names on every run, so a failure can be repeated.
        QRandomGenerator random(20240601);
        for (int n = 0; n < 5000; ++n) {
            // The upper bound is exclusive, which gives lengths from 1 to 63 bytes.
            QByteArray raw(random.bounded(1, 64), '\0');
            for (char &b : raw) {
                // Mostly the bytes that matter: game bytes, D0/D1 and UTF-8 tails.
                static const char interesting[] = "\xD0\xD1\x80\x81\xAC\x8F\xBF\x7F\x41\x62";
                // About one byte in three is drawn from the ten listed, the rest from all 256
                // values. The bound of 10 leaves out the array's closing zero.
                b = random.bounded(3) == 0 ? interesting[random.bounded(10)]
                                           : char(random.bounded(256));
            }
            const QByteArray back = RussianToMH(RussianToUTF8(raw));
            if (back != raw) {
                QFAIL(
                    qPrintable("raw name " + raw.toHex(' ') + " came back as " + back.toHex(' ')));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TRussianFormTest)
#include "tst_RussianForm.moc"
