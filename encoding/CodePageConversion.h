// Conversion between UTF-8 and the Windows code pages 850, 852, 865, 932, 936
// and 949, as Windows converts: a character the code page cannot hold
// becomes "?", a byte sequence that is not valid becomes U+FFFD. Never fails.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

QByteArray CodePageToUTF8(quint16 codePage, QByteArrayView bytes);
QByteArray UTF8ToCodePage(quint16 codePage, QByteArrayView text);
