/*
 * Joins a random stem and a random number into each name and draws score and level from the same
 * fixed-seed generator.
 */
#include "RealisticScoreRows.h"

#include <QByteArray>
#include <QRandomGenerator>

QList<TScoreRow> RealisticScoreRows(int count)
{
    // The escapes are single code page 850 bytes, not UTF-8: 0x94 is ö, 0x81 is ü and 0x82 is é.
    static const QList<QByteArray> stems{"Ragnhild",     "Bo",        "Zo\x94",  "Kn\x81tchen",
                                         "xX_Slayer_Xx", "Anna-Lena", "Pe\x82r", "Murk"};
    QRandomGenerator random(1234);
    QList<TScoreRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        QByteArray name = stems[random.bounded(stems.size())];
        name += QByteArray::number(random.bounded(100000));
        rows.append({i + 1, static_cast<qint32>(random.bounded(10000000)), name.left(20),
                     static_cast<qint32>(random.bounded(1, 50))});
    }
    return rows;
}
