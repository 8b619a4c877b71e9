// A restore cannot leave a mixed library: a child process restores a backup
// of more than 500 files over a library that changed since, and is killed at
// a chosen step of putting the files in place (the step counter of the
// commit, read from its environment), at a hundred points or more from the
// writing of the record to its removal. After each kill the start's recovery
// leaves the library byte for byte the one before the restore or the
// backup's, says which (a kill before the record: that the restore did not
// take place), and leaves no staging folder, no record and nothing in
// Recovered; the catalogues then read with no message. A new file that a
// power cut took from the disk makes the start undo the restore instead.
// PUCKFORGE_CRASH_KILLS sets the number of kills (100 at least);
// PUCKFORGE_TEST_PART ("k/n") runs the k-th of n equal runs of them, so that
// n programs share the kills out (the build registers four).
#include "banks/bank_operations.h"
#include "core/program_files.h"
#include "banks/library_recovery.h"
#include "child_process.h"
#include "exchange/backup_archive.h"
#include "exchange/restore_commit.h"
#include "exchange_fixture.h"
#include "platform/progress_window.h"
#include "small_file_system.h"

#include <QApplication>
#include <QElapsedTimer>
#include <csignal>

using namespace pf;
using namespace pf::test;

namespace {

constexpr int kBanks = 5;
constexpr int kDrillsPerBank = 98;
constexpr int kPractices = 4;
const char* const kKillStep = "PUCKFORGE_RESTORE_KILL_STEP";

// The program folder's library made exactly `files`, as before a restore.
void PutLibrary(const std::map<QString, QByteArray>& files) {
    QDir(DrillDBFolder()).removeRecursively();
    QDir program(ProgramFolder());
    for (const QString& name : program.entryList({"PInf*.tth", "practFil.tth"}, QDir::Files)) program.remove(name);
    PutLibraryFiles(files);
}

// What a restore or its recovery may leave in the program folder besides the library.
QStringList LeftOver() {
    return QDir(ProgramFolder()).entryList({"RestoreStaging*", "RestoreWhole*", "*RestoreIntent*", "Recovered"},
                                           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// --- The child: restores the backup, killed at the step its environment names ---

int RestoreUntilKilled(int argc, char** argv, const QStringList& arguments) {
    QApplication app(argc, argv);
    qputenv("PUCKFORGE_HOME", arguments.value(0).toUtf8());
    SetStoreFolders(arguments.value(1), arguments.value(0));
    StartDialogScript();
    SetProgressPause(0);
    gLanguage = 2;
    const int killAt = qEnvironmentVariableIntValue(kKillStep);
    SetRestoreStepHook([killAt](int step) {
        if (step == killAt) std::raise(SIGKILL);
    });
    const RestoreOutcome outcome = RestoreBackupArchive(arguments.value(2));
    std::printf("not killed: %s\n", outcome.changed ? "restored" : qUtf8Printable(outcome.refusal));
    return 1;
}
const test::RegisterChild kRestorer("restore-until-killed", RestoreUntilKilled);

// This program's part k of n (PUCKFORGE_TEST_PART "k/n"); 1 of 1 without it.
std::pair<int, int> ThisPart() {
    const QStringList part = qEnvironmentVariable("PUCKFORGE_TEST_PART").split('/');
    const int k = part.value(0).toInt(), n = part.value(1).toInt();
    if (part.size() != 2 || n < 1 || k < 1 || k > n) return {1, 1};
    return {k, n};
}

// The kills [first, end) of this program's part of `kills`, as equal as can be.
std::pair<int, int> KillsOfThisPart(int kills) {
    const auto [k, n] = ThisPart();
    return {kills * (k - 1) / n, kills * k / n};
}

// A file the disk had not written when the power went: its place holds zeros.
void LoseToAPowerCut(const QString& path) { WriteBytes(path, QByteArray(int(QFileInfo(path).size()), '\0')); }

// A staged file still waiting in the staging folder, else a file the restore
// already put in place (the last bank's catalogue is among the last moves).
QString NewFileOfTheRestore(const QString& placed) {
    for (const QString& staging : QDir(ProgramFolder()).entryList({"RestoreStaging*"}, QDir::Dirs)) {
        QDirIterator it(ProgramFolder() + "/" + staging + "/DrillDB", QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext()) return it.next();
    }
    return placed;
}

}  // namespace

class TestRestoreCrashSafety : public QObject {
    Q_OBJECT
private slots:
    void killedRestoresLeaveOneLibraryOrTheOther();
    void killedWhileItsStagingFolderGoesTheRestoreStands();

private:
    void MakeLibraries();
    // The whole restore once, over the library before it: the number of steps it takes.
    void RestoreWhole(int& steps);
    // The restore in a child process, over the library before it, killed at `step`.
    void KillTheRestoreAt(int step);
    // The start after a kill: the restore's recovery, then the catalogues and
    // the sweep of unlisted files as a start reads them.
    RestoreRecovery Start(QStringList& messages);

    std::unique_ptr<ExchangeLibrary> lib_;
    std::unique_ptr<test::SmallFileSystem> disk_;
    QString backup_;
    std::map<QString, QByteArray> backedUp_, before_;  // the library the backup holds; the one it restores over
};

// The backup's library: five banks of 98 drills, four practices; then the
// library it restores over, changed since: every drill saved again, five
// drills of each bank deleted, the last bank deleted, a practice deleted and
// two others changed.
void TestRestoreCrashSafety::MakeLibraries() {
    lib_ = std::make_unique<ExchangeLibrary>();
    ExchangeLibrary& lib = *lib_;
    // On a file system in memory where one can be mounted: the disk's work of
    // making and removing thousands of files is not what is tested here.
    disk_ = std::make_unique<test::SmallFileSystem>(lib.ws.stores.root() + "/memory", "256m");
    if (disk_->Mounted()) {
        qputenv("PUCKFORGE_HOME", (lib.ws.stores.root() + "/memory").toUtf8());
        QVERIFY(InstallProgramFolder());
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
    }
    QStringList names;
    for (int b = 1; b <= kBanks; ++b) names << QString("Banque %1").arg(b);
    lib.Banks(names);
    lib.Save("Attaque", "Passes", "Modèle", 2);
    lib.Save("Attaque", "Passes", "Modèle changé", 1);
    const DrillIndexRow model = gDrillIndex[1];
    const QByteArray saved = FileBytes(lib.BankFile(1, "PFDR1.tth")), changed = FileBytes(lib.BankFile(1, "PFDR2.tth"));
    const auto fillBank = [&](int bank, int drills, const QByteArray& bytes) {
        BankIndex index;
        index.lastDrillNum = kDrillsPerBank;
        index.rows.resize(size_t(drills) + 1);
        for (int k = 1; k <= drills; ++k) {
            DrillIndexRow row = model;
            row[kIndexTitle] = QString("Exercice %1.%2").arg(bank).arg(k);
            row[kIndexFileName] = QString("PFDR%1.tth").arg(k);
            index.rows[size_t(k)] = row;
            WriteBytes(lib.BankFile(bank, row[kIndexFileName]), bytes);
        }
        for (int k = drills + 1; k <= kDrillsPerBank; ++k) QFile::remove(lib.BankFile(bank, QString("PFDR%1.tth").arg(k)));
        WriteBankIndex(bank, index);
        gBanks[size_t(bank)][kBankDrillCount] = QString::number(drills);
    };
    for (int b = 1; b <= kBanks; ++b) fillBank(b, kDrillsPerBank, saved);
    WriteDbAllInfo();
    for (int p = 1; p <= kPractices; ++p) lib.SavePractice(QString("Séance %1").arg(p));
    GetDbAllInfo();  // leaves the catalogue's copy
    backup_ = lib.Out("CINQ CENTS.PFA");
    QCOMPARE(WriteBackupFile(backup_, BackupChoice::DrillsAndPractices), QString());
    backedUp_ = LibraryFiles();
    QVERIFY(ZipToolEntries(backup_).size() > 500);

    for (int b = 1; b < kBanks; ++b) fillBank(b, kDrillsPerBank - 5, changed);
    WriteDbAllInfo();
    DeleteBank(kBanks);
    const QString first = ProgramFolder() + "/" + PractListAt(1)[2], second = ProgramFolder() + "/" + PractListAt(2)[2];
    const QByteArray firstBytes = FileBytes(first);
    WriteBytes(first, FileBytes(second));
    WriteBytes(second, firstBytes);
    QFile::remove(ProgramFolder() + "/" + PractListAt(kPractices)[2]);
    gPracticeCount = kPractices - 1;
    PractWriteFileInfo();
    GetDbAllInfo();
    before_ = LibraryFiles();
    QStringList messages;
    QCOMPARE(Start(messages), RestoreRecovery::None);
    QCOMPARE(messages, QStringList());
    QCOMPARE(LibraryFiles(), before_);
}

RestoreRecovery TestRestoreCrashSafety::Start(QStringList& messages) {
    ClearDialogsShown();
    const RestoreRecovery recovery = FinishInterruptedRestore();
    CreateBankTables();
    gDBListReady = true;
    GetDbAllInfo();
    gCurrentBank = gMainBank = 1;
    GetDBDrillInfo(1, 0);
    PractReadFileInfo();
    const int moved = MoveUnlistedDrillFiles() + MoveUnlistedPracticeFiles();
    messages = MessagesShown();
    if (moved != 0) messages << QString("%1 file(s) moved into Recovered").arg(moved);
    return recovery;
}

void TestRestoreCrashSafety::RestoreWhole(int& steps) {
    PutLibrary(before_);
    SetRestoreStepHook([&steps](int step) { steps = step + 1; });
    const RestoreOutcome whole = RestoreBackupArchive(backup_);
    SetRestoreStepHook(nullptr);
    QVERIFY2(whole.changed, qPrintable(whole.refusal));
    QCOMPARE(LibraryFiles(), backedUp_);
    QVERIFY2(steps > int(backedUp_.size()), qPrintable(QString::number(steps)));  // a step or two a file
}

void TestRestoreCrashSafety::KillTheRestoreAt(int step) {
    PutLibrary(before_);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kKillStep, QString::number(step));
    child.setProcessEnvironment(environment);
    test::StartChild(child, "restore-until-killed", {ProgramFolder(), lib_->ws.stores.root() + "/user", backup_});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().constData());
}

