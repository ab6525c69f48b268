// Score rows as players fill them, for the benchmarks: the same rows every
// run, so figures compare across builds.
#pragma once

#include "ScoreFileCodec.h"

#include <QList>

// count rows with names of 3 to 20 bytes (code page 850, some accented
// letters), scores up to 10,000,000 and levels 1 to 49.
QList<TScoreRow> RealisticScoreRows(int count);
