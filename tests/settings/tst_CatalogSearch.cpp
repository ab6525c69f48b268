/*
 * Checks which translation catalog is picked for an executable's folder, a base name and a
 * language code. The data slot lists the files to lay out, the code, and the path and applied code
 * expected; the test slot builds that layout in a fresh temporary folder for each row, runs the
 * search and compares. The first match wins: catalogs in folders, then catalogs with the code in
 * their name, then templates, and the same again for MO files. Rows with a single file show that a
 * place is tried, rows with several show the order.
 */
#include "CatalogSearch.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TCatalogSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void FindCatalog_data()
    {
        // A path that ends in a slash asks for a folder, any other for an empty file.
        QTest::addColumn<QStringList>("files"); // relative to the executable's folder
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("chosen"); // empty: nothing found
        QTest::addColumn<QString>("applied");

        const QString po = "mhs.po";
        // In the labels C is the code as passed, fr_CA, S its short form fr, and N the base name
        // mhs, as the paths in the rows show.
        QTest::newRow("C folder") << QStringList{"fr_CA/" + po} << "fr_CA"
                                  << "fr_CA/" + po << "fr_CA";
        QTest::newRow("languages/C") << QStringList{"languages/fr_CA/" + po} << "fr_CA"
                                     << "languages/fr_CA/" + po << "fr_CA";
        QTest::newRow("locale/C") << QStringList{"locale/fr_CA/" + po} << "fr_CA"
                                  << "locale/fr_CA/" + po << "fr_CA";
        QTest::newRow("locale/C/LC_MESSAGES")
            << QStringList{"locale/fr_CA/LC_MESSAGES/" + po} << "fr_CA"
            << "locale/fr_CA/LC_MESSAGES/" + po << "fr_CA";
        // The applied code follows the folder that matched: the catalog lies under fr, so fr is
        // applied although fr_CA was asked for.
        QTest::newRow("S folder") << QStringList{"fr/" + po} << "fr_CA"
                                  << "fr/" + po << "fr";
        QTest::newRow("languages/S") << QStringList{"languages/fr/" + po} << "fr_CA"
                                     << "languages/fr/" + po << "fr";
        QTest::newRow("locale/S") << QStringList{"locale/fr/" + po} << "fr_CA"
                                  << "locale/fr/" + po << "fr";
        QTest::newRow("locale/S/LC_MESSAGES")
            << QStringList{"locale/fr/LC_MESSAGES/" + po} << "fr_CA"
            << "locale/fr/LC_MESSAGES/" + po << "fr";
        // The file name carries the full code, yet fr is applied. The long form is applied only
        // for a match in a folder named by it.
        QTest::newRow("N.C.po beside") << QStringList{"mhs.fr_CA.po"} << "fr_CA"
                                       << "mhs.fr_CA.po"
                                       << "fr";
        QTest::newRow("N.C.po in locale") << QStringList{"locale/mhs.fr_CA.po"} << "fr_CA"
                                          << "locale/mhs.fr_CA.po"
                                          << "fr";
        QTest::newRow("N.C.po in languages") << QStringList{"languages/mhs.fr_CA.po"} << "fr_CA"
                                             << "languages/mhs.fr_CA.po"
                                             << "fr";
        QTest::newRow("N.S.po beside") << QStringList{"mhs.fr.po"} << "fr_CA"
                                       << "mhs.fr.po"
                                       << "fr";
        QTest::newRow("N.S.po in locale") << QStringList{"locale/mhs.fr.po"} << "fr_CA"
                                          << "locale/mhs.fr.po"
                                          << "fr";
        QTest::newRow("N.S.po in languages") << QStringList{"languages/mhs.fr.po"} << "fr_CA"
                                             << "languages/mhs.fr.po"
                                             << "fr";
        QTest::newRow("template") << QStringList{"languages/mhs.pot"} << "ja"
                                  << "languages/mhs.pot"
                                  << "ja";
        // A template belongs to no language, but a code is still applied, in its short form.
        QTest::newRow("template, long code") << QStringList{"mhs.pot"} << "fr_CA"
                                             << "mhs.pot"
                                             << "fr";
        // Without a code neither the folders nor the names with a code are tried, so both fr
        // catalogs are passed over for the template.
        QTest::newRow("no code: template only")
            << QStringList{"fr/" + po, "mhs.fr.po", "locale/mhs.pot"} << ""
            << "locale/mhs.pot"
            << "";
        // An empty code does not fall back to whatever language happens to be there.
        QTest::newRow("no code, no template") << QStringList{"fr/" + po} << ""
                                              << ""
                                              << "";
        QTest::newRow("nothing") << QStringList{} << "fr"
                                 << ""
                                 << "";
        QTest::newRow("other language only") << QStringList{"ja/" + po} << "fr"
                                             << ""
                                             << "";
        // A folder called mhs.po is no catalog. The search has to go on to the next place instead
        // of stopping at a name that merely exists.
        QTest::newRow("folder with a catalog's name")
            << QStringList{"fr/mhs.po/", "mhs.fr.po"} << "fr"
            << "mhs.fr.po"
            << "fr";

        // Order: each place beats every later one.
        QTest::newRow("C beats languages/C")
            << QStringList{"languages/fr_CA/" + po, "fr_CA/" + po} << "fr_CA"
            << "fr_CA/" + po << "fr_CA";
        // The last of the four places for the full code still comes before the first place for the
        // short one.
        QTest::newRow("LC_MESSAGES of C beats S folder")
            << QStringList{"fr/" + po, "locale/fr_CA/LC_MESSAGES/" + po} << "fr_CA"
            << "locale/fr_CA/LC_MESSAGES/" + po << "fr_CA";
        // A folder for the short code wins even over a file named with the full code, so the
        // better language match does not decide here.
        QTest::newRow("S folders beat N.C.po")
            << QStringList{"mhs.fr_CA.po", "locale/fr/LC_MESSAGES/" + po} << "fr_CA"
            << "locale/fr/LC_MESSAGES/" + po << "fr";
        QTest::newRow("beside beats locale beats languages")
            << QStringList{"languages/mhs.fr.po", "locale/mhs.fr.po", "mhs.fr.po"} << "fr"
            << "mhs.fr.po"
            << "fr";
        // For files with the code in their name locale comes before languages, the reverse of the
        // order for folders.
        QTest::newRow("locale beats languages for N.C.po")
            << QStringList{"languages/mhs.fr.po", "locale/mhs.fr.po"} << "fr"
            << "locale/mhs.fr.po"
            << "fr";
        QTest::newRow("N.S.po beats template")
            << QStringList{"mhs.pot", "languages/mhs.fr.po"} << "fr_CA"
            << "languages/mhs.fr.po"
            << "fr";

        // The MO pass runs only when no PO catalog and no template exist.
        QTest::newRow("template beats MO") << QStringList{"fr/mhs.mo", "languages/mhs.pot"} << "fr"
                                           << "languages/mhs.pot"
                                           << "fr";
        // The MO pass looks in the same kinds of places and applies codes by the same rule: a
        // full-code folder gives fr_CA.
        QTest::newRow("MO in C folder") << QStringList{"locale/fr_CA/LC_MESSAGES/mhs.mo"} << "fr_CA"
                                        << "locale/fr_CA/LC_MESSAGES/mhs.mo"
                                        << "fr_CA";
        QTest::newRow("MO named by S") << QStringList{"languages/mhs.fr.mo"} << "fr_CA"
                                       << "languages/mhs.fr.mo"
                                       << "fr";
        // In the MO pass the template is plain mhs.mo, without a code in its name.
        QTest::newRow("MO template") << QStringList{"locale/mhs.mo"} << "ja"
                                     << "locale/mhs.mo"
                                     << "ja";
        QTest::newRow("MO template, no code") << QStringList{"mhs.mo"} << ""
                                              << "mhs.mo"
                                              << "";
        // Both files lie side by side. The .pot ends the PO pass with a match, so the .mo is never
        // considered.
        QTest::newRow("a .pot is no MO template") << QStringList{"mhs.mo", "mhs.pot"} << ""
                                                  << "mhs.pot"
                                                  << "";
        // The file does exist, at bin/../x/mhs.po, so only the slash in the code can keep it from
        // being chosen. The applied ".." is the first two characters of "../x", as fr is of fr_CA.
        QTest::newRow("code with a path is no folder")
            << QStringList{"../x/mhs.po", "mhs.pot"} << "../x"
            << "mhs.pot"
            << "..";
    }

    void FindCatalog()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, code);
        QFETCH(QString, chosen);
        QFETCH(QString, applied);

        // A new folder for each row keeps the files of one layout from being found in the next; it
        // is removed when the test returns, early or not.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The executable's folder is one level down so "../x" stays inside.
        const QString exeDir = root.filePath("bin");
        QVERIFY(QDir().mkpath(exeDir));
        for (const QString &relative : files) {
            const QString path = QDir(exeDir).filePath(relative);
            if (relative.endsWith('/')) {
                QVERIFY(QDir().mkpath(path));
                continue;
            }
            // mkpath also succeeds for a folder that is already there, so several files of a row
            // may share one.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            // Empty content is enough, because the search goes by place and name and leaves
            // reading the catalog to the loader.
            WriteFile(path, {});
        }

        // The leading :: selects the free function. Inside the class the bare name means this
        // slot, which takes no arguments.
        const std::optional<TCatalogLocation> found = ::FindCatalog(exeDir, "mhs", code);
        if (chosen.isEmpty()) {
            // The path goes into the message only when there is a result; an empty optional must
            // not be dereferenced.
            QVERIFY2(!found, found ? qPrintable(found->Path) : "");
            return;
        }
        QVERIFY(found);
        // Comparing relative to the executable's folder keeps the random name of the temporary
        // folder out of the expected values.
        QCOMPARE(QDir(exeDir).relativeFilePath(found->Path), chosen);
        QCOMPARE(found->AppliedCode, applied);
        // The caller picks the reader by this flag, so it has to agree with the extension of the
        // chosen file.
        QCOMPARE(found->IsMo, chosen.endsWith(".mo"));
    }
};

QTEST_GUILESS_MAIN(TCatalogSearchTest)
#include "tst_CatalogSearch.moc"
