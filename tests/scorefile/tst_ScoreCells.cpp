// The table's cells turned into a score file's bytes, and the order in which
// bad cells are reported.
#include "Errors.h"
#include "ScoreCells.h"
#include "ScoreFileCodec.h"

#include <QTest>

namespace {

constexpr quint16 WesternCodePage = 850;

TScoreCells Cells(const QString &score, const QByteArray &name, const QString &level)
{
    return {score, name, level};
}

} // namespace

// Compares EncodeScoreCells with the codec it should agree with, then fixes which error wins when
// several cells are bad: rows from top to bottom, and score, name, level within a row.
class TestScoreCells : public QObject
{
    Q_OBJECT

private slots:
    void EncodesLikeTheCodec();
    void ReportsFirstBadCell_data();
    void ReportsFirstBadCell();
};

void TestScoreCells::EncodesLikeTheCodec()
{
    // The second and third rows hold the limits: an empty name, one of 63 bytes, which is the
    // longest that fits, and the largest 32-bit level.
    const QList<TScoreCells> cells{Cells("  42", "Ann", "$10"), Cells("-1", "", "0"),
                                   Cells("0", QByteArray(63, 'z'), "2147483647")};
    const QList<TScoreRow> rows{
        {0, 42, "Ann", 16}, {0, -1, "", 0}, {0, 0, QByteArray(63, 'z'), 2147483647}};
    QCOMPARE(EncodeScoreCells(cells, WesternCodePage, 720), EncodeScoreFile(rows, 720));
    // Three rows of 72 bytes make 216. The last argument sets a least size: with 100 and no rows
    // the result below is 100 zero bytes.
    QCOMPARE(EncodeScoreCells(cells, WesternCodePage, 0).size(), 216);
    QCOMPARE(EncodeScoreCells({}, WesternCodePage, 100), QByteArray(100, '\0'));
}

void TestScoreCells::ReportsFirstBadCell_data()
{
    QTest::addColumn<QList<TScoreCells>>("cells");
    QTest::addColumn<QString>("message");
    // Each A takes one byte in code page 850, so this name is exactly one byte over the limit.
    const QByteArray tooLong(64, 'A');
    const QString tooLongMessage =
        QStringLiteral("The name in row 2 takes 64 bytes in this encoding; at most 63 fit.");
    QTest::newRow("empty cells of an added row") << QList{Cells("1", "a", "1"), Cells("", "", "")}
                                                 << QStringLiteral("\"\" is an invalid integer");
    QTest::newRow("trailing blank")
        << QList{Cells("42 ", "a", "1")} << QStringLiteral("\"42 \" is an invalid integer");
    QTest::newRow("level of row 1 before score of row 2")
        << QList{Cells("1", "a", "4.5"), Cells("x", "b", "1")}
        << QStringLiteral("\"4.5\" is an invalid integer");
    QTest::newRow("score before long name in one row")
        << QList{Cells("1", "a", "1"), Cells("2147483648", tooLong, "1")}
        << QStringLiteral("\"2147483648\" is an invalid integer");
    // The level "bad" is invalid as well, but the name is checked before it, so the message is
    // about the length.
    QTest::newRow("long name before level in one row")
        << QList{Cells("1", "a", "1"), Cells("2", tooLong, "bad")} << tooLongMessage;
    QTest::newRow("long name before a later bad row")
        << QList{Cells("1", "a", "1"), Cells("2", tooLong, "1"), Cells("", "", "")}
        << tooLongMessage;
}

void TestScoreCells::ReportsFirstBadCell()
{
    QFETCH(QList<TScoreCells>, cells);
    QFETCH(QString, message);
    try {
        EncodeScoreCells(cells, WesternCodePage, 0);
        QFAIL("the cells were accepted");
    } catch (const EProgramError &error) {
        QCOMPARE(error.message(), message);
    }
}

QTEST_APPLESS_MAIN(TestScoreCells)
#include "tst_ScoreCells.moc"