void TestRestoreCrashSafety::killedRestoresLeaveOneLibraryOrTheOther() {
    SetProgressPause(0);
    MakeLibraries();
    if (QTest::currentTestFailed()) return;
    // The whole restore once, here: it gives the backup's library and the number of steps.
    int steps = 0;
    RestoreWhole(steps);
    if (QTest::currentTestFailed()) return;

    // What the start says, in English and in French.
    const QString finished[2] = {
        "A restore of a backup was interrupted. It has been completed: the drill banks and practice plans it held "
        "are those of the backup.",
        "Une restauration d'archive a été interrompue. Elle a été terminée : les banques d'exercices et les séances "
        "d'entraînement qu'elle contenait sont celles de l'archive."};
    const QString undone[2] = {
        "A restore of a backup was interrupted. It has been undone: the drill banks and practice plans are as they "
        "were before the restore.",
        "Une restauration d'archive a été interrompue. Elle a été annulée : les banques d'exercices et les séances "
        "d'entraînement sont comme avant la restauration."};
    const QString notDone[2] = {
        "A restore of a backup was interrupted before its files were put in place. It did not take place: the drill "
        "banks and practice plans are as they were before the restore.",
        "Une restauration d'archive a été interrompue avant que ses fichiers ne soient mis en place. Elle n'a pas eu "
        "lieu : les banques d'exercices et les séances d'entraînement sont comme avant la restauration."};
    const int kills = std::max(qEnvironmentVariableIntValue("PUCKFORGE_CRASH_KILLS"), 100);
    std::map<QString, int> seen;
    QElapsedTimer clock;
    clock.start();
    const auto [firstKill, endKill] = KillsOfThisPart(kills);
    for (int kill = firstKill; kill < endKill; ++kill) {
        const int step = int(qint64(kill) * (steps - 1) / (kills - 1));
        KillTheRestoreAt(step);
        if (QTest::currentTestFailed()) return;
        // Every tenth kill inside the commit, a power cut took a new file too.
        const bool recordThere = RestoreRecordPending();
        const bool powerCut = recordThere && kill % 10 == 5;
        if (powerCut) LoseToAPowerCut(NewFileOfTheRestore(DrillDBFolder() + "/PFDB4Fld/PFDBInfo.tth"));

        const int french = kill % 2;
        gLanguage = french ? 1 : 2;
        QStringList messages;
        const RestoreRecovery recovery = Start(messages);
        const auto files = LibraryFiles();
        const QString where = QString("killed at step %1 of %2").arg(step).arg(steps);
        QVERIFY2(files == before_ || files == backedUp_, qPrintable(where + ": a mixed library"));
        QVERIFY2(LeftOver().isEmpty(), qPrintable(where + ": " + LeftOver().join(", ")));
        if (!recordThere && step == 0) {
            // Before the record, nothing had moved: the start says the restore did not take place.
            QCOMPARE(recovery, RestoreRecovery::NotDone);
            QVERIFY2(files == before_, qPrintable(where));
            QCOMPARE(messages, QStringList{notDone[french]});
        } else if (!recordThere) {
            // After its removal, everything had moved, and there is nothing to tell.
            QCOMPARE(recovery, RestoreRecovery::None);
            QVERIFY2(files == backedUp_, qPrintable(where));
            QVERIFY2(messages.isEmpty(), qPrintable(where + ": " + messages.join(" | ")));
        } else if (powerCut) {
            QCOMPARE(recovery, RestoreRecovery::Undone);
            QVERIFY2(files == before_, qPrintable(where));
            QCOMPARE(messages, QStringList{undone[french]});
        } else {
            QCOMPARE(recovery, RestoreRecovery::Finished);
            QVERIFY2(files == backedUp_, qPrintable(where));
            QCOMPARE(messages, QStringList{finished[french]});
        }
        ++seen[recovery == RestoreRecovery::Finished  ? "finished"
               : recovery == RestoreRecovery::Undone  ? "undone"
               : recovery == RestoreRecovery::NotDone ? "not done"
                                                      : "none"];
    }
    const int killed = endKill - firstKill;
    qInfo("kills %d to %d of %d in %lld s: %d finished, %d undone, %d not done, %d with nothing to do", firstKill,
          endKill - 1, kills, qlonglong(clock.elapsed() / 1000), seen["finished"], seen["undone"], seen["not done"],
          seen["none"]);
    QVERIFY(seen["finished"] >= killed * 3 / 4);
    QVERIFY(seen["undone"] >= killed / 20);
}

