// The Russian game form: ASCII stays, Cyrillic letters that look like Latin
// ones are stored as those letters, the other letters at bytes of their own.
// Works byte by byte and never through a code page or UTF-16, so decoding
// then encoding gives back every raw name unchanged.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

QByteArray RussianToUTF8(QByteArrayView raw);
QByteArray RussianToMH(QByteArrayView text);
// The game byte of the letter whose two UTF-8 bytes are pair (first byte
// high), or 0 when no letter of the table has them.
quint8 UTF8ToMHRuss(quint16 pair);
