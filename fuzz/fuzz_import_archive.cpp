// Exchange files as the import browser describes them and the drill and
// collection imports unpack them: the fuzzed bytes are the whole file, listed
// under the three names the browser looks for. Whatever the file holds,
// nothing may be written outside the exchange and unzip folders.
#include "harness_support.h"

#include "core/run_time_error.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_header.h"
#include "exchange/import_archive.h"
#include "exchange/import_list.h"
#include "platform/folders.h"

#include <QDir>
#include <QDirIterator>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

int FilesUnder(const QString& folder) {
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    static const QString folder = fuzz::FreshFolder("import-archive");
    const QByteArray bytes = fuzz::Bytes(data, size);
    for (const char* name : {"/echange.pfe", "/echange.zip", "/autre.vld"}) fuzz::WriteFile(folder + name, bytes);
    const int programFiles = FilesUnder(ProgramFolder()) - FilesUnder(folder);
    const auto rows = DescribeImportFolder(folder);
    ImportListRows(rows, kSortDrills);
    ImportArchive archive;
    if (archive.Open(folder + "/echange.pfe")) {
        int16_t content = 0, count = 0;
        float version = 0;
        QString name, date;
        try {
            GetImportFileInfo(archive.Header(), content, version, count, name, date);
            ExtractExchangeDrills(archive, count);
        } catch (const RunTimeError&) {
            // A count beyond 16 bits: refused.
        }
    }
    if (FilesUnder(ProgramFolder()) - FilesUnder(folder) != programFiles || FilesUnder(folder) != 3) {
        std::fprintf(stderr, "an import wrote outside its folders\n");
        std::abort();
    }
    return 0;
}
