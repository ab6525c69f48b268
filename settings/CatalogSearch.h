// Where the translator looks for a catalog, relative to the executable's
// folder, and which language code a found catalog applies.
#pragma once

#include <QString>

#include <optional>

struct TCatalogLocation
{
    QString Path;
    QString AppliedCode; // the full code, its first two characters, or empty
    bool IsMo = false;
};

// N = baseName (the executable's name without extension), C = code,
// S = its first two characters. PO catalogs first, then the whole search
// again for MO catalogs; the template last; with no code only the template.
std::optional<TCatalogLocation> FindCatalog(const QString &exeDir, const QString &baseName,
                                            const QString &code);
