// A translation catalog in memory: (context, source text) -> translation.
// An empty translation means "the built-in text".
#pragma once

#include <QHash>
#include <QString>

#include <optional>

struct TCatalogKey
{
    QString Context; // msgctxt: the window's class, or a unit's context
    QString Source;  // msgid: the English text
    bool operator==(const TCatalogKey &) const = default;
};
size_t qHash(const TCatalogKey &key, size_t seed = 0) noexcept;

using TTranslationCatalog = QHash<TCatalogKey, QString>;

// Read with libgettextpo; fuzzy and obsolete entries are left out, as msgfmt
// leaves them out. nullopt when the file cannot be read or parsed.
std::optional<TTranslationCatalog> LoadPoCatalog(const QString &path);

// Our own reader of compiled catalogs; every offset and length is checked
// against the file. nullopt for a malformed file.
std::optional<TTranslationCatalog> LoadMoCatalog(const QByteArray &fileBytes);
std::optional<TTranslationCatalog> LoadMoCatalogFile(const QString &path);
