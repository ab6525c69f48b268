// Which file names are score files: the extension ".dat" in any letter case.
#include "ScoreFileName.h"

#include <QTest>

class TestScoreFileName : public QObject
{
    Q_OBJECT

private slots:
    void ExtensionRule_data();
    void ExtensionRule();
};

void TestScoreFileName::ExtensionRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // The name serves as the row's label as well, so a failing case names itself in the test
    // output. The temporary from toUtf8 lives until the end of the statement, long enough for
    // newRow.
    const auto add = [](const QString &name, bool accepted) {
        QTest::newRow(name.toUtf8().constData()) << name << accepted;
    };
    add("HISCORES.DAT", true);
    add("scr_example.dat", true);
    add("x.DaT", true);
    add("/home/p/games/scr_1.dat", true);
    add("C:\\Games\\Murkhold\\HISCORES.DAT", true);
    // A colon separates like a slash or backslash does, so the name judged here is "x.dat".
    add("C:x.dat", true);
    add("dir.bin/x.dat", true);
    add("..dat", true); // the last dot is not the name's first character
    add("a.b.dat", true);
    add("scores.bin", false);
    add("scores", false);
    add("", false);
    add("scores.dat.bak", false);
    add("scores.dat ", false);
    add("scores.data", false);
    add("scores.da", false);
    add(".dat", false);
    add("/tmp/.dat", false);
    // Behind the colon only ".dat" is left. Its dot is the first character of the name, so it
    // starts no extension.
    add("C:.dat", false);
    add("dir\\.DAT", false);
    // Only the part after the last separator counts: "x" has no extension, whatever the folder is
    // called.
    add("dir.dat/x", false);
    add("dir.dat\\x", false);
    add("dir.dat:x", false);
    add("x.dat/", false);
    add(QStringLiteral("x.d\u0130t"), false); // only A to Z are folded
    add(QStringLiteral("x.\uFF24AT"), false);
}

void TestScoreFileName::ExtensionRule()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(HasScoreFileExtension(name), accepted);
}

QTEST_APPLESS_MAIN(TestScoreFileName)
#include "tst_ScoreFileName.moc"
