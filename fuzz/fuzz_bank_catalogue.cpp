// The catalogue PFDBInfo.tth of a bank folder, as opening a bank reads it. The
// first two bytes are the bank row's counts of drills and special-section
// drills (the all-banks catalogue gives them); the rest is the catalogue. An
// index read whole and written back must read back the same; a catalogue cut
// short, once the start has put a sound one in its place, must read whole.
#include "harness_support.h"

#include "banks/bank_catalogue.h"
#include "banks/catalogue_io.h"
#include "banks/library_recovery.h"
#include "model/bank_tables.h"
#include "model/number_text.h"

#include <QDateTime>
#include <QDir>

#include <cstdio>
#include <cstdlib>

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    SetCatalogueClock([] { return QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0)); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    fuzz::StartInput();
    CreateBankTables();
    gDBCount = 1;
    gBanks[1][kBankFolder] = "PFDB1Fld";
    gBanks[1][kBankName] = "Fuzz";
    gBanks[1][kBankDrillCount] = NumText(int(data[0]));
    gBanks[1][kBankSpecialCount] = NumText(int(data[1] % 16));
    gCurrentBank = 1;
    QDir folder(BankFolderPath(1));
    for (const QString& kept : folder.entryList({"*.damaged"}, QDir::Files)) folder.remove(kept);
    fuzz::WriteFile(BankCataloguePath(1), fuzz::Bytes(data + 2, size - 2));
    ForgetReportedBanks();
    GetDBDrillInfo(1, 0);
    if (!BankIndexWritable(1)) {
        if (MendCutShortCatalogues().isEmpty()) return 0;
        fuzz::StartInput();
        GetDBDrillInfo(1, 0);
        if (!BankIndexWritable(1) || fuzz::MessagesOfInput() != 0) {
            std::fprintf(stderr, "a bank catalogue put in place of one cut short does not read whole\n");
            std::abort();
        }
        return 0;
    }
    const std::vector<DrillIndexRow> read(gDrillIndex.begin(), gDrillIndex.begin() + gDrillCount + 1);
    SaveDBInfo(1, 0, 0, gLastDrillNum);
    BankIndex again;
    const QString problem = ReadBankIndex(1, again);
    bool same = problem.isEmpty() && again.lastDrillNum == gLastDrillNum;
    for (int k = 1; same && k <= gDrillCount; ++k)
        for (int col = kIndexCategory1; col <= kIndexSequences; ++col)
            same = same && again.rows[k][col] == read[k][col];
    if (!same) {
        std::fprintf(stderr, "a bank index written from what was read does not read back: %s\n",
                     qUtf8Printable(problem));
        std::abort();
    }
    return 0;
}
