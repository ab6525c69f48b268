// The text of a score or level cell as a 32-bit integer.
#include "Errors.h"
#include "IntegerText.h"

#include <QTest>

// Holds the parser to its grammar: optional spaces or tabs, an optional sign, an optional base
// prefix, then digits up to the end of the text. TryStrToInt and StrToInt are run on the same
// rows, so they must agree on what is valid.
class TestIntegerText : public QObject
{
    Q_OBJECT

private slots:
    void Accepts_data();
    void Accepts();
    void Refuses_data();
    void Refuses();
};

void TestIntegerText::Accepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    const auto add = [](const char *text, int value) {
        QTest::newRow(text) << QString(text) << value;
    };
    add("42", 42);
    add("  42", 42);
    add("\t7", 7);
    add(" \t 7", 7);
    add("+42", 42);
    // A leading zero does not mean octal, which would give 34; octal needs the & prefix.
    add("042", 42);
    add("0", 0);
    add("00", 0);
    add("-0", 0);
    add("-42", -42);
    add("$10", 16);
    add("x10", 16);
    add("X10", 16);
    add("0x10", 16);
    add("0X10", 16);
    add("$aBcD", 0xABCD);
    add("%101", 5);
    add("&17", 15);
    add("2147483647", 2147483647);
    add("-2147483648", std::numeric_limits<int>::min());
    // With a base prefix the digits may fill all 32 bits and are read as two's complement, so
    // $FFFFFFFF is -1. A minus sign then negates that result, which is why -$FFFFFFFF below gives
    // 1.
    add("$FFFFFFFF", -1);
    add("$7FFFFFFF", 2147483647);
    add("$80000000", std::numeric_limits<int>::min());
    add("-$1", -1);
    add("-$80000000", std::numeric_limits<int>::min());
    add("-$FFFFFFFF", 1);
    add("+0x10", 16);
    add("-&10", -8);
    // Leading zeros do not count towards overflow: there are 17 digits here, but the value still
    // fits 32 bits.
    add("$000000000FFFFFFFF", -1);
    add("%11111111111111111111111111111111", -1);
    add("&37777777777", -1);
    add("0000000000002147483647", 2147483647);
    QTest::newRow("255 characters") << QString(252, u'0') + QStringLiteral("042") << 42;
}

void TestIntegerText::Accepts()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(TryStrToInt(text), std::optional<qint32>(value));
    QCOMPARE(StrToInt(text), value);
}

void TestIntegerText::Refuses_data()
{
    QTest::addColumn<QString>("text");
    // Decimal text must fit the signed range, so 2147483648 is refused although $80000000 is
    // accepted. $100000000 and &40000000000 are both 2 to the power of 32, the first value too
    // large for a prefixed number.
    for (const char *text : {"",
                             " ",
                             "-",
                             "+",
                             "$",
                             "x",
                             "0x",
                             "%",
                             "&",
                             "-$",
                             "42 ",
                             " 42 ",
                             "4.5",
                             "+-1",
                             "--1",
                             "- 1",
                             "$-1",
                             "0x-1",
                             "1e3",
                             "2147483648",
                             "-2147483649",
                             "99999999999",
                             "$1FFFFFFFF",
                             "$100000000",
                             "&40000000000",
                             "%2",
                             "&8",
                             "$G",
                             "0b1",
                             "12a",
                             "\n1",
                             "1\n",
                             "0xx1",
                             "x0x1",
                             "0$1"})
        QTest::newRow(text) << QString(text);
    // 253 zeros and "042" make 256 characters, one more than the longest accepted text, although
    // the value would be 42.
    QTest::newRow("256 characters") << QString(253, u'0') + QStringLiteral("042");
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0661");
    QTest::newRow("full-width digit") << QStringLiteral("\uFF11");
    QTest::newRow("no-break space") << QStringLiteral("\u00A01");
    // An octal escape takes at most three digits, so this is 1, a zero character and 2. Parsing
    // must not stop at the zero and return 1.
    QTest::newRow("zero in the middle") << QString(QStringLiteral("1\0002"));
}

void TestIntegerText::Refuses()
{
    QFETCH(QString, text);
    QCOMPARE(TryStrToInt(text), std::nullopt);
    try {
        StrToInt(text);
        QFAIL("the text was accepted");
    } catch (const EConvertError &error) {
        QCOMPARE(error.message(), u'"' + text + QStringLiteral("\" is an invalid integer"));
    }
}

QTEST_APPLESS_MAIN(TestIntegerText)
#include "tst_IntegerText.moc"
