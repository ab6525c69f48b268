/*
 * Table-driven checks of two free functions that take the program's argument list: one tells
 * whether a language option is present, the other returns the language code. Qt Test runs each
 * slot once per row of the table built by the slot of the same name ending in _data, and QFETCH
 * looks up the columns by name. The two tables expect different spellings: "-lang" counts as
 * present but gives no code, while "--LANG=fr" gives a code but does not count as present.
 */
#include "LanguageOption.h"

#include <QTest>

class TLanguageOptionTest : public QObject
{
    Q_OBJECT

private slots:
    void HasLangOption_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("expected");
        QTest::newRow("--lang") << QStringList{"--lang"} << true;
        QTest::newRow("--lang=ja") << QStringList{"--lang=ja"} << true;
        QTest::newRow("--lang=") << QStringList{"--lang="} << true;
        QTest::newRow("-lang") << QStringList{"-lang"} << true;
        QTest::newRow("--lang=a=b") << QStringList{"--lang=a=b"} << true;
        // With one dash only the bare word matches; a value after an equals sign is accepted only
        // with two dashes.
        QTest::newRow("-lang=ja") << QStringList{"-lang=ja"} << false;
        QTest::newRow("--LANG=ja") << QStringList{"--LANG=ja"} << false;
        QTest::newRow("-Lang") << QStringList{"-Lang"} << false;
        QTest::newRow("/lang") << QStringList{"/lang"} << false;
        QTest::newRow("lang") << QStringList{"lang"} << false;
        QTest::newRow("-l") << QStringList{"-l"} << false;
        QTest::newRow("-") << QStringList{"-"} << false;
        QTest::newRow("---lang") << QStringList{"---lang"} << false;
        QTest::newRow("--language") << QStringList{"--language"} << false;
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("among files") << QStringList{"HISCORES.DAT", "-lang", "x.dat"} << true;
        QTest::newRow("files only") << QStringList{"HISCORES.DAT", "scr_1.dat"} << false;
    }
    void HasLangOption()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, expected);
        // The leading :: reaches the free function. Without it the name would find this slot,
        // which takes no arguments.
        QCOMPARE(::HasLangOption(args), expected);
    }

    void LanguageFromCommandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("-l ja") << QStringList{"-l", "ja"} << "ja";
        QTest::newRow("--lang ja") << QStringList{"--lang", "ja"} << "ja";
        QTest::newRow("--LANG ja") << QStringList{"--LANG", "ja"} << "ja";
        QTest::newRow("--LANG=fr") << QStringList{"--LANG=fr"} << "fr";
        QTest::newRow("--Lang=fr_CA") << QStringList{"--Lang=fr_CA"} << "fr_CA";
        QTest::newRow("--lang= is empty") << QStringList{"--lang="} << "";
        QTest::newRow("later wins") << QStringList{"--lang=fr", "-l", "ja"} << "ja";
        QTest::newRow("later empty wins") << QStringList{"-l", "ja", "--lang="} << "";
        QTest::newRow("-l last") << QStringList{"-l"} << "";
        // A final -l has no code to give, so the earlier fr stays, whereas "--lang=" above
        // replaces ja with an empty code.
        QTest::newRow("-l last keeps earlier") << QStringList{"--lang=fr", "-l"} << "fr";
        QTest::newRow("-L is not -l") << QStringList{"-L", "ja"} << "";
        QTest::newRow("-lang is not read") << QStringList{"-lang", "ja"} << "";
        QTest::newRow("-l=ja is not read") << QStringList{"-l=ja"} << "";
        // The argument after -l is still read as an option itself: the result is fr, not the text
        // "--lang=fr".
        QTest::newRow("code may look like an option") << QStringList{"-l", "--lang=fr"} << "fr";
        QTest::newRow("none") << QStringList{"HISCORES.DAT"} << "";
    }
    void LanguageFromCommandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(::LanguageFromCommandLine(args), expected);
    }
};

QTEST_GUILESS_MAIN(TLanguageOptionTest)
#include "tst_LanguageOption.moc"
