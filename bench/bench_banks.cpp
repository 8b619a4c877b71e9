// A bank of 2,000 drills: reading its catalogues, filling the full drill list,
// and opening and saving a nine-sequence drill of it, each against a plain
// libzip extract and a plain libzip AES write of the same container; the
// opening's processor time is printed as a ratio to the extraction's.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "banks/full_drill_list.h"
#include "core/edit_state.h"
#include "drills/drill_save.h"
#include "model/bank_tables.h"
#include "model/container_password.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "full_sequence.h"
#include "scratch_program.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "widgets_main.h"
#include "cpu_clock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

using namespace pf;

namespace {

constexpr int kDrills = 2000;
// This number is both the drill's row in the index and the number in its file name, PFDR1000.tth.
constexpr int kNineSequenceRow = 1000;

// A full sequence of the nine-sequence drill, filed under its categories.
void FillFullSequence(int s, int q) {
    bench::FillFullSequence(s, q);
    gFieldInts[s][0][kHeaderContent] = int16_t(q);
    // The names must agree with row 1000 of the index, whose category numbers 7 and 3 point at
    // "Category 7" and "Sub 3"; the title is the same in both.
    gFieldStrs[s][kRowCategory1][kFieldText] = "Category 7";
    gFieldStrs[s][kRowCategory2][kFieldText] = "Sub 3";
    gFieldStrs[s][kRowTitle][kFieldText] = QString("Drill %1").arg(kNineSequenceRow);
}

// A library of one bank: 20 categories #1 of 10 categories #2, 2,000 drills,
// drill 1000 a nine-sequence drill with its file.
struct Library : bench::ScratchProgram {
    Library() : ScratchProgram("Bench") {
        gCat1Count = 20;
        for (int i = 1; i <= 20; ++i) {
            gCategories[i][0] = QString("Category %1").arg(i);
            for (int j = 1; j <= 10; ++j) gCategories[i][j] = QString("Sub %1").arg(j);
            // The end mark sits just past the last name: index 11 after ten names here, row 21
            // after twenty categories below.
            gCategories[i][11] = kCategoryEnd;
        }
        gCategories[21][0] = kCategoryEnd;
        CreateDrillIndex(kDrills);
        // Both category numbers stay inside their lists, since the remainders run from 0 to 19 and
        // from 0 to 9: drill 19 gets 20 and 10, drill 20 gets 1 and 1.
        for (int k = 1; k <= kDrills; ++k)
            gDrillIndex[k] = {"", NumberText(1 + k % 20), NumberText(1 + k % 10),
                              QString("Drill %1 of the season").arg(k), QString("PFDR%1.tth").arg(k), " 1", ""};
        // The loop gave row 1000 the categories 1 and 1 and a count of 1; it is replaced so that
        // the row describes the nine-sequence file written below.
        gDrillIndex[kNineSequenceRow] = {"", " 7", " 3", QString("Drill %1").arg(kNineSequenceRow),
                                         QString("PFDR%1.tth").arg(kNineSequenceRow), " 9", ""};
        gDrillCount = kDrills;
        gLastDrillNum = kDrills;
        gDrillIndexBank = 1;
        gCurrentBank = gMainBank = 1;
        gBanks[1][kBankDrillCount] = QString(" %1").arg(kDrills);
        // Categories, index and counts are all filled in before the saves, so that
        // BM_CatalogueRead finds 2,000 drills when it reads back.
        SaveDBInfo(1, 0, 0, gLastDrillNum);
        WriteDbAllInfo();
        // Sequence q goes into slot 30 + q, so the ninth is in slot 39, and WriteDrill is given
        // the first slot, 31. The other 1,999 drills are index rows without a file.
        for (int q = 1; q <= 9; ++q) FillFullSequence(30 + q, q);
        WriteDrill(31, kNineSequenceRow, 0, DrillTextForm::Drill);
        drillFile = DrillFilePath(kNineSequenceRow, 0);
    }
    static QString NumberText(int n) { return QString(" %1").arg(n); }
    QString drillFile;
};

// Built at the first call, which each benchmark makes before its timed loop. The program's globals
// are shared too, so a benchmark starts from what earlier ones left in them.
Library& Shared() {
    static Library library;
    return library;
}

void BM_CatalogueRead(benchmark::State& state) {
    Shared();
    for (auto _ : state) {
        GetDbAllInfo();
        GetDBDrillInfo(1, 0);
    }
    if (gDrillCount != kDrills) state.SkipWithError("the catalogue did not read back");
}
BENCHMARK(BM_CatalogueRead)->Unit(benchmark::kMillisecond);

void BM_FullListFill(benchmark::State& state) {
    Shared();
    GetDBDrillInfo(1, 0);
    // One list serves all iterations, so the time is that of RefreshList without the construction.
    OuvrirListAll list(nullptr, false);
    for (auto _ : state) list.RefreshList(0);
    if (list.ListAll->count() != kDrills) state.SkipWithError("the list is not full");
}
BENCHMARK(BM_FullListFill)->Unit(benchmark::kMillisecond);

// The processor time of one plain extraction, for the opening to be set beside.
double plainExtractCpuMs = 0;

// Baseline: the same container's entries decrypted and inflated into memory.
void BM_PlainLibzipExtract(benchmark::State& state) {
    Library& lib = Shared();
    const QByteArray path = QFile::encodeName(lib.drillFile);
    const QByteArray password = lib.password.toUtf8();
    int64_t bytes = 0;
    const double started = bench::ThreadCpuMs();
    for (auto _ : state) {
        int error = 0;
        zip_t* archive = zip_open(path.constData(), ZIP_RDONLY, &error);
        zip_set_default_password(archive, password.constData());
        // Reset for each extraction, so the counter gives the size of one container's contents and
        // not a sum over the iterations.
        bytes = 0;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
            char buffer[65536];
            // zip_fread returns 0 at the end of an entry and -1 on an error; either ends the loop.
            for (zip_int64_t got; (got = zip_fread(file, buffer, sizeof buffer)) > 0;) bytes += got;
            zip_fclose(file);
        }
        zip_discard(archive);
    }
    // The average over this call's iterations. Google Benchmark may call the function several
    // times while it settles the iteration count; each call overwrites the value, so the last one
    // stands.
    plainExtractCpuMs = (bench::ThreadCpuMs() - started) / double(state.iterations());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PlainLibzipExtract)->Unit(benchmark::kMillisecond);

