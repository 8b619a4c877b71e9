// Writing and reading a drill file of nine fully used sequences: 50 lines of
// 34 points or free-hand strokes, 100 objects and 50 texts each.
#include "model/drill_store.h"
#include "model/drill_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pf;

namespace {

void FillFullSequence(int s, int q) {
    for (int item = 1; item <= kRinkInfoItems; ++item) gRinkInfo[s][item] = QString::number(item * 7);
    gRinkInfo[s][kInfoTemplateHeight] = "970";
    gRinkInfo[s][kInfoLogoState] = "0";
    gFieldInts[s][0][kHeaderSequences] = 9;
    for (int row = 1; row <= kFieldRows; ++row) {
        for (int col = 0; col < kFieldIntCols; ++col) gFieldInts[s][row][col] = int16_t(row * col);
        for (int item = 0; item < kFieldStrItems; ++item) gFieldStrs[s][row][item] = QString("Field %1.%2").arg(row).arg(item);
    }
    QString description = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";
    for (int i = 0; i < 40; ++i) description += QString("\\par Step %1 of the drill, skate hard then pass.\r\n").arg(i);
    gFieldStrs[s][kRowDescription][kFieldText] = description + "}";
    for (int k = 1; k <= kMaxLines; ++k) {
        auto& line = gLines[s][k];
        const bool freeHand = k % 5 == 0;
        line[kLineType] = int16_t(freeHand ? 51 : 1 + k % 10);
        line[kLineEndType] = int16_t(k % 7);
        line[kLineWidth] = 2;
        if (freeHand) {
            line[kLineFirstPoint] = kEndMark;
            QString points;
            for (int p = 0; p < 200; ++p) points += QString::number(100 + p) + ",";
            gFreeLinePoints[s][k] = points;
        } else {
            for (int col = kLineFirstPoint; col < kLineLastWritten; ++col) line[col] = int16_t(col * 3 + q);
            line[kLineLastWritten] = kEndMark;
        }
    }
    for (int k = 1; k <= kMaxObjects; ++k) {
        for (int col = 1; col < kObjectCols; ++col) gObjects[s][k][col] = int16_t(k + col);
        gObjects[s][k][kObjType] = int16_t(k == 50 ? kObjText : kObjCircle);
        gObjects[s][k][kObjTextNo] = 3;
    }
    for (int t = 1; t <= kMaxObjectTexts; ++t) {
        gObjectTexts[s][t][0] = "Arial";
        gObjectTexts[s][t][1] = QString("Text %1").arg(t);
    }
}

struct Workspace {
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
    int16_t first = 31, row = 0, exportNo = 1, templ = 0;
    for (auto _ : state) WriteDrill(first, row, exportNo, templ);
    state.counters["file_bytes"] = double(QFileInfo(DrillFilePath(0, 1)).size());
    state.counters["text_bytes"] = double(QFileInfo(SlotWorkingFile(31, "Dr")).size());
}
BENCHMARK(BM_WriteDrill)->Unit(benchmark::kMillisecond);

void BM_ReadDrill(benchmark::State& state) {
    Shared();
    int16_t first = 31, row = 0, exportNo = 1, templ = 0;
    WriteDrill(first, row, exportNo, templ);
    int16_t target = 76, progress = 0;
    for (auto _ : state) ReadDrill(row, target, progress, exportNo);
    if (gFieldStrs[84][kRowDescription][kFieldText] != gFieldStrs[39][kRowDescription][kFieldText])
        state.SkipWithError("the drill did not read back");
}
BENCHMARK(BM_ReadDrill)->Unit(benchmark::kMillisecond);

void BM_ComposeDrillText(benchmark::State& state) {
    Shared();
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
