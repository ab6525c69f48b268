#include "CatalogCharset.h"

namespace {
// "Content-Type: text/plain; charset=ISO-8859-1" -> "ISO-8859-1".
QByteArray CharsetOf(const QByteArray &header)
{
    const QByteArray lower = header.toLower();
    const qsizetype start = lower.indexOf("charset=");
    if (start < 0)
        return {};
    qsizetype end = start + 8;
    while (end < header.size() && header[end] != ';' && header[end] != '\n' && header[end] != ' ' &&
           header[end] != '\t' && header[end] != '\r')
        ++end;
    return header.mid(start + 8, end - start - 8);
}

QStringDecoder DecoderFor(const QByteArray &charset)
{
    // "CHARSET" is the placeholder of an unfilled template.
    if (!charset.isEmpty() && charset.compare("CHARSET", Qt::CaseInsensitive) != 0) {
        QStringDecoder named(charset.constData(), QStringDecoder::Flag::Stateless);
        if (named.isValid())
            return named;
    }
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
}
} // namespace

TCatalogTextDecoder::TCatalogTextDecoder(const QByteArray &header)
    : Decoder(DecoderFor(CharsetOf(header)))
{}

QString TCatalogTextDecoder::Decode(QByteArrayView bytes)
{
    // Stateless: an incomplete sequence at a string's end becomes a
    // replacement character instead of waiting for the next string.
    return Decoder.decode(bytes);
}
