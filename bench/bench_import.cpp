// The import of a drill collection of 500 drills: the members extracted as the
// import extracts them, against a plain libzip extraction of the same members
// of the same archive in the same run; and the whole import into its bank.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/globals.h"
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

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <zip.h>

using namespace pf;

namespace {

constexpr int kDrills = 500;

struct Collection : bench::ScratchProgram {
    Collection() : ScratchProgram("Bench") {
        gCurrentBank = gMainBank = 1;
        gDBListReady = 1;
        bench::FillFullSequence(31, 1);
        gFieldInts[31][0][kHeaderSequences] = 1;
        gFieldStrs[31][kRowCategory1][kFieldText] = "Category";
        gFieldStrs[31][kRowCategory2][kFieldText] = "Sub";
        std::vector<ArchiveMember> members;
        QDir().mkpath(ExchangeFolder());
        for (int i = 1; i <= kDrills; ++i) {
            gFieldStrs[31][kRowTitle][kFieldText] = QString("Drill %1 of the collection").arg(i);
            if (!WriteDrill(31, 0, int16_t(i), DrillTextForm::Drill)) std::abort();
            const QString kept = dir.path() + QString("/Dr%1.tth").arg(i);
            QFile::copy(ExchangeDrillFile(i), kept);
            members.push_back({QString("Dr%1.tth").arg(i), kept});
        }
        ExchangeHeader header;
        header.content = kExchangeCollection;
        header.numOf = kDrills - 10;
        header.numSpcl = 10;
        header.practName = "Bench";
        header.collectNumber = 3;
        header.when = QDateTime::currentDateTime();
        path = dir.path() + "/COLLECTION.PFE";
        if (!WriteContainerFile(path, ComposeExchangeHeader(header), members).isEmpty()) std::abort();
    }
    QString path;
};

Collection& Shared() {
    static Collection collection;
    return collection;
}

// The members as the collection import takes them out of the archive.
void BM_ImportExtractMembers(benchmark::State& state) {
    Collection& c = Shared();
    for (auto _ : state) {
        ImportArchive archive;
        if (!archive.Open(c.path) || ExtractExchangeDrills(archive, kDrills) != ImportFault::None)
            state.SkipWithError("not extracted");
    }
}
BENCHMARK(BM_ImportExtractMembers)->Unit(benchmark::kMillisecond)->MinTime(3);

// Baseline: the same 500 members decrypted and written into a folder with libzip.
void BM_PlainLibzipExtractMembers(benchmark::State& state) {
    Collection& c = Shared();
    const QByteArray path = QFile::encodeName(c.path);
    const QByteArray password = c.password.toUtf8();
    const QString folder = c.dir.path() + "/plain";
    QDir().mkpath(folder);
    for (auto _ : state) {
        int error = 0;
        zip_t* archive = zip_open(path.constData(), ZIP_RDONLY, &error);
        zip_set_default_password(archive, password.constData());
        for (zip_int64_t i = 1; i <= kDrills; ++i)
            bench::PlainExtractEntry(archive, i, folder + "/" + QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0)));
        zip_discard(archive);
    }
}
BENCHMARK(BM_PlainLibzipExtractMembers)->Unit(benchmark::kMillisecond)->MinTime(3);

// The whole import: the bank made, 500 drills saved into it, the page left at once.
void BM_CollectionImport(benchmark::State& state) {
    Collection& c = Shared();
    QTimer back;
    QObject::connect(&back, &QTimer::timeout, [] {
        if (gCollectInfoShown != 0) gImportAction = kImportConflictLine;
    });
    back.start(0);
    // Without a window the information page cannot lay its sheet out; the
    // report of that is counted, not shown.
    int reports = 0;
    SetErrorReportHandler([&reports](const ErrorInfo&) {
        ++reports;
        return ErrorChoice::Continue;
    });
    for (auto _ : state) {
        bool installed = false;
        for (int b = 1; b <= gDBCount; ++b) installed = installed || BankName(b) == "*Bench*";
        for (int k = 0; k < (installed ? 3 : 2); ++k) ScriptAnswer(int(vbOK));
        gEditState = c_ModeIdle;
        // As the import command runs it: a run-time error ends the step, reported.
        GuardedStep([&] { ImpDrillCollection(c.path); });
    }
    state.counters["reports"] = reports;
    SetErrorReportHandler(nullptr);
}
BENCHMARK(BM_CollectionImport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return pf::bench::RunWithWidgets(argc, argv); }
