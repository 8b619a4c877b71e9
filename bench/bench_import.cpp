// The import of a drill collection: the members of 500 drills extracted as the
// import extracts them, against a plain libzip extraction of the same members
// of the same archive in the same run; the whole import into its bank of 100,
// 500 and 2,000 drills, the 500 against the same drill files and their
// catalogue written with libzip and Qt alone.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/main_window_state.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_header.h"
#include "exchange/import_archive.h"
#include "exchange/import_files.h"
#include "exchange/import_review.h"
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

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <zip.h>

using namespace pf;

namespace {

// The collections of the benchmarks: 100, 500 and 2,000 drills, the last ten
// of each its special sections. 500 is the one set beside the plain writes.
constexpr int kMostDrills = 2000;
constexpr int kCompared = 500;
constexpr int kSpecials = 10;

// The drills are written as far as the largest collection asked for needs.
struct Collections : bench::ScratchProgram {
    Collections() : ScratchProgram("Bench") {
        gCurrentBank = gMainBank = 1;
        gDBListReady = true;
        QDir().mkpath(ExchangeFolder());
    }
    // The collection of n drills, written at the first call.
    QString PathOf(int n) {
        const QString path = dir.path() + QString("/COLLECTION%1.PFE").arg(n);
        if (QFile::exists(path)) return path;
        bench::FillFullSequence(31, 1);
        gFieldInts[31][0][kHeaderSequences] = 1;
        gFieldStrs[31][kRowCategory1][kFieldText] = "Category";
        gFieldStrs[31][kRowCategory2][kFieldText] = "Sub";
        for (int i = int(members.size()) + 1; i <= n; ++i) {
            gFieldStrs[31][kRowTitle][kFieldText] = QString("Drill %1 of the collection").arg(i);
            if (!WriteDrill(31, 0, int16_t(i), DrillTextForm::Drill)) std::abort();
            members.push_back({QString("Dr%1.tth").arg(i), MemberPath(i)});
            QFile::copy(ExchangeDrillFile(i), members.back().path);
        }
        ExchangeHeader header;
        header.content = kExchangeCollection;
        header.numOf = int16_t(n - kSpecials);
        header.numSpcl = kSpecials;
        header.practName = QString("Bench%1").arg(n);
        header.collectNumber = 3;
        header.when = QDateTime::currentDateTime();
        const std::vector<ArchiveMember> first(members.begin(), members.begin() + n);
        if (!WriteContainerFile(path, ComposeExchangeHeader(header), first).isEmpty()) std::abort();
        return path;
    }
    QString MemberPath(int i) const { return dir.path() + QString("/Dr%1.tth").arg(i); }
    std::vector<ArchiveMember> members;
};

Collections& Shared() {
    static Collections collections;
    return collections;
}

// Entries 0 and 1 of a drill file: its header and its drill text.
struct DrillEntries {
    QByteArray header, text;
};

DrillEntries ReadDrillEntries(const QString& path, const QByteArray& password) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    zip_set_default_password(archive, password.constData());
    QByteArray entries[2];
    for (zip_uint64_t i = 0; i < 2; ++i) {
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        char buffer[65536];
        for (zip_int64_t got; (got = zip_fread(file, buffer, sizeof buffer)) > 0;) entries[i].append(buffer, got);
        zip_fclose(file);
    }
    zip_discard(archive);
    return {entries[0], entries[1]};
}

// The members as the collection import takes them out of the archive.
void BM_ImportExtractMembers(benchmark::State& state) {
    const QString path = Shared().PathOf(kCompared);
    for (auto _ : state) {
        ImportArchive archive;
        if (!archive.Open(path) || ExtractExchangeDrills(archive, kCompared) != ImportFault::None)
            state.SkipWithError("not extracted");
    }
}
BENCHMARK(BM_ImportExtractMembers)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(3));

// Baseline: the same 500 members decrypted and written into a folder with libzip.
void BM_PlainLibzipExtractMembers(benchmark::State& state) {
    Collections& c = Shared();
    const QByteArray path = QFile::encodeName(c.PathOf(kCompared));
    const QByteArray password = c.password.toUtf8();
    const QString folder = c.dir.path() + "/plain";
    QDir().mkpath(folder);
    for (auto _ : state) {
        int error = 0;
        zip_t* archive = zip_open(path.constData(), ZIP_RDONLY, &error);
        zip_set_default_password(archive, password.constData());
        for (zip_int64_t i = 1; i <= kCompared; ++i)
            bench::PlainExtractEntry(archive, i, folder + "/" + QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0)));
        zip_discard(archive);
    }
}
BENCHMARK(BM_PlainLibzipExtractMembers)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(3));

