// A backup of the versions before 4.0 (a text file) as the restore list
// describes it and the restore reads it: the fuzzed bytes are the whole file.
// A file that does not read whole, or whose drills would make a catalogue the
// start refuses, must be refused before anything is written; one restored
// leaves a catalogue that reads.
#include "harness_support.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_conversion.h"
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
    // A file that reads whole is restored, into a library of its own, unless
    // the catalogue it makes would not read; then nothing is written.
    NewLibrary();
    const int16_t banks = gDBCount;
    const bool catalogueReads = CheckConvertedCatalogue(backup.bank).isEmpty();
    const QStringList before = QDir(DrillDBFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const OldRestoreOutcome outcome = RestoreBackup_Pre40(path);
    if (!catalogueReads) {
        if (outcome.changed || QDir(DrillDBFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) != before) {
            std::fprintf(stderr, "a backup whose catalogue would not read changed the library\n");
            std::abort();
        }
        return 0;
    }
    if (!outcome.changed || gDBCount < banks) {
        std::fprintf(stderr, "a backup that read whole was not restored\n");
        std::abort();
    }
    // The reading of the catalogue the conversion ends with keeps aside one it refuses.
    if (!QDir(DrillDBFolder()).entryList({"PFDBAll-*.damaged"}, QDir::Files).isEmpty()) {
        std::fprintf(stderr, "the catalogue a restored backup made was refused\n");
        std::abort();
    }
    return 0;
}
