/*
 * Runs the translator against catalogs written into a temporary folder and checks the result
 * through Qt's own translate calls. Each test puts its catalog files in place, makes a translator
 * tied to that folder, and then calls SetDefaultLang, which returns the code it applied or an
 * empty string when it applied nothing. Translations act on the whole application object, so the
 * translator's lifetime decides how long its texts are seen. Some tests also count LanguageChange
 * events to tell a real switch from a refused one.
 */
#include "TestFiles.h"
#include "Translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Used both as msgctxt in the catalogs and as the context in lookups; the two must be the same
// text or nothing is found.
const char *const Form = "THighScoresForm";

QString Tr(const char *source)
{
    return QCoreApplication::translate(Form, source);
}

// Builds PO text: a header entry with an empty msgid, then one entry per pair under the Form
// context. Texts go in unescaped, so a pair must not hold quotes or backslashes. An empty
// translation makes a template entry.
QByteArray Po(const QList<std::pair<const char *, const char *>> &entries)
{
    QByteArray po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (const auto &[source, translation] : entries)
        po += QByteArray("\nmsgctxt \"") + Form + "\"\nmsgid \"" + source + "\"\nmsgstr \"" +
              translation + "\"\n";
    return po;
}

// Counts the LanguageChange events the application receives.
class TLanguageChangeCounter : public QObject
{
public:
    int Count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++Count;
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }
};
} // namespace

class TTranslatorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ExeDir;

    // Catalogs sit at different depths, such as "languages/ja/mhs.po", so the parent folders are
    // made first. WriteFile does not create them.
    void Put(const QString &relative, const QByteArray &content)
    {
        const QString path = ExeDir->filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        WriteFile(path, content);
    }

    // A translator that looks only at the test's folder and ignores the
    // real command line and environment.
    std::unique_ptr<TTranslator> MakeTranslator()
    {
        auto translator = std::make_unique<TTranslator>();
        translator->ExecutableDir = ExeDir->path();
        // The catalog files in these tests are named after this base name: mhs.po, mhs.pot, mhs.mo
        // or mhs.fr.po.
        translator->ExecutableBaseName = "mhs";
        translator->Arguments = {};
        translator->LangOverride = "";
        translator->SystemLanguageOverride = "";
        return translator;
    }

