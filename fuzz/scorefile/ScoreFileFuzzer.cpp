// Any bytes as a score file: decoding never reads outside the buffer, and a
// decoded table written out and read back gives the same entries.
#include "Errors.h"
#include "HighScoreEntry.h"
#include "ScoreFileCodec.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool SameEntries(const QList<TScoreRow> &a, const QList<TScoreRow> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].Position != b[i].Position || a[i].Score != b[i].Score ||
            a[i].RawName != b[i].RawName || a[i].LevelNumber != b[i].LevelNumber)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<TScoreRow> rows = DecodeScoreFile(bytes);

    bool fitsNameFields = true;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TScoreRow &row = rows[i];
        if (row.Position != i + 1 || row.RawName.size() > NameFieldSize ||
            row.RawName.contains('\0'))
            std::abort();
        fitsNameFields = fitsNameFields && row.RawName.size() <= MaxRawNameLength;
    }

    // A 64-byte name has no room for its zero byte, so such a table cannot
    // be written; the save refuses it instead.
    if (!fitsNameFields) {
        try {
            EncodeScoreFile(rows, 0);
        } catch (const ENameTooLong &) {
            return 0;
        }
        std::abort();
    }

    // A row of score 0, an empty name and level 0 is written as a null entry
    // (its source entry held junk after the name's zero byte), so the table
    // read back ends before it.
    QList<TScoreRow> expected = rows;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (expected[i].Score == 0 && expected[i].RawName.isEmpty() &&
            expected[i].LevelNumber == 0) {
            expected.resize(i);
            break;
        }
    }
    for (const qint64 floorLength : {qint64(0), static_cast<qint64>(size)}) {
        const QByteArray encoded = EncodeScoreFile(rows, floorLength);
        if (encoded.size() != std::max(rows.size() * HighScoreEntrySize, floorLength))
            std::abort();
        if (!SameEntries(DecodeScoreFile(encoded), expected))
            std::abort();
    }
    return 0;
}
