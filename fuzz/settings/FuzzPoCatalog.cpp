// The PO catalog path on arbitrary file contents: the library's errors must
// come back as a refused catalog, never end the process.
#include "TranslationCatalog.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalog.po"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const std::optional<TTranslationCatalog> catalog = LoadPoCatalog(path);
    if (catalog) {
        for (auto entry = catalog->cbegin(); entry != catalog->cend(); ++entry)
            if (entry.key().Source.isEmpty())
                abort();
    }
    return 0;
}
