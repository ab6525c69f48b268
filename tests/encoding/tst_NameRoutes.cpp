/*
 * Checks that raw name bytes become the expected UTF-8 text and turn back into the same bytes.
 * routes() finds a choice by its key and hands that choice's CodePage to both conversions, so
 * lookup and conversion are tested as one path. The other tests cover empty names, text read
 * through one route and saved through another, and keys that match no choice.
 */
#include "EncodingChoices.h"
#include "NameRoutes.h"

#include <QTest>

class TNameRoutesTest : public QObject
{
    Q_OBJECT

private slots:
    // One name per choice that only that choice's route gives.
    void routes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("western") << "western" << QByteArray::fromHex("8e61af") << QByteArray("Äa»");
        QTest::newRow("japanese") << "japanese" << QByteArray::fromHex("836583588367")
                                  << QByteArray("テスト");
        QTest::newRow("chinese") << "chinese" << QByteArray::fromHex("c4e3bac3")
                                 << QByteArray("你好");
        // Uses the same three bytes as the western row. Only AF reads differently, as » there and
        // ¤ here, so a mix-up of the two routes shows in the last character.
        QTest::newRow("swedish") << "swedish" << QByteArray::fromHex("8e61af") << QByteArray("Äa¤");
        QTest::newRow("central-european")
            << "central-european" << QByteArray::fromHex("f5a264fa") << QByteArray("Łódź");
        // The second character is CA 44, whose trail byte is also ASCII D. A route that took every
        // byte below 0x80 for ASCII would split it.
        QTest::newRow("korean") << "korean" << QByteArray::fromHex("b1e8ca44")
                                << QByteArray("김괌");
        QTest::newRow("russian") << "russian" << QByteArray::fromHex("4b9e70") << QByteArray("Ккр");
    }
    void routes()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, text);
        const TEncodingChoice *choice = FindEncodingChoice(key);
        QVERIFY(choice);
        QCOMPARE(NameToDisplayText(choice->CodePage, raw), text);
        QCOMPARE(DisplayTextToName(choice->CodePage, text), raw);
    }

    void emptyNameOnEveryRoute()
    {
        for (const TEncodingChoice &choice : EncodingChoices) {
            QVERIFY(NameToDisplayText(choice.CodePage, {}).isEmpty());
            QVERIFY(DisplayTextToName(choice.CodePage, {}).isEmpty());
        }
    }

    // Text read through code page 850 and saved in the Russian form: Latin A
    // stays 0x41, Ü (not a Russian letter) is written as its UTF-8 bytes.
    void westernTextSavedAsRussian()
    {
        const QByteArray text = NameToDisplayText(850, QByteArray::fromHex("419a"));
        QCOMPARE(text, QByteArray("AÜ"));
        QCOMPARE(DisplayTextToName(RussianGameForm, text), QByteArray::fromHex("41c39c"));
    }

    void findChoice_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("codePage");
        QTest::newRow("korean") << "korean" << 949;
        QTest::newRow("russian") << "russian" << 0;
        QTest::newRow("letter case counts") << "Korean" << -1;
        QTest::newRow("caption is no key") << "Western European" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void findChoice()
    {
        QFETCH(QString, key);
        QFETCH(int, codePage);
        const TEncodingChoice *choice = FindEncodingChoice(key);
        // A missing choice is reported as -1 because 0 is a real value here, the one the Russian
        // choice carries.
        QCOMPARE(choice ? int(choice->CodePage) : -1, codePage);
    }
};

QTEST_APPLESS_MAIN(TNameRoutesTest)
#include "tst_NameRoutes.moc"
