// The all-banks catalogue PFDBAll.tth as start-up reads it, with its last good
// copy beside it for the fallback. A catalogue the reader accepts, written
// again from the tables, must be accepted again and give the same tables.
#include "harness_support.h"

#include "banks/all_banks_catalogue.h"
#include "banks/catalogue_io.h"
#include "model/bank_tables.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {
QByteArray goodCatalogue;

// A damaged catalogue is kept beside under the first free name of its date;
// with the clock fixed, the copies of earlier inputs would make every later
// input try one more name. Each input starts with none.
void RemoveKeptCopies() {
    QDir folder = QFileInfo(AllBanksCataloguePath()).dir();
    for (const QString& name : folder.entryList({"PFDBAll-*.damaged"}, QDir::Files)) folder.remove(name);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    SetCatalogueClock([] { return QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0)); });
    CreateBankTables();
    GetDbAllInfo();  // a new library with its one empty bank
    goodCatalogue = ComposeAllBanksCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    const QByteArray bytes = fuzz::Bytes(data, size);
    RemoveKeptCopies();
    fuzz::WriteFile(AllBanksBackupPath(), goodCatalogue);
    fuzz::WriteFile(AllBanksCataloguePath(), bytes);
    CreateBankTables();
    GetDbAllInfo();

    AllBanksCatalogue read;
    if (!ParseAllBanksCatalogue(bytes, read).isEmpty()) return 0;
    CreateBankTables();
    ApplyAllBanksCatalogue(read);
    const QByteArray written = ComposeAllBanksCatalogue();
    AllBanksCatalogue again;
    const QString problem = ParseAllBanksCatalogue(written, again);
    CreateBankTables();
    ApplyAllBanksCatalogue(again);
    if (!problem.isEmpty() || ComposeAllBanksCatalogue() != written) {
        std::fprintf(stderr, "a catalogue written from what was read does not read back: %s\n",
                     qUtf8Printable(problem));
        std::abort();
    }
    return 0;
}
