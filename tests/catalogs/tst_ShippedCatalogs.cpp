// The shipped catalogs, read with the program's own loader: the template
// lists every text of the sources with an empty translation, and each
// language's catalog translates every one of them, keeping the placeholders
// and the parts that must stay as they are. A text added to the sources
// without a translation shows up here once the template is regenerated.
#include "TranslationCatalog.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {
QString CatalogPath(const QString &name)
{
    return QStringLiteral(MH_CATALOG_DIR "/") + name;
}

QString Describe(const TCatalogKey &key)
{
    return QStringLiteral("[%1] \"%2\"").arg(key.Context, key.Source);
}

// The Qt argument markers (%1 to %99, %n, with or without L), sorted: a
// translation may reorder them, but must use the same ones.
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(?:\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// Keyboard accelerators: "&" before a character, "&&" being a plain "&".
qsizetype Accelerators(QString text)
{
    text.remove(QStringLiteral("&&"));
    return text.count(u'&');
}

// Parts of a text that are names rather than words: command-line options,
// file names and patterns, and names written in CamelCase (MurkholdRX,
// FixedRows, RowCount). A translation carries each of them unchanged.
QStringList KeptParts(const QString &text)
{
    static const QRegularExpression part(
        QStringLiteral("--[a-z%][\\w-]*|[\\w*]*\\.(?:dat|DAT|json)\\b|\\b[A-Z][a-z]+[A-Z]\\w*"));
    QStringList found;
    for (const QRegularExpressionMatch &match : part.globalMatch(text))
        found.append(match.captured());
    return found;
}

// Texts that every catalog gives back exactly: the program's title and the
// key sequences of the shortcuts.
bool StaysAsIs(const TCatalogKey &key)
{
    static const QRegularExpression shortcut(QStringLiteral("^(?:Ctrl|Alt|Shift)\\+\\S+$"));
    return key.Source == QLatin1String("Murkhold High Scores") ||
           shortcut.match(key.Source).hasMatch();
}
} // namespace

class TShippedCatalogsTest : public QObject
{
    Q_OBJECT

    TTranslationCatalog Template;

private slots:
    void initTestCase()
    {
        const std::optional<TTranslationCatalog> loaded =
            LoadPoCatalog(CatalogPath(QStringLiteral("mhscores.pot")));
        QVERIFY2(loaded, "the template cannot be read");
        Template = *loaded;
        QVERIFY(!Template.isEmpty());
    }

    void TemplateIsUntranslated()
    {
        for (auto entry = Template.cbegin(); entry != Template.cend(); ++entry)
            QVERIFY2(entry.value().isEmpty(), qPrintable(Describe(entry.key())));
        // The texts of each window and of the program's units are there.
        const QStringList contexts = {QStringLiteral("THighScoresForm"),
                                      QStringLiteral("TAboutForm"), QStringLiteral("aboutunit"),
                                      QStringLiteral("ErrorMessages"),
                                      QStringLiteral("mhscores-cli")};
        for (const QString &context : contexts) {
            const auto keys = Template.keys();
            QVERIFY2(std::any_of(keys.cbegin(), keys.cend(),
                                 [&](const TCatalogKey &key) { return key.Context == context; }),
                     qPrintable(context));
        }
    }

    void CatalogTranslatesEveryText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("sameAsSource");
        QTest::newRow("French") << QStringLiteral("fr") << false;
        QTest::newRow("Japanese") << QStringLiteral("ja") << false;
        // The English catalog spells out the built-in texts.
        QTest::newRow("English") << QStringLiteral("en") << true;
    }
    void CatalogTranslatesEveryText()
    {
        QFETCH(QString, code);
        QFETCH(bool, sameAsSource);
        const std::optional<TTranslationCatalog> catalog =
            LoadPoCatalog(CatalogPath(code + QStringLiteral(".po")));
        QVERIFY2(catalog, "the catalog cannot be read");

        for (auto entry = Template.cbegin(); entry != Template.cend(); ++entry) {
            const TCatalogKey &key = entry.key();
            const QString what = Describe(key);
            QVERIFY2(catalog->contains(key), qPrintable("missing: " + what));
            const QString translation = catalog->value(key);
            QVERIFY2(!translation.isEmpty(), qPrintable("untranslated: " + what));
            if (sameAsSource || StaysAsIs(key)) {
                QVERIFY2(translation == key.Source, qPrintable("changed: " + what));
                continue;
            }
            QVERIFY2(Placeholders(translation) == Placeholders(key.Source),
                     qPrintable("placeholders differ: " + what + " -> " + translation));
            QVERIFY2(Accelerators(translation) == Accelerators(key.Source),
                     qPrintable("accelerators differ: " + what + " -> " + translation));
            for (const QString &part : KeptParts(key.Source))
                QVERIFY2(translation.contains(part),
                         qPrintable("\"" + part + "\" lost: " + what + " -> " + translation));
        }
        // Nothing left over from texts the sources no longer have.
        for (auto entry = catalog->cbegin(); entry != catalog->cend(); ++entry)
            QVERIFY2(Template.contains(entry.key()), qPrintable("stale: " + Describe(entry.key())));
    }
};

QTEST_GUILESS_MAIN(TShippedCatalogsTest)
#include "tst_ShippedCatalogs.moc"
