#include "CatalogCharset.h"
#include "TranslationCatalog.h"

#include <QFile>
#include <QFileInfo>

#include <gettext-po.h>

#include <cstdlib>
#include <memory>

namespace {
// libgettextpo reports problems through callbacks; by default it would print
// them and end the process. These only note that reading failed. They also
// return on a fatal error: the library then stops reading by itself (it
// allows unlimited syntax errors, so a fatal error only comes from an I/O
// failure), and the catalog is refused.
thread_local bool ReadFailed = false;

void RecordError(int severity, po_message_t, const char *, size_t, size_t, int, const char *)
{
    if (severity != PO_SEVERITY_WARNING)
        ReadFailed = true;
}

void RecordError2(int severity, po_message_t, const char *, size_t, size_t, int, const char *,
                  po_message_t, const char *, size_t, size_t, int, const char *)
{
    if (severity != PO_SEVERITY_WARNING)
        ReadFailed = true;
}

const po_xerror_handler ErrorRecorder = {RecordError, RecordError2};

struct TPoFileDeleter
{
    void operator()(po_file_t file) const { po_file_free(file); }
};
using TPoFile = std::unique_ptr<std::remove_pointer_t<po_file_t>, TPoFileDeleter>;

struct TPoIteratorDeleter
{
    void operator()(po_message_iterator_t iterator) const { po_message_iterator_free(iterator); }
};
using TPoIterator =
    std::unique_ptr<std::remove_pointer_t<po_message_iterator_t>, TPoIteratorDeleter>;

QByteArrayView Bytes(const char *text)
{
    return text ? QByteArrayView(text, qstrlen(text)) : QByteArrayView();
}
} // namespace

std::optional<TTranslationCatalog> LoadPoCatalog(const QString &path)
{
    // The library reads standard input for "-" and fails oddly on folders.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QByteArray fileName = QFile::encodeName(path);
    if (fileName == "-")
        fileName = "./-";

    ReadFailed = false;
    const TPoFile file(po_file_read(fileName.constData(), &ErrorRecorder));
    if (!file || ReadFailed)
        return std::nullopt;

    TTranslationCatalog catalog;
    for (const char *const *domain = po_file_domains(file.get()); domain && *domain; ++domain) {
        // Declared const, but the header comes as a copy that the caller frees.
        const std::unique_ptr<char, decltype(&free)> header(
            const_cast<char *>(po_file_domain_header(file.get(), *domain)), &free);
        TCatalogTextDecoder decoder(QByteArray(header.get()));
        const TPoIterator iterator(po_message_iterator(file.get(), *domain));
        if (!iterator)
            return std::nullopt;
        while (po_message_t message = po_next_message(iterator.get())) {
            // As msgfmt does: no header, no fuzzy and no obsolete entries.
            const char *msgid = po_message_msgid(message);
            if (!msgid || !*msgid || po_message_is_fuzzy(message) ||
                po_message_is_obsolete(message))
                continue;
            const char *msgstr = po_message_msgid_plural(message)
                                     ? po_message_msgstr_plural(message, 0)
                                     : po_message_msgstr(message);
            TCatalogKey key{decoder.Decode(Bytes(po_message_msgctxt(message))),
                            decoder.Decode(Bytes(msgid))};
            // Some character sets decode shift sequences to nothing.
            if (!key.Source.isEmpty())
                catalog.insert(std::move(key), decoder.Decode(Bytes(msgstr)));
        }
    }
    return catalog;
}
