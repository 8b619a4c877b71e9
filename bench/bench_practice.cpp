// Saving and loading a practice plan of thirty sections, each a full drill
// sequence (50 lines, 100 objects, 50 texts), through the import stash, and
// composing and reading its practice text alone.
#include "core/main_window_state.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "platform/folders.h"
#include "practice/practice_header_box.h"
#include "practice/practice_save_load.h"
#include "practice/practice_table_block.h"
#include "practice/practice_text.h"
#include "widgets_main.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pf;

namespace {

// Fills section s of the global tables with values worked out from their indexes, so every run
// saves the same practice. Rows, lines, objects and texts count from 1. General fills come first
// and the special cells are written over them, so the order within a block matters.
void FillSection(int s) {
    for (int item = 1; item <= kRinkInfoItems; ++item) gRinkInfo[s][item] = QString::number(item * 7);
    gRinkInfo[s][kInfoLogoState] = "0";
    // An older record's scale, which the readers hold to 0..8.
    gRinkInfo[s][kInfoOptions] = "1";
    // Row 0 holds the header's numbers; the row loop below starts at 1 and leaves them alone.
    gFieldInts[s][0][kHeaderContent] = 1;
    gFieldInts[s][0][kHeaderSequences] = 1;
    gFieldInts[s][0][kHeaderSize] = 1;
    for (int row = 1; row <= kFieldRows; ++row) {
        for (int col = 0; col < kFieldIntCols; ++col) gFieldInts[s][row][col] = int16_t(row * col);
        for (int item = 0; item < kFieldStrItems; ++item) gFieldStrs[s][row][item] = QString("Field %1.%2").arg(row).arg(item);
    }
    for (int k = 1; k <= kMaxLines; ++k) {
        auto& line = gLines[s][k];
        // Types run from 1 to 10: k = 9 gives 10 and k = 10 starts again at 1.
        line[kLineType] = int16_t(1 + k % 10);
        line[kLineWidth] = 2;
        for (int col = kLineFirstPoint; col < kLineLastWritten; ++col) line[col] = int16_t(col * 3 + s);
        // The point loop stops one column short, which leaves this one for the end mark.
        line[kLineLastWritten] = kEndMark;
    }
    for (int k = 1; k <= kMaxObjects; ++k) {
        for (int col = 1; col < kObjectCols; ++col) gObjects[s][k][col] = int16_t(k + col);
        // Has to follow the column loop, which would otherwise put k + kObjType here.
        gObjects[s][k][kObjType] = kObjCircle;
    }
    for (int t = 1; t <= kMaxObjectTexts; ++t) {
        gObjectTexts[s][t][0] = "Arial";
        // BM_LoadPractice compares the last of these texts with "Text 50", so the two must change
        // together.
        gObjectTexts[s][t][1] = QString("Text %1").arg(t);
    }
}

// The scratch home of all four benchmarks. The member dir is constructed before the constructor's
// body runs, so its path can be used there, and the folder is removed when the workspace is
// destroyed at the end of the program.
struct Workspace {
    Workspace() {
        // Comes before the folder and store calls, so that they work in the scratch folder.
        qputenv("PUCKFORGE_HOME", dir.path().toUtf8());
        InstallProgramFolder();
        QDir().mkpath(dir.path() + "/DrillDB");
        QDir().mkpath(dir.path() + "/Temp");
        CreateDrillStore();
        CreateHeaderTables();
        SetPracticeWaits(false);
        for (int s = 1; s <= kMaxSections; ++s) FillSection(s);
        gSavedPracticeName = "Bench";
    }
    QTemporaryDir dir;
};

Workspace& Shared() {
    // Built by whichever benchmark runs first, so a filtered run works too. Each benchmark calls
    // this ahead of its loop, which keeps the setup out of the times.
    static Workspace workspace;
    return workspace;
}

void BM_ComposePracticeText(benchmark::State& state) {
    Shared();
    // Read once outside the loop: only the composing, with its date, is timed.
    const PracticeTableBlock table = TableBlockOfPractice();
    for (auto _ : state) benchmark::DoNotOptimize(ComposePracticeText(table, QDateTime::currentDateTime()));
}
BENCHMARK(BM_ComposePracticeText)->Unit(benchmark::kMillisecond);

void BM_ParsePracticeText(benchmark::State& state) {
    Shared();
    const QString text = ComposePracticeText(TableBlockOfPractice(), QDateTime::currentDateTime());
    // Converted first, because QString's own size counts UTF-16 units, not bytes.
    state.counters["text_bytes"] = double(text.toUtf8().size());
    for (auto _ : state) benchmark::DoNotOptimize(ParsePracticeText(text, true));
}
BENCHMARK(BM_ParsePracticeText)->Unit(benchmark::kMillisecond);

void BM_SavePractice(benchmark::State& state) {
    Shared();
    for (auto _ : state) PractStashPractice();
    // Each iteration saves the stash again; the size is read after the loop, from the last save.
    state.counters["file_bytes"] = double(QFileInfo(ProgramFolder() + "/" + kImportStashFile).size());
}
BENCHMARK(BM_SavePractice)->Unit(benchmark::kMillisecond);

void BM_LoadPractice(benchmark::State& state) {
    Shared();
    // Saves its own stash, so that this benchmark does not depend on BM_SavePractice having run.
    PractStashPractice();
    int16_t conversion = 0;
    // Cleared, so that only a load that reads the practice back passes.
    gObjectTexts[30][50][1].clear();
    for (auto _ : state) PractLoadPract(0, conversion, QString(), {.stash = true});
    // Text 50 of section 30 is the last text FillSection writes, so finding it again shows that
    // the load got that far. A failure is reported as an error in place of a time. The check
    // stands after the loop and costs the measurement nothing.
    if (gObjectTexts[30][50][1] != "Text 50") state.SkipWithError("the practice did not read back");
}
BENCHMARK(BM_LoadPractice)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return pf::bench::RunWithWidgets(argc, argv); }
