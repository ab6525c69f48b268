// The Central European game form: code page 852 with sixteen Polish letters
// moved to the bytes 0xEE to 0xFD.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

QByteArray Lat2ToMH(QByteArrayView text);
QByteArray MHToLat2(QByteArrayView raw);
