#include "exchange/restore_commit.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "exchange/backup_names.h"
#include "platform/dialogs.h"
#include "platform/file_digest.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>
#include <cstdlib>

namespace pf {

namespace {

const QString kRecordName = QStringLiteral("RestoreIntent.tth");
const QString kRecordTitle = QStringLiteral("Puckforge restore");
const QString kStagingPrefix = QStringLiteral("RestoreStaging-");
// A staging folder takes this name in place of its own once every file of its
// restore is in place, before the record goes: a start that finds it without a
// record knows the restore ended whole, and removes it without a word.
const QString kWholePrefix = QStringLiteral("RestoreWhole-");
const QString kDrillDB = QStringLiteral("DrillDB/");

std::function<void(int)>& StepHook() {
    static std::function<void(int)> hook;
    return hook;
}

QString RecordPath() { return ProgramFolder() + "/" + kRecordName; }

// Paths in the record are relative to the program folder, so that the record
// names nothing outside it.
QString Absolute(const QString& relative) { return ProgramFolder() + "/" + relative; }
QString Relative(const QString& path) { return QDir(ProgramFolder()).relativeFilePath(path); }

bool IsInsideName(const QString& relative) {
    if (relative.isEmpty() || relative.startsWith('/') || relative.contains('\\') || relative.contains('\t'))
        return false;
    for (const QString& part : relative.split('/'))
        if (part.isEmpty() || part == "." || part == "..") return false;
    return true;
}

bool IsStagingName(const QString& name) {
    static const QRegularExpression form("^RestoreStaging-[A-Za-z0-9]{6}$");
    return form.match(name).hasMatch();
}

bool Exists(const QString& relative) {
    const QFileInfo info(Absolute(relative));
    return info.exists() || info.isSymLink();
}

// A rename that takes the place of what may lie there.
bool Rename(const QString& from, const QString& to) {
    return RenameEntry(Absolute(from), Absolute(to));
}

QByteArray Digest(const QString& relative) { return FileSha256(Absolute(relative)); }

// One move as the record holds it.
struct Move {
    QString staged, live, aside;  // aside: empty when no file is replaced
    qint64 size = 0;
    QByteArray digest;  // of the new file
    // The new file lies whole at `relative`.
    bool NewFileAt(const QString& relative) const {
        return QFileInfo(Absolute(relative)).size() == size && Digest(relative) == digest;
    }
};

struct Record {
    QString staging;         // the staging folder's name
    QStringList newFolders;  // folders the restore makes, parents first
    std::vector<Move> moves;
};

QByteArray ComposeRecord(const Record& record) {
    QStringList lines{kRecordTitle, record.staging};
    for (const QString& folder : record.newFolders) lines << "folder\t" + folder;
    for (const Move& m : record.moves)
        lines << QStringList{"move", m.live, m.staged, m.aside.isEmpty() ? "-" : m.aside, QString::number(m.size),
                             QString::fromLatin1(m.digest)}
                     .join('\t');
    lines << QString("end\t%1").arg(record.moves.size());
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

// False when the text is not a whole record of ours, or names a place
// outside the library and the staging folder.
bool ParseRecord(const QByteArray& bytes, Record& record) {
    const QStringList lines = QString::fromUtf8(bytes).split("\r\n");
    if (lines.size() < 4 || lines[0] != kRecordTitle || !IsStagingName(lines[1]) || !lines.last().isEmpty())
        return false;
    record.staging = lines[1];
    const auto staged = [&](const QString& p) { return IsInsideName(p) && p.startsWith(record.staging + "/"); };
    // Only the library's own files and folders are ever put in place.
    const auto live = [](const QString& p) {
        if (!IsInsideName(p)) return false;
        return p.startsWith(kDrillDB) ? BackupEntryTarget(p.mid(kDrillDB.size())) == BackupTarget::DrillFolder
                                      : BackupEntryTarget(p) == BackupTarget::ProgramFolder;
    };
    const auto folder = [](const QString& p) { return IsInsideName(p) && (p + "/").startsWith(kDrillDB); };
    for (int i = 2; i < lines.size() - 1; ++i) {
        const QStringList f = lines[i].split('\t');
        if (f[0] == "folder" && f.size() == 2 && folder(f[1])) {
            record.newFolders << f[1];
        } else if (f[0] == "move" && f.size() == 6 && live(f[1]) && staged(f[2]) && (f[3] == "-" || staged(f[3]))) {
            bool sized = false;
            record.moves.push_back({f[2], f[1], f[3] == "-" ? QString() : f[3], f[4].toLongLong(&sized), f[5].toLatin1()});
            if (!sized) return false;
        } else if (f[0] == "end" && f.size() == 2 && i == lines.size() - 2) {
            return f[1] == QString::number(record.moves.size());
        } else {
            return false;
        }
    }
    return false;
}

// Every file put in place goes back to the staging folder and every file
// kept aside back to its place, last move first; the folders the restore
// made go when they are empty again. True when the library is as it was.
bool Undo(const Record& record) {
    bool whole = true;
    for (auto m = record.moves.rbegin(); m != record.moves.rend(); ++m) {
        // The place holds the new file once its staged file went there: when
        // no file was replaced, or once the replaced one is aside.
        const bool moved = !Exists(m->staged) && (m->aside.isEmpty() || Exists(m->aside));
        if (moved && Exists(m->live) && !Rename(m->live, m->staged)) whole = false;
        if (!m->aside.isEmpty() && Exists(m->aside) && !Rename(m->aside, m->live)) whole = false;
    }
    for (auto f = record.newFolders.rbegin(); f != record.newFolders.rend(); ++f) RemoveEmptyFolder(Absolute(*f));
    return SyncFileSystem(ProgramFolder()) && whole;
}

// The moves not done yet, done. False at the first that fails.
bool Finish(const Record& record) {
    for (const QString& folder : record.newFolders)
        if (!MakeFolders(Absolute(folder))) return false;
    for (const Move& m : record.moves) {
        if (!Exists(m.staged)) continue;
        if (!m.aside.isEmpty() && !Exists(m.aside) && Exists(m.live) && !Rename(m.live, m.aside)) return false;
        if (!Rename(m.staged, m.live)) return false;
    }
    return SyncFileSystem(ProgramFolder());
}

// Which way a restore cut short goes. The record is written only once every
// new file is whole in the staging folder, so the restore is finished when
// each new file is still whole, in the staging folder or in its place (a kill
// leaves them so). When one is not (a power cut took a staged file the disk
// had not written yet, someone removed one), it is undone instead.
bool CanFinish(const Record& record) {
    for (const Move& m : record.moves)
        if (!m.NewFileAt(Exists(m.staged) ? m.staged : m.live)) return false;
    return true;
}

bool RemoveRecord() {
    return RemoveFile(RecordPath()) && SyncFolder(ProgramFolder());
}

// The staging folders, those of restores that ended whole among them.
QStringList StagingFolders() {
    return QDir(ProgramFolder())
        .entryList({kStagingPrefix + "*", kWholePrefix + "*"}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Removes a staging folder, file by file; `firstGone` is called once its
// first file is removed.
void RemoveStagingFolder(const QString& path, const std::function<void()>& firstGone = {}) {
    bool first = true;
    QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        RemoveFile(files.next());
        if (first && firstGone) firstGone();
        first = false;
    }
    RemoveFolder(path);  // its folders
}

void RemoveStagingFolders() {
    for (const QString& name : StagingFolders()) RemoveStagingFolder(ProgramFolder() + "/" + name);
}

// A staging folder without a record is what a restore leaves when it is cut
// short before its record was written, or after it was undone: nothing of
// the library had changed. The folder of a restore that ended whole bears
// another name (kWholePrefix).
bool StagingOfARestoreNotDone() {
    for (const QString& name : StagingFolders())
        if (name.startsWith(kStagingPrefix)) return true;
    return false;
}

// What neither finishing nor undoing could set right stays for the user to
// sort out: the record and the staging folders go into Recovered.
void KeepForTheUser() {
    const QString within = "Restore " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss");
    for (const QString& name : StagingFolders()) MoveIntoRecovered(ProgramFolder() + "/" + name, within);
    MoveIntoRecovered(RecordPath(), within);
}

void Tell(RestoreRecovery recovery) {
    QString text;
    switch (recovery) {
    case RestoreRecovery::None: return;
    case RestoreRecovery::NotDone:
        text = Tr(QString::fromUtf8("Une restauration d'archive a été interrompue avant que ses fichiers ne soient mis en "
                                    "place. Elle n'a pas eu lieu : les banques d'exercices et les séances "
                                    "d'entraînement sont comme avant la restauration."),
                  "A restore of a backup was interrupted before its files were put in place. It did not take place: "
                  "the drill banks and practice plans are as they were before the restore.");
        break;
    case RestoreRecovery::Finished:
        text = Tr(QString::fromUtf8("Une restauration d'archive a été interrompue. Elle a été terminée : les banques "
                                    "d'exercices et les séances d'entraînement qu'elle contenait sont celles de l'archive."),
                  "A restore of a backup was interrupted. It has been completed: the drill banks and practice plans "
                  "it held are those of the backup.");
        break;
    case RestoreRecovery::Undone:
        text = Tr(QString::fromUtf8("Une restauration d'archive a été interrompue. Elle a été annulée : les banques "
                                    "d'exercices et les séances d'entraînement sont comme avant la restauration."),
                  "A restore of a backup was interrupted. It has been undone: the drill banks and practice plans are "
                  "as they were before the restore.");
        break;
    case RestoreRecovery::Kept:
        text = Tr(QString::fromUtf8("Une restauration d'archive a été interrompue et n'a pu être ni terminée ni "
                                    "annulée. Ses fichiers ont été placés dans le dossier %1."),
                  "A restore of a backup was interrupted and could be neither completed nor undone. Its files were "
                  "moved into the folder %1.")
                   .arg(QDir::toNativeSeparators(RecoveredFolder()));
        break;
    }
    MsgBox(text, vbOKOnly | (recovery == RestoreRecovery::Kept ? vbExclamation : vbInformation),
           Tr("Archivage", "Backup"));
}

RestoreRecovery Recover() {
    RemoveSaveLeftovers(RecordPath());  // a record whose writing was cut short: nothing had moved
    if (!QFileInfo::exists(RecordPath()))
        return StagingOfARestoreNotDone() ? RestoreRecovery::NotDone : RestoreRecovery::None;
    QFile file(RecordPath());
    Record record;
    if (!file.open(QIODevice::ReadOnly) || !ParseRecord(file.readAll(), record)) return RestoreRecovery::Kept;
    file.close();
    RestoreRecovery outcome = RestoreRecovery::Undone;
    if (CanFinish(record) && Finish(record)) outcome = RestoreRecovery::Finished;
    else if (!Undo(record)) return RestoreRecovery::Kept;
    return RemoveRecord() ? outcome : RestoreRecovery::Kept;
}

void Step(int& step) {
    if (StepHook()) StepHook()(step);
    ++step;
}

// The record of a restore about to be put in place: each file it replaces
// goes aside under its move's number.
Record PlanOf(const QString& staging, const std::vector<RestoreMove>& moves) {
    Record record;
    record.staging = QFileInfo(staging).fileName();
    QSet<QString> planned;
    for (const RestoreMove& move : moves) {
        Move m;
        m.staged = Relative(move.staged);
        m.live = Relative(move.live);
        const QFileInfo live(move.live);
        if (live.exists() || live.isSymLink())
            m.aside = record.staging + QString("/Aside/%1").arg(record.moves.size() + 1);
        m.size = QFileInfo(move.staged).size();
        m.digest = Digest(m.staged);
        if (m.digest.isEmpty()) throw RunTimeError::FileNotFound(move.staged);
        // The folders the restore makes, parents first.
        QStringList missing;
        for (QString folder = live.absolutePath(); !QFileInfo::exists(folder) && folder.startsWith(ProgramFolder() + "/");
             folder = QFileInfo(folder).absolutePath())
            missing.prepend(Relative(folder));
        for (const QString& folder : missing)
            if (!planned.contains(folder)) {
                planned.insert(folder);
                record.newFolders << folder;
            }
        record.moves.push_back(m);
    }
    return record;
}

}  // namespace

bool RestoreRecordPending() { return QFileInfo::exists(RecordPath()); }

QString MakeRestoreStaging() {
    const QString staging =
        MakeFolders(ProgramFolder()) ? MakeUniqueFolder(ProgramFolder() + "/" + kStagingPrefix + "XXXXXX") : QString();
    if (staging.isEmpty()) RaiseSaveFailure(FailureOfLastError(), ProgramFolder());
    // Shared like every folder made here: another coach's start removes it should this restore not end.
    ShareWithFolderGroup(staging);
    return staging;
}

void CommitRestore(const QString& staging, const std::vector<RestoreMove>& moves) {
    ProcTrace trace("CommitRestore");
    int step = 0;
    Step(step);
    const Record record = PlanOf(staging, moves);
    MakeFolderOrRaise(staging + "/Aside");
    // The staged files need not reach the disk first: a start checks each
    // against its checksum before it finishes the restore.
    const SaveFailure saved = SaveFile(RecordPath(), ComposeRecord(record));
    if (saved != SaveFailure::None) RaiseSaveFailure(saved, RecordPath());
    SyncFolder(ProgramFolder());
    Step(step);
    const auto undo = [&](const RunTimeError& failure) {
        if (Undo(record)) RemoveRecord();
        throw failure;
    };
    try {
        for (const QString& folder : record.newFolders) MakeFolderOrRaise(Absolute(folder));
    } catch (const RunTimeError& failure) {
        undo(failure);
    }
    for (const Move& m : record.moves) {
        if (!m.aside.isEmpty()) {
            if (!Rename(m.live, m.aside)) undo(RunTimeError::PermissionDenied(Absolute(m.live)));
            Step(step);
        }
        if (!Rename(m.staged, m.live)) undo(RunTimeError::PermissionDenied(Absolute(m.live)));
        Step(step);
    }
    // The new files and their moves reach the disk before the record that
    // could undo them goes.
    if (!SyncFileSystem(ProgramFolder())) undo(RunTimeError(57, "Device I/O error: " + ProgramFolder()));
    Step(step);
    // The staging folder takes the name of a whole restore before the record
    // goes. When it cannot, it goes while the record still stands: a start
    // that finds the record then finishes the restore.
    const QString whole = ProgramFolder() + "/" + kWholePrefix + record.staging.mid(kStagingPrefix.size());
    const bool renamed = Rename(Relative(staging), Relative(whole));
    if (renamed) SyncFolder(ProgramFolder());
    else RemoveStagingFolder(staging);
    RemoveRecord();
    Step(step);
    RemoveStagingFolder(renamed ? whole : staging, [&step] { Step(step); });
}

RestoreRecovery FinishInterruptedRestore() {
    ProcTrace trace("FinishInterruptedRestore");
    const RestoreRecovery recovery = Recover();
    if (recovery == RestoreRecovery::Kept) KeepForTheUser();
    else RemoveStagingFolders();
    Tell(recovery);
    return recovery;
}

void SetRestoreStepHook(std::function<void(int step)> hook) { StepHook() = std::move(hook); }

}  // namespace pf
