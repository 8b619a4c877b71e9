#include "platform/single_instance.h"

#include "platform/registry.h"
#include "platform/shared_folder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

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

constexpr qint64 kUnreadableLockSeconds = 5;

// True when no running program can hold the lock: its file names a process
// of this machine that is gone, or names none (emptied by a power cut,
// garbage) and is older than any program needs to write its own.
bool HolderGone(const QLockFile& lock) {
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) {
        const qint64 age = QFileInfo(lock.fileName()).lastModified().secsTo(QDateTime::currentDateTime());
        return qAbs(age) >= kUnreadableLockSeconds;
    }
    return pid > 0 && host == QSysInfo::machineHostName() && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

// Removes the lock file of a program that is gone. The folder's rights
// decide, not the file's: another coach's lock may be his alone to write
// (left before it was shared with the group). A live holder keeps its file
// locked from the moment it makes it, so it is never removed; the .rmlock
// keeps two starts from removing one after the other.
bool RemoveLeftLock(const QLockFile& lock) {
    QLockFile removing(lock.fileName() + ".rmlock");
    if (!removing.tryLock(0) || !HolderGone(lock)) return false;
    const QByteArray path = QFile::encodeName(lock.fileName());
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

// Qt takes over a lock of a process that is gone when it may write the file;
// these locks never go stale by their age, so the rest is done here.
bool TryLifeLongLock(QLockFile& lock) {
    if (TryLockShared(lock, 0)) return true;
    return lock.error() == QLockFile::LockFailedError && RemoveLeftLock(lock) && TryLockShared(lock, 0);
}
}  // namespace

QString InstanceLockPath() { return UserStoreFolder() + "/Puckforge.lock"; }

bool PrevInstance() {
    if (instanceLock && instanceLock->isLocked()) return false;
    MakeFolders(UserStoreFolder());  // a first start: the user has no settings yet
    instanceLock = LifeLongLock(InstanceLockPath());
    if (TryLifeLongLock(*instanceLock)) return false;
    const bool heldByOther = instanceLock->error() == QLockFile::LockFailedError;
    instanceLock.reset();
    return heldByOther;
}

void ReleaseInstanceLock() { instanceLock.reset(); }

std::optional<QString> TakeLibraryLock(const QString& programFolder) {
    const QString path = programFolder + "/Library.lock";
    if (libraryLock && libraryLock->isLocked() && libraryLock->fileName() == path) return std::nullopt;
    libraryLock = LifeLongLock(path);
    if (TryLifeLongLock(*libraryLock)) return std::nullopt;
    const bool held = libraryLock->error() == QLockFile::LockFailedError;
    libraryLock.reset();
    if (!held) return std::nullopt;
    return QFileInfo(path).owner();
}

void ReleaseLibraryLock() { libraryLock.reset(); }

}  // namespace pf
