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

// The first line of a file of /proc, without its line end; empty when it
// cannot be read.
QByteArray ProcLine(const QByteArray& path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n')) line.chop(1);
    return line;
}

// True when the running process `pid` is known to run another program than
// the one a lock names (Qt records the file name of the program's executable).
// The executable's link, when it may be read; else the kernel's name of the
// process, which is that file name cut to 15 bytes. Unknown counts as the
// same program.
bool RunsAnotherProgram(qint64 pid, const QString& program) {
    if (program.isEmpty()) return false;
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    const QString executable = QFile::symLinkTarget(QString::fromLatin1(proc + "/exe"));
    if (!executable.isEmpty()) {
        QString name = QFileInfo(executable).fileName();
        if (name.endsWith(" (deleted)")) name.chop(10);  // replaced by an update while it runs
        return name != program;
    }
    const QByteArray kernelName = ProcLine(proc + "/comm");
    if (kernelName.isEmpty()) return false;
    return kernelName != QFile::encodeName(program).left(15);
}

// True when no running program can hold the lock: its file names a process
// of this machine that is gone or now runs another program (its number
// given to a new process), or names none (emptied by a power cut, garbage)
// and is older than any program needs to write its own. A lock of another
// machine is that machine's to judge.
bool HolderGone(const QLockFile& lock) {
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) {
        const qint64 age = QFileInfo(lock.fileName()).lastModified().secsTo(QDateTime::currentDateTime());
        return qAbs(age) >= kUnreadableLockSeconds;
    }
    if (pid <= 0 || host != QSysInfo::machineHostName()) return false;
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH) return true;
    return RunsAnotherProgram(pid, app);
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