// Killed once every file is in place and the record is gone, while the
// staging folder with the files the restore replaced is being removed: the
// library is the backup's, and the start removes what is left of the folder
// without telling of a restore that did not take place.
void TestRestoreCrashSafety::killedWhileItsStagingFolderGoesTheRestoreStands() {
    if (ThisPart().first != 1) QSKIP("the first part of the test program runs it");
    SetProgressPause(0);
    if (!lib_) MakeLibraries();
    if (QTest::currentTestFailed()) return;
    int steps = 0;
    RestoreWhole(steps);
    if (QTest::currentTestFailed()) return;
    for (const int french : {0, 1}) {
        // The last step: the first file of the staging folder removed, hundreds still in it.
        KillTheRestoreAt(steps - 1);
        if (QTest::currentTestFailed()) return;
        QVERIFY(!RestoreRecordPending());
        QCOMPARE(LeftOver().size(), 1);
        const QString staging = ProgramFolder() + "/" + LeftOver()[0];
        QVERIFY(QDirIterator(staging, QDir::Files, QDirIterator::Subdirectories).hasNext());
        gLanguage = french ? 1 : 2;
        QStringList messages;
        QCOMPARE(Start(messages), RestoreRecovery::None);
        QCOMPARE(messages, QStringList());
        QVERIFY(LibraryFiles() == backedUp_);
        QCOMPARE(LeftOver(), QStringList());
    }
}

PF_TEST_MAIN_WITH_CHILDREN(TestRestoreCrashSafety)
#include "test_restore_crash_safety.moc"
