#include "CatalogCharset.h"
#include "TranslationCatalog.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {
constexpr quint32 MoMagic = 0x950412de;
constexpr quint32 MoMagicSwapped = 0xde120495;
constexpr quint64 HeaderSize = 20; // magic, revision, count, two table offsets
constexpr char ContextSeparator = '\x04';

// Reads a compiled catalog, checking every number it takes from the file
// against the file's size before using it.
class TMoReader
{
public:
    explicit TMoReader(QByteArrayView bytes) : Bytes(bytes) {}

    bool ReadHeader()
    {
        if (quint64(Bytes.size()) < HeaderSize)
            return false;
        const quint32 magic = qFromLittleEndian<quint32>(Bytes.data());
        if (magic != MoMagic && magic != MoMagicSwapped)
            return false;
        BigEndian = magic == MoMagicSwapped;
        const quint32 revision = Word(4);
        // Major revision 0 only; minor 1 adds tables this reader may ignore.
        if ((revision >> 16) != 0 || (revision & 0xffff) > 1)
            return false;
        Count = Word(8);
        OriginalsOffset = Word(12);
        TranslationsOffset = Word(16);
        return TableFits(OriginalsOffset) && TableFits(TranslationsOffset);
    }

    quint32 EntryCount() const { return Count; }

    // The i-th original or translation, without its final NUL, or nothing
    // when the entry points outside the file.
    std::optional<QByteArrayView> Original(quint32 i) const { return String(OriginalsOffset, i); }
    std::optional<QByteArrayView> Translation(quint32 i) const
    {
        return String(TranslationsOffset, i);
    }

private:
    quint32 Word(quint64 offset) const
    {
        const char *at = Bytes.data() + offset;
        return BigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
    }

    bool TableFits(quint64 offset) const
    {
        // 64-bit arithmetic: a 32-bit count times 8 plus a 32-bit offset
        // cannot overflow.
        return offset + quint64(Count) * 8 <= quint64(Bytes.size());
    }

    std::optional<QByteArrayView> String(quint64 table, quint32 i) const
    {
        const quint64 entry = table + quint64(i) * 8;
        const quint64 length = Word(entry);
        const quint64 offset = Word(entry + 4);
        // The string and its terminating NUL must lie inside the file.
        if (offset + length >= quint64(Bytes.size()) || Bytes[qsizetype(offset + length)] != '\0')
            return std::nullopt;
        return Bytes.sliced(qsizetype(offset), qsizetype(length));
    }

    QByteArrayView Bytes;
    bool BigEndian = false;
    quint32 Count = 0;
    quint32 OriginalsOffset = 0;
    quint32 TranslationsOffset = 0;
};

// A plural entry holds its forms one after another, separated by NULs; the
// first form is the one the program uses.
QByteArrayView FirstForm(QByteArrayView text)
{
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.first(nul);
}
} // namespace

std::optional<TTranslationCatalog> LoadMoCatalog(const QByteArray &fileBytes)
{
    TMoReader reader(fileBytes);
    if (!reader.ReadHeader())
        return std::nullopt;

    struct TRawEntry
    {
        QByteArrayView Context, Source, Translation;
    };
    QList<TRawEntry> entries;
    QByteArray header;
    for (quint32 i = 0; i < reader.EntryCount(); ++i) {
        const auto original = reader.Original(i);
        const auto translation = reader.Translation(i);
        if (!original || !translation)
            return std::nullopt;
        QByteArrayView source = FirstForm(*original);
        QByteArrayView context;
        if (const qsizetype separator = source.indexOf(ContextSeparator); separator >= 0) {
            context = source.first(separator);
            source = source.sliced(separator + 1);
        }
        if (source.isEmpty()) {
            if (context.isEmpty())
                header = translation->toByteArray();
            continue;
        }
        entries.append({context, source, FirstForm(*translation)});
    }

    TCatalogTextDecoder decoder(header);
    TTranslationCatalog catalog;
    for (const TRawEntry &entry : std::as_const(entries)) {
        TCatalogKey key{decoder.Decode(entry.Context), decoder.Decode(entry.Source)};
        // Some character sets decode shift sequences to nothing.
        if (!key.Source.isEmpty())
            catalog.insert(std::move(key), decoder.Decode(entry.Translation));
    }
    return catalog;
}

std::optional<TTranslationCatalog> LoadMoCatalogFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return LoadMoCatalog(bytes);
}
