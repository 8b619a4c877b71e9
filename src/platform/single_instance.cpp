#include "platform/single_instance.h"

#include "platform/registry.h"
#include "platform/shared_folder.h"

#include <QFileInfo>
#include <QLockFile>
#include <memory>

namespace pf {

namespace {
std::unique_ptr<QLockFile> instanceLock;
std::unique_ptr<QLockFile> libraryLock;

// A lock kept for the program's life: never stale by its age, only when the
// process that wrote it is gone (killed, crashed).
std::unique_ptr<QLockFile> LifeLongLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}
}  // namespace

QString InstanceLockPath() { return UserStoreFolder() + "/Puckforge.lock"; }

bool PrevInstance() {
    if (instanceLock && instanceLock->isLocked()) return false;
    MakeFolders(UserStoreFolder());  // a first start: the user has no settings yet
    instanceLock = LifeLongLock(InstanceLockPath());
    if (instanceLock->tryLock(0)) return false;
    const bool heldByOther = instanceLock->error() == QLockFile::LockFailedError;
    instanceLock.reset();
    return heldByOther;
}

void ReleaseInstanceLock() { instanceLock.reset(); }

std::optional<QString> TakeLibraryLock(const QString& programFolder) {
    const QString path = programFolder + "/Library.lock";
    if (libraryLock && libraryLock->isLocked() && libraryLock->fileName() == path) return std::nullopt;
    libraryLock = LifeLongLock(path);
    if (TryLockShared(*libraryLock, 0)) return std::nullopt;
    const bool held = libraryLock->error() == QLockFile::LockFailedError;
    libraryLock.reset();
    if (!held) return std::nullopt;
    return QFileInfo(path).owner();
}

void ReleaseLibraryLock() { libraryLock.reset(); }

}  // namespace pf
