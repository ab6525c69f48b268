// Decoding score file bytes into rows and encoding rows back, byte for byte.
#include "Errors.h"
#include "HighScoreEntry.h"
#include "ScoreFileCodec.h"
#include "TestFiles.h"

#include <QTest>

namespace {

// The decoder ends the table at an entry equal to this one, so the tests splice it in between real
// entries to cut a table short.
const QByteArray NullEntry(HighScoreEntrySize, '\0');

// Position stays 0 in every row built here. The encoder therefore has to place rows, and number
// them in its error text, by their order in the list.
TScoreRow Row(qint32 score, const QByteArray &name, qint32 level)
{
    return {0, score, name, level};
}

} // namespace

class TestScoreFileCodec : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first to fill a table, then runs the slot of the same
    // name once for each row of it.
    void DecodesUpToFirstNullEntry_data();
    void DecodesUpToFirstNullEntry();
    void ReadsFieldsLittleEndian();
    void KeepsNameInsideItsField();
    void LengthRuleOnWriting_data();
    void LengthRuleOnWriting();
    void WritesFieldsLittleEndian();
    void ZeroRowEndsTableReadBack();
    void RefusesNameOver63Bytes();
    void AcceptsLengthsOfWholeEntries();
};

void TestScoreFileCodec::DecodesUpToFirstNullEntry_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("scores");
    const QByteArray a = ScoreEntry(10, "A", 1);
    const QByteArray b = ScoreEntry(20, "B", 2);
    QTest::newRow("0 bytes") << QByteArray() << QList<int>{};
    QTest::newRow("one entry") << a << QList<int>{10};
    QTest::newRow("144, second null") << a + NullEntry << QList<int>{10};
    // The entry b is valid but stands after the null entry, so its score 20 must not appear:
    // decoding stops at a null entry instead of skipping it.
    QTest::newRow("216, null between") << a + NullEntry + b << QList<int>{10};
    QTest::newRow("first null") << NullEntry + a << QList<int>{};
    // An entry ends the table only when all 72 bytes are zero. Here the level alone is non-zero,
    // and that is enough to keep the row with score 0.
    QTest::newRow("score 0, no name, level 1 is kept")
        << ScoreEntry(0, "", 1) + a << QList<int>{0, 10};
    QTest::newRow("only a name byte is kept") << ScoreEntry(0, "x", 0) << QList<int>{0};
    // The input has 72 + 72 + 28 = 172 bytes. The tail is filled with 'z' so that it cannot pass
    // for a null entry; it is dropped only because it is shorter than 72 bytes.
    QTest::newRow("trailing partial entry ignored")
        << a + b + QByteArray(28, 'z') << QList<int>{10, 20};
}

void TestScoreFileCodec::DecodesUpToFirstNullEntry()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, scores);
    const QList<TScoreRow> rows = DecodeScoreFile(bytes);
    // A failed QCOMPARE returns from the test, so the loop below never indexes scores past its
    // end.
    QCOMPARE(rows.size(), scores.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].Position, i + 1);
        QCOMPARE(rows[i].Score, scores[i]);
    }
}

void TestScoreFileCodec::ReadsFieldsLittleEndian()
{
    QByteArray bytes = ScoreEntry(0, "N", 0) + ScoreEntry(0, "M", 0);
    // In an entry the score takes bytes 0 to 3, the name 4 to 67 and the level 68 to 71. Patching
    // raw bytes keeps the check independent of how ScoreEntry lays out numbers. The explicit
    // length 4 matters for the later patterns, where a zero byte would otherwise end the literal.
    bytes.replace(0, 4, QByteArray("\xFF\xFF\xFF\xFF", 4));
    bytes.replace(68, 4, QByteArray("\x05\x00\x00\x00", 4));
    bytes.replace(72, 4, QByteArray("\x00\x00\x00\x80", 4));
    // Offset 72 + 68 = 140 is the level of the second entry. With the lowest byte first, 01 02 03
    // 04 reads as 0x04030201.
    bytes.replace(72 + 68, 4, QByteArray("\x01\x02\x03\x04", 4));
    const QList<TScoreRow> rows = DecodeScoreFile(bytes);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].Score, -1);
    QCOMPARE(rows[0].LevelNumber, 5);
    QCOMPARE(rows[1].Score, std::numeric_limits<qint32>::min());
    QCOMPARE(rows[1].LevelNumber, 0x04030201);
}

void TestScoreFileCodec::KeepsNameInsideItsField()
{
    // The name fills its whole field, and the level after it consists of four 'A' bytes, so
    // reading on past the field would show up as a longer name.
    const QByteArray full(NameFieldSize, 'Q');
    const QList<TScoreRow> rows = DecodeScoreFile(ScoreEntry(1, full, 0x41414141) +
                                                  ScoreEntry(2, QByteArray("ABC\0junk", 8), 3));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].RawName, full); // no terminator: exactly 64 bytes, level not included
    QCOMPARE(rows[0].LevelNumber, 0x41414141);
    // The name ends at its first NUL; the "junk" behind it in the field is not returned.
    QCOMPARE(rows[1].RawName, QByteArray("ABC"));
}

