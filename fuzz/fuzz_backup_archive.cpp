// A backup archive as the restore list describes it and the restore reads it:
// the fuzzed bytes are the whole file. A backup the restore refuses must
// leave the library as it was; one it takes must read at the next start
// without a message, and is put back before the next input.
#include "harness_support.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "core/edit_state.h"
#include "exchange/backup_archive.h"
#include "exchange/backup_listing.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "platform/folders.h"
#include "practice/practice_index.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <map>

using namespace pf;

namespace {

using Files = std::map<QString, QByteArray>;

// The library's files: the drill-bank folder and the practice files.
Files LibraryFiles() {
    Files files;
    QDirIterator it(DrillDBFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = fuzz::ReadFile(path);
    }
    for (const QString& name : QDir(ProgramFolder()).entryList({"PInf*.tth", "practFil.tth"}, QDir::Files))
        files[ProgramFolder() + "/" + name] = fuzz::ReadFile(ProgramFolder() + "/" + name);
    return files;
}

void PutBack(const Files& library) {
    QDir(DrillDBFolder()).removeRecursively();
    for (const QString& name : QDir(ProgramFolder()).entryList({"PInf*.tth", "practFil.tth"}, QDir::Files))
        QFile::remove(ProgramFolder() + "/" + name);
    for (const auto& [path, bytes] : library) fuzz::WriteFile(path, bytes);
}

Files& Library() {
    static Files library;
    return library;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    gEditState = c_ModeIdle;
    CreateBankTables();
    gDBListReady = true;
    GetDbAllInfo();
    CreateBank("Saison");
    Library() = LibraryFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    static const QString path = fuzz::FreshFolder("backup") + "/Fuzz.pfa";
    fuzz::WriteFile(path, fuzz::Bytes(data, size));
    DescribeBackupFile(path);
    const RestoreOutcome outcome = RestoreBackupArchive(path);
    if (outcome.changed) {
        // What a restore takes, the next start reads without a word.
        const int before = fuzz::MessagesOfInput();
        CreateBankTables();
        GetDbAllInfo();
        for (int16_t b = 1; b <= gDBCount; ++b)
            if (!BankName(b).isEmpty()) GetDBDrillInfo(b, 0);
        PractReadFileInfo();
        if (fuzz::MessagesOfInput() != before) {
            std::fprintf(stderr, "the start does not read whole a library that a restore took\n");
            std::abort();
        }
        PutBack(Library());
    } else if (LibraryFiles() != Library()) {
        std::fprintf(stderr, "a backup that was refused changed the library\n");
        std::abort();
    }
    return 0;
}
