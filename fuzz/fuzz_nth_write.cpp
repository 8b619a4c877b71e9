// Random sequences of a coach's commands with one write of each made to fail:
// the drill-bank commands (drills saved, the category editor, the bank
// manager, drills deleted, copied and moved between banks), practices saved,
// drill collections composed, exported and installed, backups made from the
// backup window and restored. Before each command the
// input chooses whether a write fails, which one (the Nth the command makes,
// through the file layer's write fault) and how (no room, or a write cut
// short by a full disk). After each command: no run-time error reaches the error report;
// a save, an archive, a folder, a copy or a rename that failed is told by a
// message; the library read again as the next start reads it is told damaged
// by no message and is the one the program holds (as before the command or
// after it, never between); at the end a backup of it, made with room on the
// disk, restores and brings back that same library. The input is a stream of
// choices, a byte each.
#include "bank_commands.h"
#include "harness_support.h"
#include "write_faults.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/catalogue_io.h"
#include "core/error_report.h"
#include "core/language.h"
#include "exchange/backup_archive.h"
#include "exchange/backup_form.h"
#include "exchange/drill_export.h"
#include "exchange/exchange_windows.h"
#include "exchange/import_files.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "platform/file_writes.h"
#include "platform/folders.h"
#include "practice/practice_header_box.h"
#include "practice/practice_index.h"
#include "practice/practice_save_load.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

constexpr int kMaxSteps = 12;

void Arm(fuzz::Choices& in) {
    // A full disk, whether no byte goes in or part of them; the walk of the
    // window's commands fails writes for want of the right as well.
    fuzz::ArmWriteFault([&in](int n) { return in.Pick(n); },
                        {WriteFault::NoSpace, WriteFault::NoSpace, WriteFault::ShortWrite, WriteFault::ShortWrite});
}

void Disarm() {
    const QString failed = fuzz::DisarmWriteFault();
    if (!failed.isEmpty() && !fuzz::steps.isEmpty()) fuzz::steps.last() += " " + failed;
}

QString BackupPath() { return fuzz::FreshFolder("exports") + "/LIBRARY.PFA"; }

// The backup window: the drills and the practices, into a file of the export folder.
void MakeABackup(const QString& path) {
    ScriptWindow([](QDialog& window) { static_cast<Backup&>(window).Command1->click(); });
    ScriptAnswer(path);
    ShowBackup();
}

// The library read again after a restore, as the restore command does.
void ReadLibraryAgain() {
    const int16_t mainBank = gMainBank;
    CreateBankTables();
    GetDbAllInfo();
    gCurrentBank = gMainBank = BankName(mainBank).isEmpty() ? int16_t(1) : mainBank;
    GetDBDrillInfo(gMainBank, 0);
    gBankListText = BankName(gMainBank);
    PractReadFileInfo();
}

void BackupAndRestore() {
    const QString path = BackupPath();
    fuzz::steps << "backup made and restored";
    MakeABackup(path);
    if (!QFile::exists(path)) return;  // told by the backup window
    const RestoreOutcome outcome = RestoreBackupArchive(path);
    if (!outcome.refusal.isEmpty()) MsgBox(outcome.refusal, vbOKOnly, "Restore");
    if (outcome.changed) ReadLibraryAgain();
}

void SaveAPractice(fuzz::Choices& in) {
    static const QStringList titles = {"Lundi", "Mardi", QString::fromUtf8("Sévère"), "1"};
    const QString title = titles[in.Pick(int(titles.size()))];
    fuzz::steps << QString("practice \"%1\" saved").arg(title);
    ClearArrays(1, kMaxSections, true);
    CreateHeaderTables();
    gFieldInts[1][0][kHeaderContent] = 1;
    gFieldInts[1][0][kHeaderSize] = 1;
    gHeaderBoxStrs[1][2] = title;
    gPracticeName = title;
    gPractNeedsTitle = 0;
    gCurrentSection = 0;
    gPracticeChanged = 1;
    PractSavePractice(kContentPractice);
}

