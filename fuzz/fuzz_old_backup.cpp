// A backup of the versions before 4.0 (a text file) as the restore list
// describes it and the restore reads it: the fuzzed bytes are the whole file.
// A file that does not read whole must be refused before anything is written.
#include "harness_support.h"

#include "banks/all_banks_catalogue.h"
#include "core/edit_state.h"
#include "exchange/backup_listing.h"
#include "exchange/old_text_backup.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

// A new library: one empty bank, no practice.
void NewLibrary() {
    QDir(DrillDBFolder()).removeRecursively();
    for (const QString& name : QDir(ProgramFolder()).entryList({"PInf*.tth", "practFil.tth"}, QDir::Files))
        QFile::remove(ProgramFolder() + "/" + name);
    CreateBankTables();
    gDBListReady = true;
    GetDbAllInfo();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    gEditState = c_ModeIdle;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    static const QString path = fuzz::FreshFolder("old-backup") + "/Fuzz.pfa";
    fuzz::WriteFile(path, fuzz::Bytes(data, size));
    DescribeBackupFile(path);
    OldBackup backup;
    if (!ReadOldBackup(path, backup).isEmpty()) return 0;
    // A file that reads whole is restored, into a library of its own.
    NewLibrary();
    const int16_t banks = gDBCount;
    const OldRestoreOutcome outcome = RestoreBackup_Pre40(path);
    if (!outcome.changed || gDBCount < banks) {
        std::fprintf(stderr, "a backup that read whole was not restored\n");
        std::abort();
    }
    return 0;
}
