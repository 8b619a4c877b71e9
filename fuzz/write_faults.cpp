// One write of a coach's command made to fail (write_faults.h).
#include "write_faults.h"

#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "practice/practice_index.h"

#include <QDir>

namespace pf::fuzz {

namespace {

// The Nth write is chosen among the first ones a command makes: most make a
// few, a backup or a collection many.
constexpr int kFewWrites = 6;
constexpr int kMostWrites = 40;

// The installed hook counts and records here, and the functions below read the outcome, which
// stays until the next ArmWriteFault.
InjectedFault injected;

const char* KindName(WriteKind kind) {
    switch (kind) {
    case WriteKind::File: return "file";
    case WriteKind::WorkingCopy: return "working copy";
    case WriteKind::Archive: return "archive";
    case WriteKind::Folder: return "folder";
    case WriteKind::Copy: return "copy";
    case WriteKind::Rename: return "rename";
    case WriteKind::Remove: return "removal";
    }
    return "?";
}

const char* FaultName(WriteFault fault) {
    switch (fault) {
    case WriteFault::NoSpace: return "no room";
    case WriteFault::NoAccess: return "no right";
    case WriteFault::ShortWrite: return "cut short";
    default: return "none";
    }
}

// Joins fields 1 and 2 of each entry of the 1-based table, so two listings are equal only with the
// same practices in the same order.
QStringList ListedPractices() {
    QStringList listed;
    for (int k = 1; k <= gPracticeCount; ++k) listed << PractListAt(k)[1] + "|" + PractListAt(k)[2];
    return listed;
}

}  // namespace

const InjectedFault& Injected() { return injected; }

void ArmWriteFault(const std::function<int(int)>& pick, const QList<WriteFault>& faults) {
    // Reset before the draw: with `at` 0, a hook still installed cannot fire, since its count
    // starts at 1.
    injected = InjectedFault{};
    if (pick(4) == 0) return;  // a command with room on the disk
    // pick(2) chooses the range first. If it gives 1 and pick(40) gives 7, the eighth write fails.
    // `faults` must not be empty here.
    injected.at = 1 + pick(pick(2) == 0 ? kFewWrites : kMostWrites);
    injected.fault = faults[pick(int(faults.size()))];
    SetWriteFaults([](WriteKind kind, const QString& path) {
        // Returns before the count, so with `at` 2 a scratch working copy followed by two files
        // fails the second file.
        if (kind == WriteKind::WorkingCopy && path.startsWith(ScratchFolder() + "/")) return WriteFault::None;
        if (++injected.count != injected.at) return WriteFault::None;
        injected.fired = true;
        injected.kind = kind;
        injected.path = path;
        return injected.fault;
    });
}

QString DisarmWriteFault() {
    SetWriteFaults(nullptr);
    if (!injected.fired) return QString();
    // The three texts go in with one arg call, so a percent sign in the path is not taken for a
    // marker.
    return QString("[write %1 failed, %2: %3 %4]")
        .arg(injected.at)
        .arg(FaultName(injected.fault), KindName(injected.kind), QDir(ProgramFolder()).relativeFilePath(injected.path));
}

bool FailedWriteMustBeTold() {
    const InjectedFault& f = injected;
    if (!f.fired || f.kind == WriteKind::WorkingCopy || f.kind == WriteKind::Remove) return false;
    // The added slash keeps a sibling folder whose name merely begins the same from matching.
    return f.path.startsWith(ProgramFolder() + "/") && !f.path.startsWith(ScratchFolder() + "/") &&
           !f.path.endsWith(".reg", Qt::CaseInsensitive);
}

QString PracticesReadAgainProblem() {
    // Listed before the tables are read again, to have something to compare with.
    const QStringList listed = ListedPractices();
    StartDialogScript();
    PractReadFileInfo();
    if (!MessagesShown().isEmpty()) return "the start tells the practice index written: " + MessagesShown().join(" | ");
    const QStringList read = ListedPractices();
    if (read != listed) return "the practice index read again is not the one the program held: " + read.join(", ");
    return QString();
}

}  // namespace pf::fuzz