// The drills of the main window's bank composed into a collection, exported,
// and the collection installed as a bank of its own.
void ComposeAndInstallACollection(fuzz::Choices& in) {
    const int16_t bank = gMainBank;
    const int drills = std::min<int>(gDrillCount, 3);
    static const QStringList names = {"Camp 3", "Automne"};
    const QString name = names[in.Pick(int(names.size()))];
    fuzz::steps << QString("collection \"%1\" of %2 drill(s) of bank %3 composed and installed").arg(name).arg(drills).arg(bank);
    if (drills == 0) return;
    ResetExportSelection(drills);
    for (int k = 1; k <= drills; ++k) gExportSelection[size_t(k)] = {int16_t(k), bank};
    const QString path = fuzz::FreshFolder("collections") + "/CAMP.PFE";
    ScriptAnswer(path);
    ExpCollection(name, int16_t(1 + in.Pick(99)));
    if (!QFile::exists(path)) return;  // told by the export
    ImpDrillCollection(path);
    // The main window's bank, as the collection page's return to it chooses it.
    gCurrentBank = gMainBank = BankName(bank).isEmpty() ? int16_t(1) : bank;
    GetDBDrillInfo(gMainBank, 0);
    gBankListText = BankName(gMainBank);
}

void RunCommand(fuzz::Choices& in) {
    switch (in.Pick(9)) {
    case 0: BackupAndRestore(); break;
    case 1: SaveAPractice(in); break;
    case 2: ComposeAndInstallACollection(in); break;
    default: fuzz::RunBankCommand(in); break;
    }
}

void CheckPracticesReadAgain() {
    if (const QString problem = fuzz::PracticesReadAgainProblem(); !problem.isEmpty()) fuzz::Fail(qPrintable(problem), QString());
}

// A backup made now, with room on the disk, restores and brings back the library.
void CheckBackupRestores() {
    const fuzz::Library before = fuzz::InMemory();
    const QString path = BackupPath();
    StartDialogScript();
    const QString problem = WriteBackupFile(path, BackupChoice::DrillsAndPractices);
    if (!problem.isEmpty()) fuzz::Fail("the library cannot be backed up", problem);
    const RestoreOutcome outcome = RestoreBackupArchive(path);
    if (!outcome.refusal.isEmpty()) fuzz::Fail("a backup of the library is refused", outcome.refusal);
    ReadLibraryAgain();
    if (!(fuzz::InMemory() == before)) fuzz::Fail("the library restored is not the one backed up", QString());
}

// No practice saved by an input before: the practice files gone, the index
// an empty one as the program writes it.
void NewPractices() {
    QDir program(ProgramFolder());
    for (const QString& name : program.entryList({"PInf*.tth"}, QDir::Files)) QFile::remove(program.filePath(name));
    fuzz::ResetPractice();
    PractWriteFileInfo();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    SetCatalogueClock([] { return QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0)); });
    gLanguage = 2;
    // A run-time error that reaches the error report is a finding, told with its
    // steps; but the write made to fail, told by the report of a window that
    // reports its errors so, is that command's message.
    SetErrorReportHandler([](const ErrorInfo& info) -> ErrorChoice {
        const bool writeFailure = info.number == 61 || info.number == 70;
        if (!fuzz::reportIsItsMessage || !fuzz::Injected().fired || !writeFailure)
            fuzz::Fail("a run-time error reached the error report",
                       QString("%1 %2").arg(info.number).arg(info.description));
        fuzz::told << info.description;
        return ErrorChoice::Continue;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::NewLibrary();
    NewPractices();
    ForgetReportedBanks();
    fuzz::steps.clear();
    fuzz::Choices in(data, size);
    for (int step = 0; step < kMaxSteps && in.More(); ++step) {
        Arm(in);
        fuzz::RestartDialogScript();
        fuzz::told.clear();
        RunCommand(in);
        fuzz::RestartDialogScript();
        const bool told = !fuzz::told.isEmpty();
        Disarm();
        if (fuzz::FailedWriteMustBeTold() && !told) fuzz::Fail("a failed write was told by no message", QString());
        fuzz::CheckReadAgain();
        CheckPracticesReadAgain();
    }
    CheckBackupRestores();
    if (qEnvironmentVariableIsSet("PUCKFORGE_FUZZ_SHOW")) std::fprintf(stderr, "%s\n", qUtf8Printable(fuzz::steps.join("; ")));
    return 0;
}
