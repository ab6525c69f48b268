// The Korean game form: code page 949 with 24 syllables (B1..C8 A1) stored
// as the pairs CA 44..5B.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

QByteArray KorToMH(QByteArrayView text);
QByteArray MHToKor(QByteArrayView raw);
