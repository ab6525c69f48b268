/*
 * Hashes both key fields together, since equality compares both of them.
 */
#include "TranslationCatalog.h"

#include <QHashFunctions>

size_t qHash(const TCatalogKey &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.Context, key.Source);
}
