// Decoding and encoding a large score file, against a baseline of copying
// and scanning the same bytes.
#include "HighScoreEntry.h"
#include "NameRoutes.h"
#include "RealisticScoreRows.h"
#include "ScoreCells.h"
#include "ScoreFileCodec.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int EntryCount = 100000;
constexpr quint16 WesternCodePage = 850;

const QByteArray &FileBytes()
{
    // Encoded once, at the first call, and shared by the decoder and the baseline, so both work on
    // the very same bytes.
    static const QByteArray bytes = EncodeScoreFile(RealisticScoreRows(EntryCount), 0);
    return bytes;
}

void DecodeScoreFileBench(benchmark::State &state)
{
    // Taken before the loop, so that the first call's encoding is not timed.
    const QByteArray &bytes = FileBytes();
    for (auto _ : state) {
        QList<TScoreRow> rows = DecodeScoreFile(bytes);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(DecodeScoreFileBench)->Unit(benchmark::kMillisecond);

void EncodeScoreFileBench(benchmark::State &state)
{
    const QList<TScoreRow> rows = RealisticScoreRows(EntryCount);
    for (auto _ : state) {
        QByteArray bytes = EncodeScoreFile(rows, 0);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Counts the bytes of the entries themselves, rows times HighScoreEntrySize, and the cell
    // benchmark below does the same, so the two encoders' rates compare directly.
    state.SetBytesProcessed(state.iterations() * rows.size() * HighScoreEntrySize);
}
BENCHMARK(EncodeScoreFileBench)->Unit(benchmark::kMillisecond);

void EncodeScoreCellsWesternBench(benchmark::State &state)
{
    // The cells as the editor holds them: decimal texts and UTF-8 names.
    QList<TScoreCells> cells;
    // The conversion from raw rows to cells happens outside the timed loop; only the way back to
    // bytes is measured.
    for (const TScoreRow &row : RealisticScoreRows(EntryCount))
        cells.append({QString::number(row.Score), NameToDisplayText(WesternCodePage, row.RawName),
                      QString::number(row.LevelNumber)});
    for (auto _ : state) {
        QByteArray bytes = EncodeScoreCells(cells, WesternCodePage, 0);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * cells.size() * HighScoreEntrySize);
}
BENCHMARK(EncodeScoreCellsWesternBench)->Unit(benchmark::kMillisecond);

// The least any decoder must do: touch every byte once and find the end of
// the table.
void CopyAndScanBaseline(benchmark::State &state)
{
    const QByteArray &bytes = FileBytes();
    // Needs no initial value, since memcpy fills the whole buffer before the scan reads it. One
    // allocation serves all iterations, so its cost stays out of the timing.
    QByteArray copy(bytes.size(), Qt::Uninitialized);
    static const char zero[HighScoreEntrySize] = {};
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
        qsizetype end = 0;
        // The scan steps entry by entry and stops at the first one that is all zero, or when less
        // than a full entry is left, so memcmp never reads past the buffer.
        while (end + HighScoreEntrySize <= copy.size() &&
               std::memcmp(copy.constData() + end, zero, HighScoreEntrySize) != 0)
            end += HighScoreEntrySize;
        benchmark::DoNotOptimize(end);
        // Makes the compiler treat the copied bytes as observed, so it cannot leave out the
        // memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(CopyAndScanBaseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