void TestScoreFileCodec::LengthRuleOnWriting_data()
{
    // The expected length is the larger of entries * 72 and floorLength: 2 rows need 144 bytes and
    // stay at 720, while 12 rows need 864 and grow past it.
    QTest::addColumn<int>("entries");
    QTest::addColumn<qint64>("floorLength");
    QTest::addColumn<qsizetype>("expectedLength");
    QTest::newRow("2 over 720") << 2 << qint64(720) << qsizetype(720);
    QTest::newRow("12 over 720") << 12 << qint64(720) << qsizetype(864);
    // A floor that is no multiple of 72 is kept as it is: one entry of 72 bytes and 28 zero bytes
    // make 100.
    QTest::newRow("1 over 100") << 1 << qint64(100) << qsizetype(100);
    QTest::newRow("2 over 100") << 2 << qint64(100) << qsizetype(144);
    QTest::newRow("3 new") << 3 << qint64(0) << qsizetype(216);
    QTest::newRow("none new") << 0 << qint64(0) << qsizetype(0);
    QTest::newRow("none over 720") << 0 << qint64(720) << qsizetype(720);
}

void TestScoreFileCodec::LengthRuleOnWriting()
{
    QFETCH(int, entries);
    QFETCH(qint64, floorLength);
    QFETCH(qsizetype, expectedLength);
    QList<TScoreRow> rows;
    QByteArray expected;
    for (int i = 1; i <= entries; ++i) {
        rows.append(Row(i * 100, "P" + QByteArray::number(i), i));
        expected += ScoreEntry(i * 100, "P" + QByteArray::number(i), i);
    }
    // Everything behind the last row must be zero. For 2 rows over 720 that is 720 - 144 = 576
    // bytes.
    expected += QByteArray(expectedLength - expected.size(), '\0');
    const QByteArray bytes = EncodeScoreFile(rows, floorLength);
    QCOMPARE(bytes.size(), expectedLength);
    QCOMPARE(bytes, expected);
    // The zero padding must not come back as rows, whether it holds whole null entries or just a
    // partial one.
    QCOMPARE(DecodeScoreFile(bytes).size(), entries);
}

void TestScoreFileCodec::WritesFieldsLittleEndian()
{
    // A name byte after an old, longer name must not survive: the field is
    // zero-filled to its end.
    const QByteArray bytes =
        EncodeScoreFile({Row(-1, "Ann", 5), Row(std::numeric_limits<qint32>::min(), "", 0)}, 0);
    QCOMPARE(bytes.left(4), QByteArray("\xFF\xFF\xFF\xFF", 4));
    QCOMPARE(bytes.mid(4, 64), QByteArray("Ann") + QByteArray(61, '\0'));
    QCOMPARE(bytes.mid(68, 4), QByteArray("\x05\x00\x00\x00", 4));
    QCOMPARE(bytes.mid(72, 4), QByteArray("\x00\x00\x00\x80", 4));
    // After the second row's score come 64 name bytes and 4 level bytes, 68 zeros in all.
    QCOMPARE(bytes.mid(76), QByteArray(68, '\0'));
}

void TestScoreFileCodec::ZeroRowEndsTableReadBack()
{
    // Score 0, no name and level 0 is written as 72 zero bytes: a null entry.
    const QByteArray bytes = EncodeScoreFile({Row(5, "A", 1), Row(0, "", 0), Row(6, "B", 2)}, 0);
    QCOMPARE(bytes.mid(72, 72), NullEntry);
    const QList<TScoreRow> rows = DecodeScoreFile(bytes);
    // The row with score 6 is in the file, but the zero row ahead of it ends the table for the
    // reader.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].Score, 5);
}

void TestScoreFileCodec::RefusesNameOver63Bytes()
{
    const QByteArray fits(MaxRawNameLength, 'n');
    const QByteArray bytes = EncodeScoreFile({Row(1, fits, 1)}, 0);
    QCOMPARE(bytes.mid(4, 63), fits);
    // Offset 67 is the last byte of the name field (4 + 63), which the longest allowed name leaves
    // free for its NUL.
    QCOMPARE(bytes.at(67), '\0');

    try {
        // The long name is in the last of three rows, so the "row 3" in the message shows that
        // rows are counted from 1.
        EncodeScoreFile({Row(1, "a", 1), Row(2, "b", 2), Row(3, QByteArray(70, 'x'), 3)}, 720);
        QFAIL("a 70-byte name was accepted");
    } catch (const ENameTooLong &error) {
        QCOMPARE(error.message(),
                 QStringLiteral("The name in row 3 takes 70 bytes in this encoding; at most 63 "
                                "fit."));
    }
    // A name of 64 bytes would fill the field and leave no room for a NUL. The decoder accepts
    // such a field, the encoder refuses to write one.
    QVERIFY_THROWS_EXCEPTION(ENameTooLong, EncodeScoreFile({Row(1, QByteArray(64, 'x'), 1)}, 0));
}

void TestScoreFileCodec::AcceptsLengthsOfWholeEntries()
{
    for (qint64 length : {0, 72, 144, 720})
        QVERIFY2(IsScoreFileLength(length), QByteArray::number(length));
    // -72 divides evenly by 72, so a test of the remainder alone would let it through.
    for (qint64 length : {1, 71, 100, 145, -72})
        QVERIFY2(!IsScoreFileLength(length), QByteArray::number(length));
}

QTEST_APPLESS_MAIN(TestScoreFileCodec)
#include "tst_ScoreFileCodec.moc"
