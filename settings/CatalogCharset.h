// The character set a catalog's header names, shared by the PO and MO
// readers: catalogs are normally UTF-8, but a header may name another set.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

class TCatalogTextDecoder
{
public:
    // header: the catalog's header entry (its translation of the empty text).
    explicit TCatalogTextDecoder(const QByteArray &header);
    QString Decode(QByteArrayView bytes);

private:
    QStringDecoder Decoder;
};
