#include "platform/single_instance.h"

#include "platform/registry.h"
#include "platform/shared_folder.h"

#include <QLockFile>
#include <memory>

namespace pf {

namespace {
std::unique_ptr<QLockFile> instanceLock;
}

QString InstanceLockPath() { return UserStoreFolder() + "/Puckforge.lock"; }

bool PrevInstance() {
    if (instanceLock && instanceLock->isLocked()) return false;
    MakeFolders(UserStoreFolder());  // a first start: the user has no settings yet
    instanceLock = std::make_unique<QLockFile>(InstanceLockPath());
    // The lock lives as long as the program: never count it stale by its age,
    // only when the process that wrote it is gone (a crash).
    instanceLock->setStaleLockTime(0);
    if (instanceLock->tryLock(0)) return false;
    const bool heldByOther = instanceLock->error() == QLockFile::LockFailedError;
    instanceLock.reset();
    return heldByOther;
}

void ReleaseInstanceLock() { instanceLock.reset(); }

}  // namespace pf
