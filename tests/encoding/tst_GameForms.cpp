#include "CentralEuropeanForm.h"
#include "CodePageConversion.h"
#include "KoreanForm.h"

#include <QTest>

namespace {

// The sixteen Polish letters the game moves, and the code page 852
// characters at the bytes 0xEE..0xFD where it puts them.
const QList<QByteArray> PolishLetters{"ą", "Ą", "ć", "Ć", "ę", "Ę", "ł", "Ł",
                                      "ń", "Ń", "ś", "Ś", "ź", "Ź", "ż", "Ż"};
const QList<QByteArray> PolishSubstitutes{"ţ", "´", "\u00AD", "˝", "˛", "ˇ", "˘", "§",
                                          "÷", "¸", "°",      "¨", "˙", "ű", "Ř", "ř"};

// The syllables of the code page 949 pairs B1 A1 .. C8 A1.
const QByteArray MovedSyllables = "괌깹끝뇟덧땀래륫묀벙빨샥숯쐴에웩점징찼치큄퉤퐈혤";

} // namespace

class TGameFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void centralEuropean_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("Łódź") << QByteArray("Łódź") << QByteArray::fromHex("f5a264fa");
        QTest::newRow("ą moves to EE") << QByteArray("ą") << QByteArray::fromHex("ee");
        QTest::newRow("no Polish letter")
            << QByteArray("Čech Ő 1") << QByteArray::fromHex("ac656368208a2031");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        for (int k = 0; k < 16; ++k) {
            QTest::addRow("letter %d", k + 1) << PolishLetters[k] << QByteArray(1, char(0xEE + k));
        }
    }
    void centralEuropean()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, raw);
        QCOMPARE(Lat2ToMH(text).toHex(' '), raw.toHex(' '));
        QCOMPARE(MHToLat2(raw), text);
    }

    // Code page 852's own byte for ą reads as ą too, but is saved at the
    // game's byte; a substitute character is saved as the letter's byte and
    // reads back as the letter.
    void centralEuropeanOneWay_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("readBack");
        for (int k = 0; k < 16; ++k) {
            QTest::addRow("substitute %d", k + 1)
                << PolishSubstitutes[k] << QByteArray(1, char(0xEE + k)) << PolishLetters[k];
        }
    }
    void centralEuropeanOneWay()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, readBack);
        QCOMPARE(Lat2ToMH(text), raw);
        QCOMPARE(MHToLat2(raw), readBack);
    }

    void centralEuropeanCodePageByte()
    {
        QCOMPARE(MHToLat2(QByteArray::fromHex("a5")), QByteArray("ą"));
        QCOMPARE(Lat2ToMH(MHToLat2(QByteArray::fromHex("a5"))), QByteArray::fromHex("ee"));
    }

    void korean_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("괌") << QByteArray("괌") << QByteArray::fromHex("ca44");
        QTest::newRow("김괌 pair at the end")
            << QByteArray("김괌") << QByteArray::fromHex("b1e8ca44");
        QTest::newRow("pair across two characters")
            << QByteArray("갚·") << QByteArray::fromHex("b0ca44a4");
        QTest::newRow("plain 949") << QByteArray("한국 7") << QByteArray::fromHex("c7d1b1b92037");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QByteArray movedRaw;
        for (int k = 0; k < 24; ++k) {
            movedRaw += char(0xCA);
            movedRaw += char(0x44 + k);
        }
        QTest::newRow("all 24 syllables") << MovedSyllables << movedRaw;
    }
    void korean()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, raw);
        QCOMPARE(KorToMH(text).toHex(' '), raw.toHex(' '));
        QCOMPARE(MHToKor(raw), text);
    }

    // Raw names that the Korean form passes to code page 949 as they are.
    void koreanUnchanged_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("CA 43 below the pairs") << QByteArray::fromHex("ca43");
        QTest::newRow("CA 5C above the pairs") << QByteArray::fromHex("ca5c");
        QTest::newRow("CA at the end") << QByteArray::fromHex("41ca");
        QTest::newRow("CA alone") << QByteArray::fromHex("ca");
    }
    void koreanUnchanged()
    {
        QFETCH(QByteArray, raw);
        QCOMPARE(MHToKor(raw), CodePageToUTF8(949, raw));
        QVERIFY(!MHToKor(raw).isEmpty());
    }

    // 걺 is B0 CA; with "D" after it the bytes CA 44 look like a moved pair.
    void koreanFalsePairOnLoad()
    {
        QCOMPARE(KorToMH("걺Dx"), QByteArray::fromHex("b0ca4478"));
        QCOMPARE(MHToKor(QByteArray::fromHex("b0ca4478")), QByteArray("갚죢"));
    }
};

QTEST_APPLESS_MAIN(TGameFormsTest)
#include "tst_GameForms.moc"
