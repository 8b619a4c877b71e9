#include "scratch_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace pf::fuzz {

namespace {

const QString kScratchPattern = QStringLiteral("puckforge-fuzz-XXXXXX");
const QString kOwnerLock = QStringLiteral("/owner.lock");

// Scratch folders of harness runs that are gone: their lock is free.
void RemoveAbandonedScratch() {
    const QDir temp(QDir::tempPath());
    QString pattern = kScratchPattern;
    pattern.replace('X', '?');
    for (const QFileInfo& folder : temp.entryInfoList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString lockPath = folder.absoluteFilePath() + kOwnerLock;
        if (!QFileInfo::exists(lockPath)) {
            // Left by a harness of before the lock, or being made this very
            // moment: the latter is a few milliseconds old.
            if (folder.lastModified().secsTo(QDateTime::currentDateTime()) < 60) continue;
        } else {
            QLockFile lock(lockPath);
            lock.setStaleLockTime(0);  // stale only when its run is gone
            if (!lock.tryLock(0)) continue;
            lock.unlock();
        }
        QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

[[noreturn]] void Fail(const char* what, const QString& path) {
    std::fprintf(stderr, "fuzz set-up failed: %s %s\n", what, qUtf8Printable(path));
    std::abort();
}

// The folder PUCKFORGE_FUZZ_SCRATCH names, emptied: the same path for every
// run, so that no input takes another way for a longer or other folder name.
QString FixedScratchFolder(const QString& path) {
    QDir folder(path);
    if (!folder.removeRecursively() || !QDir().mkpath(path)) Fail("cannot empty the scratch folder", path);
    return folder.absolutePath();
}

// A folder of its own in the temporary folder, for runs side by side.
QString OwnScratchFolder() {
    RemoveAbandonedScratch();
    // Never destroyed before the lock: statics end in the reverse order.
    static QTemporaryDir scratch(QDir::tempPath() + "/" + kScratchPattern);
    if (!scratch.isValid()) Fail("no scratch folder", QDir::tempPath());
    static QLockFile owner(scratch.path() + kOwnerLock);
    owner.setStaleLockTime(0);
    if (!owner.tryLock(0)) Fail("cannot claim the scratch folder", scratch.path());
    return scratch.path();
}

}  // namespace

QString ClaimScratchFolder() {
    const QString fixed = qEnvironmentVariable("PUCKFORGE_FUZZ_SCRATCH");
    const QString scratch = fixed.isEmpty() ? OwnScratchFolder() : FixedScratchFolder(fixed);
    const QString temp = scratch + "/tmp";
    QDir().mkpath(temp);
    qputenv("TMPDIR", temp.toUtf8());
    return scratch;
}

}  // namespace pf::fuzz
