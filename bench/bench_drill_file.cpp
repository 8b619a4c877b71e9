// Writing and reading a drill file of nine fully used sequences: 50 lines of
// 34 points or free-hand strokes, 100 objects and 50 texts each.
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "full_sequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pf;
using pf::bench::FillFullSequence;

namespace {

struct Workspace {
    // The member dir is constructed before this body runs, so its path is ready. The home variable
    // is set ahead of CreateDrillStore so that the store lands in the temporary folder.
    Workspace() {
        qputenv("PUCKFORGE_HOME", dir.path().toUtf8());
        QDir().mkpath(dir.path() + "/DrillDB/PFDBEx");
        CreateDrillStore();
        for (int q = 1; q <= 9; ++q) FillFullSequence(30 + q, q);
    }
    QTemporaryDir dir;
};

Workspace& Shared() {
    static Workspace workspace;
    return workspace;
}

void BM_WriteDrill(benchmark::State& state) {
    Shared();
    int16_t first = 31, row = 0, exportNo = 1;
    for (auto _ : state) WriteDrill(first, row, exportNo, DrillTextForm::Drill);
    state.counters["file_bytes"] = double(QFileInfo(DrillFilePath(0, 1)).size());
    // This is the text of slot 31 alone, whereas file_bytes covers the container of all nine
    // sequences.
    state.counters["text_bytes"] = double(QFileInfo(SlotWorkingFile(31, "Dr")).size());
}
BENCHMARK(BM_WriteDrill)->Unit(benchmark::kMillisecond);

void BM_ReadDrill(benchmark::State& state) {
    Shared();
    int16_t first = 31, row = 0, exportNo = 1;
    // Written here as well, so that the benchmark also works when a filter runs it alone.
    WriteDrill(first, row, exportNo, DrillTextForm::Drill);
    int16_t target = 76;
    for (auto _ : state) ReadDrill(row, target, ReadProgress::Hidden, exportNo);
    // The read fills slots 76 to 84, so slot 84 must match slot 39, the ninth sequence written.
    if (gFieldStrs[84][kRowDescription][kFieldText] != gFieldStrs[39][kRowDescription][kFieldText])
        state.SkipWithError("the drill did not read back");
}
BENCHMARK(BM_ReadDrill)->Unit(benchmark::kMillisecond);

void BM_ComposeDrillText(benchmark::State& state) {
    Shared();
    // DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(ComposeDrillText(31, false, false));
}
BENCHMARK(BM_ComposeDrillText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
