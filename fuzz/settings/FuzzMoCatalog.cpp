// The compiled-catalog reader on arbitrary bytes: no crash, no read outside
// the input, and an accepted catalog never lists an empty source text.
#include "TranslationCatalog.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<TTranslationCatalog> catalog =
        LoadMoCatalog(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (catalog) {
        for (auto entry = catalog->cbegin(); entry != catalog->cend(); ++entry)
            if (entry.key().Source.isEmpty())
                abort();
    }
    return 0;
}