// The plain writes' time of one run, for the import to be set beside.
double plainWriteMs = 0;

// Baseline: what a bank of the 500 drills holds, written with the libraries
// alone: each drill file (its header and its drill text, AES-128) written
// beside its place and renamed there, then one catalogue of the bank's size,
// saved through QSaveFile.
void BM_PlainLibzipWriteDrills(benchmark::State& state) {
    Collections& c = Shared();
    const QByteArray password = c.password.toUtf8();
    c.PathOf(kCompared);
    std::vector<DrillEntries> drills;
    for (int i = 1; i <= kCompared; ++i)
        drills.push_back(ReadDrillEntries(c.MemberPath(i), password));
    const QString folder = c.dir.path() + "/plainbank";
    QDir().mkpath(folder);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 1; i <= kCompared; ++i) {
            const QByteArray target = QFile::encodeName(folder + QString("/PFDR%1.tth").arg(i));
            const QByteArray temporary = target + ".new";
            int error = 0;
            zip_t* out = zip_open(temporary.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
            const DrillEntries& d = drills[size_t(i - 1)];
            const std::pair<const char*, const QByteArray*> entries[] = {{"data", &d.header}, {"Ar31Dr.tth", &d.text}};
            for (const auto& [name, data] : entries) {
                zip_source_t* source = zip_source_buffer(out, data->constData(), zip_uint64_t(data->size()), 0);
                const zip_int64_t index = zip_file_add(out, name, source, ZIP_FL_ENC_UTF_8);
                zip_file_set_encryption(out, zip_uint64_t(index), ZIP_EM_AES_128, password.constData());
            }
            zip_close(out);
            std::rename(temporary.constData(), target.constData());
        }
        QByteArray catalogue(kCatalogueRecordBytes * (kCompared + 1), ' ');
        for (int i = 1; i <= kCompared; ++i)
            catalogue.replace(i * kCatalogueRecordBytes, kCatalogueRecordBytes,
                              ComposeRecord({" 1", " 1", QString("Drill %1 of the collection").arg(i),
                                             QString("PFDR%1.tth").arg(i), " 1", "-", "-"}));
        QSaveFile file(folder + "/PFDBInfo.tth");
        file.open(QIODevice::WriteOnly);
        file.write(catalogue);
        if (!file.commit()) state.SkipWithError("the catalogue was not written");
        total += timer.nsecsElapsed() / 1e6;
    }
    plainWriteMs = total / double(state.iterations());
}
BENCHMARK(BM_PlainLibzipWriteDrills)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(5));

// The whole import: the bank made, its drills saved into it, the page left at
// once; the time a drill, and for 500 drills the import against the plain writes.
void BM_CollectionImport(benchmark::State& state) {
    const int n = int(state.range(0));
    Collections& c = Shared();
    QTimer back;
    QObject::connect(&back, &QTimer::timeout, [] {
        if (gCollectInfoShown) gImportAction = kImportConflictLine;
    });
    back.start(0);
    // Without a window the information page cannot lay its sheet out; the
    // report of that is counted, not shown.
    int reports = 0;
    SetErrorReportHandler([&reports](const ErrorInfo&) {
        ++reports;
        return ErrorChoice::Continue;
    });
    const QString bankName = QString("*Bench%1*").arg(n);
    const QString path = c.PathOf(n);  // the collection written before the first import
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bool installed = false;
        for (int b = 1; b <= gDBCount; ++b) installed = installed || BankName(b) == bankName;
        for (int k = 0; k < (installed ? 3 : 2); ++k) ScriptAnswer(int(vbOK));
        gEditState = c_ModeIdle;
        // As the import command runs it: a run-time error ends the step, reported.
        GuardedStep([&] { ImpDrillCollection(path); });
        total += timer.nsecsElapsed() / 1e6;
    }
    int16_t bank = 0;
    for (int b = 1; b <= gDBCount; ++b)
        if (BankName(b) == bankName) bank = int16_t(b);
    GetDBDrillInfo(bank, 0);
    if (bank == 0 || gDrillCount != n - kSpecials) state.SkipWithError("the bank does not hold the collection");
    const double perImport = total / double(state.iterations());
    state.counters["reports"] = reports;
    state.counters["ms_per_drill"] = perImport / n;
    if (n == kCompared && plainWriteMs > 0) state.counters["over_plain_write"] = perImport / plainWriteMs;
    SetErrorReportHandler(nullptr);
}
BENCHMARK(BM_CollectionImport)->ArgName("drills")->Arg(100)->Arg(kCompared)->Arg(kMostDrills)
    ->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3));

}  // namespace

int main(int argc, char** argv) { return pf::bench::RunWithWidgets(argc, argv); }
