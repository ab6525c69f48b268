// The window's load and save against the core's own, start-up against a bare
// Qt window, and the memory a large table takes. Runs offscreen.
#include "DialogProvider.h"
#include "HighScoresUnit.h"
#include "ProgramVersion.h"
#include "RealisticScoreRows.h"
#include "ScoreFileCodec.h"
#include "ScoreFileStore.h"
#include "ScoresTableModel.h"
#include "aboutunit.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

constexpr quint16 WesternCodePage = 850;

// Answers every dialog with "cancel" and every error box with OK.
class TSilentDialogs : public TDialogProvider
{
public:
    TOpenDialogResult GetOpenFileName(QWidget *, const QString &, bool) override { return {}; }
    std::optional<QString> GetSaveFileName(QWidget *) override { return std::nullopt; }
    std::optional<QString> GetExistingDirectory(QWidget *) override { return std::nullopt; }
    bool Confirm(QWidget *, const QString &) override { return false; }
    TErrorBoxChoice ShowErrorBox(QWidget *, const QString &) override
    {
        return TErrorBoxChoice::Ok;
    }
};

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// A score file of count entries with names as players type them.
QString ScoreFile(int count)
{
    const QString path = Folder().filePath(QStringLiteral("scr_%1.dat").arg(count));
    if (QFile::exists(path))
        return path;
    const QList<TScoreRow> rows = RealisticScoreRows(count);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(EncodeScoreFile(rows, 0));
    return path;
}

std::unique_ptr<THighScoresForm> ShownWindow()
{
    auto form = std::make_unique<THighScoresForm>();
    form->SetDialogProvider(std::make_unique<TSilentDialogs>());
    form->Arguments = {};
    form->SettingsPath = [] { return Folder().filePath(QStringLiteral("VIDeruru.ini")); };
    form->show();
    QCoreApplication::processEvents();
    return form;
}

void BM_CoreReadScoreFile(benchmark::State &state)
{
    const QString path = ScoreFile(int(state.range(0)));
    for (auto _ : state) {
        TLoadedScoreFile loaded = ReadScoreFile(path);
        benchmark::DoNotOptimize(loaded.Rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CoreReadScoreFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Load into the shown window, until the table is painted.
void BM_WindowLoadFile(benchmark::State &state)
{
    const QString path = ScoreFile(int(state.range(0)));
    auto form = ShownWindow();
    for (auto _ : state) {
        benchmark::DoNotOptimize(form->LoadFile(path, true));
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WindowLoadFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CoreWriteScoreCells(benchmark::State &state)
{
    auto form = ShownWindow();
    form->LoadFile(ScoreFile(int(state.range(0))), true);
    const QList<TScoreCells> cells = form->ScoresModel().ScoreCells();
    const QString target = Folder().filePath(QStringLiteral("core_out.dat"));
    for (auto _ : state)
        WriteScoreCells(target, cells, WesternCodePage);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CoreWriteScoreCells)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WindowSaveScores(benchmark::State &state)
{
    auto form = ShownWindow();
    form->LoadFile(ScoreFile(int(state.range(0))), true);
    const QString target = Folder().filePath(QStringLiteral("window_out.dat"));
    for (auto _ : state)
        form->SaveScores(target);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WindowSaveScores)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// From process start to the shown window: this program started again in
// one of its "show and exit" modes (see main).
void ProcessStartToShownWindow(benchmark::State &state, const char *mode)
{
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--show-and-exit=") + QLatin1String(mode)});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            state.SkipWithError("the child process failed");
    }
}
void BM_ProcessStartBareQtWindow(benchmark::State &state)
{
    ProcessStartToShownWindow(state, "bare");
}
BENCHMARK(BM_ProcessStartBareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ProcessStartQtWindowWithText(benchmark::State &state)
{
    ProcessStartToShownWindow(state, "label");
}
BENCHMARK(BM_ProcessStartQtWindowWithText)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ProcessStartMainWindow(benchmark::State &state)
{
    ProcessStartToShownWindow(state, "main");
}
BENCHMARK(BM_ProcessStartMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareQtWindowShown(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(640, 480);
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareQtWindowShown)->Unit(benchmark::kMillisecond);

void BM_MainWindowShown(benchmark::State &state)
{
    for (auto _ : state) {
        auto form = ShownWindow();
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

// Heap in use, from the allocator's own accounting.
double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

double ResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) * 1024.0;
    }
    return 0;
}

// The table of 100,000 entries over the empty window, as a multiple of the
// file's size.
void BM_LoadedTableMemory(benchmark::State &state)
{
    const QString path = ScoreFile(100000);
    const double fileSize = double(QFile(path).size());
    for (auto _ : state) {
        auto form = ShownWindow();
        const double heapBefore = HeapInUse();
        const double rssBefore = ResidentBytes();
        form->LoadFile(path, true);
        QCoreApplication::processEvents();
        state.counters["heap_MB"] = (HeapInUse() - heapBefore) / 1e6;
        state.counters["rss_MB"] = (ResidentBytes() - rssBefore) / 1e6;
        state.counters["heap_x_file"] = (HeapInUse() - heapBefore) / fileSize;
        state.counters["rss_x_file"] = (ResidentBytes() - rssBefore) / fileSize;
    }
}
BENCHMARK(BM_LoadedTableMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A child started by the process-start benchmarks: show one window and
    // end as soon as it is on screen. Every mode ends the same abrupt way,
    // so tearing the windows down is not counted.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--show-and-exit=bare")) {
        QMainWindow window;
        window.resize(640, 480);
        window.show();
        QCoreApplication::processEvents();
        std::_Exit(0);
    }
    if (mode == QLatin1String("--show-and-exit=label")) {
        // The least window that shows any text, which needs the fonts.
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("Score")));
        window.resize(640, 480);
        window.show();
        QCoreApplication::processEvents();
        std::_Exit(0);
    }
    if (mode == QLatin1String("--show-and-exit=main")) {
        // What the program does at start (app/main.cpp), up to the window
        // on screen with the start-up sequence run.
        QApplication::setApplicationName(QStringLiteral(MH_APP_TITLE));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mhscores.png")));
        auto form = std::make_unique<THighScoresForm>();
        form->SetDialogProvider(std::make_unique<TSilentDialogs>());
        form->Arguments = {};
        form->SetAboutForm(new TAboutForm(form.get()));
        form->show();
        QCoreApplication::processEvents();
        std::_Exit(0);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