private slots:
    // Qt Test calls this before each test and each data row, so catalogs of one row are never seen
    // by the next. Assigning a new folder deletes the old one.
    void init()
    {
        ExeDir = std::make_unique<QTemporaryDir>();
        QVERIFY(ExeDir->isValid());
    }

    // The three switches build on each other and must stay in this order: each one changes only
    // the texts its catalog lists, and the rest keep what the earlier switches left.
    void CatalogsOverrideOnlyWhatTheyList()
    {
        Put("fr/mhs.po", Po({{"Open", "Ouvrir"}, {"Save", "Enregistrer"}}));
        Put("languages/ja/mhs.po", Po({{"Open", "開く"}}));
        Put("mhs.pot", Po({{"Open", ""}, {"Save", ""}}));
        TLanguageChangeCounter counter;
        qApp->installEventFilter(&counter);
        auto translator = MakeTranslator();

        QCOMPARE(translator->SetDefaultLang("fr"), "fr");
        QCOMPARE(Tr("Open"), "Ouvrir");
        QCOMPARE(Tr("Save"), "Enregistrer");
        // A text that no catalog lists comes back as its source, and so does "Open" under a
        // context the catalog does not name.
        QCOMPARE(Tr("Quit"), "Quit");
        QCOMPARE(QCoreApplication::translate("TAboutForm", "Open"), "Open");
        // A successful switch must announce itself exactly once; the later counts of 2 and 3 check
        // the same for the next two.
        QCOMPARE(counter.Count, 1);

        // Japanese lists only "Open": "Save" keeps its French text.
        QCOMPARE(translator->SetDefaultLang("ja"), "ja");
        QCOMPARE(Tr("Open"), QString::fromUtf8("開く"));
        QCOMPARE(Tr("Save"), "Enregistrer");
        QCOMPARE(counter.Count, 2);

        // No English catalog: the template restores the built-in texts.
        QCOMPARE(translator->SetDefaultLang("en_GB"), "en");
        QCOMPARE(Tr("Open"), "Open");
        QCOMPARE(Tr("Save"), "Save");
        QCOMPARE(counter.Count, 3);
        qApp->removeEventFilter(&counter);
    }

    void UnreadableOrMissingCatalogChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        // The first four bytes are a valid little-endian MO signature, so the refusal has to come
        // from what follows it.
        QTest::newRow("malformed MO") << "fr/mhs.mo" << QByteArray("\xde\x12\x04\x95garbage");
        QTest::newRow("malformed PO") << "mhs.fr.po" << QByteArray("msgid \"x\nmsgstr");
        QTest::newRow("only another language") << "ja/mhs.po" << Po({{"Open", "開く"}});
    }
    void UnreadableOrMissingCatalogChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        Put("ja/mhs.po", Po({{"Open", "開く"}}));
        auto translator = MakeTranslator();
        QCOMPARE(translator->SetDefaultLang("ja"), "ja");

        Put(file, content);
        // Counting starts after the Japanese catalog is in, so the expected 0 covers just the two
        // failing calls.
        TLanguageChangeCounter counter;
        qApp->installEventFilter(&counter);
        QCOMPARE(translator->SetDefaultLang("fr"), "");
        QCOMPARE(translator->SetDefaultLang(""), ""); // no template either
        QCOMPARE(Tr("Open"), QString::fromUtf8("開く"));
        QCOMPARE(counter.Count, 0);
        qApp->removeEventFilter(&counter);
    }

    void EmptyCodeComesFromCommandLineThenLangThenSystem_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("catalogFolder");
        QTest::addColumn<QString>("applied");
        // The only catalog is Japanese, so following LANG to fr would find nothing to apply.
        QTest::newRow("--lang=ja beats LANG") << QStringList{"--lang=ja"} << "fr"
                                              << ""
                                              << "ja"
                                              << "ja";
        QTest::newRow("-l ja") << QStringList{"x.dat", "-l", "ja"} << "fr"
                               << ""
                               << "ja"
                               << "ja";
        QTest::newRow("-lang is not read") << QStringList{"-lang", "ja"} << "fr"
                                           << ""
                                           << "fr"
                                           << "fr";
        // The full code with its country has its own folder here and is applied as fr_CA. In the
        // next row only fr exists, so the country is dropped and fr is returned. The system's
        // de_DE must not be used while LANG is set.
        QTest::newRow("LANG fr_CA, catalog in fr_CA") << QStringList{} << "fr_CA"
                                                      << "de_DE"
                                                      << "fr_CA"
                                                      << "fr_CA";
        QTest::newRow("LANG fr_CA, catalog in fr") << QStringList{} << "fr_CA"
                                                   << ""
                                                   << "fr"
                                                   << "fr";
        QTest::newRow("LANG with charset") << QStringList{} << "fr_FR.UTF-8"
                                           << ""
                                           << "fr"
                                           << "fr";
        QTest::newRow("system language") << QStringList{} << ""
                                         << "fr_FR"
                                         << "fr"
                                         << "fr";
        // An empty code on the command line counts as none given, so the search goes on to the
        // system language.
        QTest::newRow("--lang= falls back") << QStringList{"--lang="} << ""
                                            << "ja_JP"
                                            << "ja"
                                            << "ja";
    }
    void EmptyCodeComesFromCommandLineThenLangThenSystem()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, lang);
        QFETCH(QString, system);
        QFETCH(QString, catalogFolder);
        QFETCH(QString, applied);
        Put(catalogFolder + "/mhs.po", Po({{"Open", "Translated"}}));
        auto translator = MakeTranslator();
        translator->Arguments = args;
        translator->LangOverride = lang;
        translator->SystemLanguageOverride = system;
        QCOMPARE(translator->SetDefaultLang(""), applied);
        QCOMPARE(Tr("Open"), "Translated");
    }

    // A disambiguated text is looked up under "context|disambiguation" first. "menu" has such an
    // entry; "other" has none and falls back to the plain context's "Ouvrir".
    void DisambiguatedTextsUseTheirOwnContext()
    {
        Put("fr/mhs.po", Po({{"Open", "Ouvrir"}}) +
                             "\nmsgctxt \"THighScoresForm|menu\"\nmsgid \"Open\"\n"
                             "msgstr \"Ouvrir...\"\n");
        auto translator = MakeTranslator();
        QCOMPARE(translator->SetDefaultLang("fr"), "fr");
        QCOMPARE(QCoreApplication::translate(Form, "Open", "menu"), "Ouvrir...");
        QCOMPARE(QCoreApplication::translate(Form, "Open", "other"), "Ouvrir");
    }

    void RequestedCodeBeatsCommandLine()
    {
        Put("fr/mhs.po", Po({{"Open", "Ouvrir"}}));
        Put("ja/mhs.po", Po({{"Open", "開く"}}));
        auto translator = MakeTranslator();
        translator->Arguments = {"--lang=ja"};
        QCOMPARE(translator->SetDefaultLang("fr"), "fr");
        QCOMPARE(Tr("Open"), "Ouvrir");
    }

    void MoCatalogIsUsedWhenNoPoExists()
    {
        // A hand-made little-endian catalog with one entry "Form\4Open" -> "Ouvrir".
        const QByteArray original = QByteArray(Form) + "\x04Open";
        const QByteArray translation = "Ouvrir";
        // 20 bytes of header fields, then two 8-byte table entries, each a length and an offset:
        // the original's at 20 and the translation's at 28. The strings begin at 36.
        QByteArray mo(20 + 16, '\0');
        auto put = [&mo](int offset, quint32 value) {
            // Least significant byte first: 0x950412de is stored as de 12 04 95.
            for (int i = 0; i < 4; ++i)
                mo[offset + i] = char(value >> (8 * i));
        };
        put(0, 0x950412de);
        put(8, 1);
        put(12, 20);
        put(16, 28);
        put(20, quint32(original.size()));
        // The offsets rely on mo still being 36 bytes long, so the strings are appended only after
        // all the numbers are in. The original is 20 bytes at 36; the translation is 6 bytes at 36
        // + 20 + 1 = 57, past the closing zero.
        put(24, quint32(mo.size()));
        put(28, quint32(translation.size()));
        put(32, quint32(mo.size() + original.size() + 1));
        mo += original + '\0' + translation + '\0';
        Put("locale/fr/LC_MESSAGES/mhs.mo", mo);
        auto translator = MakeTranslator();
        QCOMPARE(translator->SetDefaultLang("fr"), "fr");
        QCOMPARE(Tr("Open"), "Ouvrir");
    }

    void DestroyedTranslatorLeavesTheApplication()
    {
        Put("fr/mhs.po", Po({{"Open", "Ouvrir"}}));
        {
            auto translator = MakeTranslator();
            QCOMPARE(translator->SetDefaultLang("fr"), "fr");
            QCOMPARE(Tr("Open"), "Ouvrir");
        }
        QCOMPARE(Tr("Open"), "Open");
    }
};

QTEST_GUILESS_MAIN(TTranslatorTest)
#include "tst_Translator.moc"
