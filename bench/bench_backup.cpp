// A backup of a library of 2,000 drills and its restore, each against a
// plain libzip AES write of the same files and a plain libzip extraction of
// the same archive into a folder; the restore's processor time is printed
// as a ratio to the extraction's.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "core/edit_state.h"
#include "exchange/backup_archive.h"
#include "full_sequence.h"
#include "scratch_program.h"
#include "model/bank_tables.h"
#include "model/container_password.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "widgets_main.h"
#include "brief_run.h"
#include "cpu_clock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdio>

using namespace pf;

namespace {

constexpr int kDrills = 2000;

// One bank of 2,000 one-sequence drills, each its own drill file.
struct Library : bench::ScratchProgram {
    Library() : ScratchProgram("Bench") {
        gCat1Count = 1;
        gCategories[1][0] = "Category";
        gCategories[1][1] = "Sub";
        gCategories[1][2] = kCategoryEnd;
        gCategories[2][0] = kCategoryEnd;
        CreateDrillIndex(kDrills);
        for (int k = 1; k <= kDrills; ++k)
            gDrillIndex[k] = {"", " 1", " 1", QString("Drill %1 of the season").arg(k), QString("PFDR%1.tth").arg(k), " 1", ""};
        gDrillCount = kDrills;
        gLastDrillNum = kDrills;
        gDrillIndexBank = 1;
        gCurrentBank = gMainBank = 1;
        gBanks[1][kBankDrillCount] = QString(" %1").arg(kDrills);
        SaveDBInfo(1, 0, 0, gLastDrillNum);
        WriteDbAllInfo();
        GetDbAllInfo();
        bench::FillFullSequence(31, 1);
        gFieldInts[31][0][kHeaderSequences] = 1;
        WriteDrill(31, 1, 0, DrillTextForm::Drill);
        const QString folder = BankFolderPath(1);
        for (int k = 2; k <= kDrills; ++k) QFile::copy(folder + "/PFDR1.tth", folder + QString("/PFDR%1.tth").arg(k));
        backup = dir.path() + "/BENCH.PFA";
        if (!CollectLibrary(LiveLibrary(), true, false, false, content).isEmpty()) std::abort();
    }
    QString backup;
    LibraryContent content;
};

Library& Shared() {
    static Library library;
    return library;
}

void BM_Backup(benchmark::State& state) {
    Library& lib = Shared();
    for (auto _ : state)
        if (!WriteBackupFile(lib.backup, BackupChoice::DrillsOnly).isEmpty()) state.SkipWithError("no backup");
    state.counters["entries"] = double(lib.content.drillMembers.size() + 1);
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(3));

// Baseline: the same files read from disk and written as an AES-128 archive
// beside its target, then renamed over it.
void BM_PlainLibzipAesWrite(benchmark::State& state) {
    Library& lib = Shared();
    const QByteArray target = QFile::encodeName(lib.dir.path() + "/baseline.zip");
    const QByteArray temporary = target + ".new";
    const QByteArray password = lib.password.toUtf8();
    for (auto _ : state) {
        QFile::remove(QString::fromLocal8Bit(temporary));
        int error = 0;
        zip_t* out = zip_open(temporary.constData(), ZIP_CREATE | ZIP_EXCL, &error);
        std::vector<QByteArray> data;
        data.reserve(lib.content.drillMembers.size());
        for (const ArchiveMember& member : lib.content.drillMembers) {
            QFile file(member.path);
            file.open(QIODevice::ReadOnly);
            data.push_back(file.readAll());
            zip_source_t* source = zip_source_buffer(out, data.back().constData(), zip_uint64_t(data.back().size()), 0);
            const zip_int64_t index = zip_file_add(out, member.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
            zip_file_set_encryption(out, zip_uint64_t(index), ZIP_EM_AES_128, password.constData());
        }
        zip_close(out);
        std::rename(temporary.constData(), target.constData());
    }
}
BENCHMARK(BM_PlainLibzipAesWrite)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(3));

// The processor time of one run of the plain extraction, for the restore to
// be set beside.
double plainExtractCpuMs = 0;

// Baseline: every entry of the same archive decrypted and written into a
// folder at its relative path.
void BM_PlainLibzipExtract(benchmark::State& state) {
    Library& lib = Shared();
    WriteBackupFile(lib.backup, BackupChoice::DrillsOnly);
    const QByteArray path = QFile::encodeName(lib.backup);
    const QByteArray password = lib.password.toUtf8();
    const QString folder = lib.dir.path() + "/extracted";
    const double started = bench::ThreadCpuMs();
    for (auto _ : state) {
        int error = 0;
        zip_t* archive = zip_open(path.constData(), ZIP_RDONLY, &error);
        zip_set_default_password(archive, password.constData());
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            const QString target = folder + "/" + QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
            QDir().mkpath(QFileInfo(target).absolutePath());
            bench::PlainExtractEntry(archive, i, target);
        }
        zip_discard(archive);
    }
    plainExtractCpuMs = (bench::ThreadCpuMs() - started) / double(state.iterations());
}
BENCHMARK(BM_PlainLibzipExtract)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(3));

// The restore of the same archive over the library, its processor time set
// beside the plain extraction's (`over_plain_extract_cpu`).
void BM_Restore(benchmark::State& state) {
    Library& lib = Shared();
    if (!WriteBackupFile(lib.backup, BackupChoice::DrillsOnly).isEmpty()) state.SkipWithError("no backup");
    const double started = bench::ThreadCpuMs();
    for (auto _ : state)
        if (!RestoreBackupArchive(lib.backup).changed) state.SkipWithError("the backup was not restored");
    const double perRestore = (bench::ThreadCpuMs() - started) / double(state.iterations());
    if (plainExtractCpuMs > 0) state.counters["over_plain_extract_cpu"] = perRestore / plainExtractCpuMs;
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(3));

}  // namespace

int main(int argc, char** argv) { return pf::bench::RunWithWidgets(argc, argv); }