// The drill opened onto slots 76 to 84, its processor time set beside the
// plain extraction's (`over_plain_extract_cpu`).
void BM_OpenNineSequenceDrill(benchmark::State& state) {
    Shared();
    GetDBDrillInfo(1, 0);
    // Nine sequences from slot 76 end at 76 + 8 = 84, clear of slots 31 to 39, which still hold
    // the originals.
    int16_t row = kNineSequenceRow, first = 76, exportNo = 0;
    const double started = bench::ThreadCpuMs();
    for (auto _ : state) ReadDrill(row, first, ReadProgress::Hidden, exportNo);
    const double perOpen = (bench::ThreadCpuMs() - started) / double(state.iterations());
    // Benchmarks run in the order of their registration, so the extraction comes first. If a
    // filter leaves it out, its time stays 0 and no ratio is reported.
    if (plainExtractCpuMs > 0) state.counters["over_plain_extract_cpu"] = perOpen / plainExtractCpuMs;
    // Slots 84 and 39 both hold the ninth sequence, so a match shows that the reading got as far
    // as the last one.
    if (gFieldStrs[84][kRowDescription][kFieldText] != gFieldStrs[39][kRowDescription][kFieldText])
        state.SkipWithError("the drill did not read back");
}
BENCHMARK(BM_OpenNineSequenceDrill)->Unit(benchmark::kMillisecond);

void BM_SaveNineSequenceDrill(benchmark::State& state) {
    Shared();
    GetDBDrillInfo(1, 0);
    gCurrentBank = 1;
    for (auto _ : state) {
        // A finished save leaves this flag at 0, as the check after the loop expects, so every
        // iteration has to mark the slot again.
        gSlotModified[31] = 1;
        SaveDrill(31);
    }
    if (gSlotModified[31] != 0 || gDrillCount != kDrills) state.SkipWithError("the drill was not saved in place");
}
BENCHMARK(BM_SaveNineSequenceDrill)->Unit(benchmark::kMillisecond);

// Baseline: the same entries written as an AES-128 container beside the file and renamed over it.
void BM_PlainLibzipAesWrite(benchmark::State& state) {
    Library& lib = Shared();
    // The entries are decrypted into memory before the timed loop, which then measures writing
    // alone. Names and entries are paired by index.
    std::vector<QByteArray> entries;
    QStringList names;
    {
        int error = 0;
        zip_t* archive = zip_open(QFile::encodeName(lib.drillFile).constData(), ZIP_RDONLY, &error);
        zip_set_default_password(archive, lib.password.toUtf8().constData());
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
            zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
            QByteArray data;
            char buffer[65536];
            for (zip_int64_t got; (got = zip_fread(file, buffer, sizeof buffer)) > 0;) data.append(buffer, got);
            zip_fclose(file);
            entries.push_back(data);
        }
        zip_discard(archive);
    }
    const QByteArray target = QFile::encodeName(lib.dir.path() + "/baseline.tth");
    const QByteArray temporary = target + ".new";
    const QByteArray password = lib.password.toUtf8();
    for (auto _ : state) {
        int error = 0;
        // ZIP_EXCL makes zip_open fail on an existing file, so a leftover has to go first.
        QFile::remove(QString::fromLocal8Bit(temporary));
        zip_t* out = zip_open(temporary.constData(), ZIP_CREATE | ZIP_EXCL, &error);
        for (size_t i = 0; i < entries.size(); ++i) {
            // The final 0 leaves ownership with the caller: libzip reads the buffer only during
            // zip_close, so entries must stay alive and unchanged until then.
            zip_source_t* source = zip_source_buffer(out, entries[i].constData(), zip_uint64_t(entries[i].size()), 0);
            const zip_int64_t index = zip_file_add(out, names[qsizetype(i)].toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
            zip_file_set_encryption(out, zip_uint64_t(index), ZIP_EM_AES_128, password.constData());
        }
        // Compression, encryption and writing happen here, so the rename has to wait for it.
        zip_close(out);
        std::rename(temporary.constData(), target.constData());
    }
}
BENCHMARK(BM_PlainLibzipAesWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return pf::bench::RunWithWidgets(argc, argv); }
