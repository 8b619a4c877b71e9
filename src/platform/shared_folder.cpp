/*
 * Creates folders, file copies and lock files so that a group sharing the parent folder can write
 * them too. Each operation makes its entry first and then passes it to ShareWithFolderGroup, which
 * compares the entry with its parent and adjusts group and mode. On Windows the sharing step does
 * nothing.
 */
#include "platform/shared_folder.h"

#include "platform/file_undo.h"
#include "platform/file_writes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pf {

namespace {

#ifndef Q_OS_WIN
// Mode 0775 counts as shared; 0755 lacks group write, and 1777 has the sticky bit.
bool SharedFolderInfo(const QString& folder, struct stat& info) {
    return stat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_mode & S_IWGRP) && !(info.st_mode & S_ISVTX);
}
#endif

}  // namespace

bool SharedByGroup(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return false;
#else
    struct stat info {};
    return SharedFolderInfo(folder, info);
#endif
}

bool TryLockShared(QLockFile& lock, int timeoutMs) {
    if (!lock.tryLock(timeoutMs)) return false;
    ShareWithFolderGroup(lock.fileName());
    return true;
}

void ShareWithFolderGroup(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
#else
    // Without its trailing slash, "/a/b/" yields the parent "/a" rather than "/a/b" itself.
    const QString entry = QDir::cleanPath(path);
    struct stat folderInfo {}, entryInfo {};
    if (!SharedFolderInfo(QFileInfo(entry).absolutePath(), folderInfo)) return;
    const QByteArray name = QFile::encodeName(entry);
    // A link is left alone: the rights would go to what it points to.
    if (lstat(name.constData(), &entryInfo) != 0 || S_ISLNK(entryInfo.st_mode)) return;
    // The entry takes the folder's group; one the writer is no member of
    // cannot be given, and the entry is then opened to nobody.
    if (entryInfo.st_gid != folderInfo.st_gid && lchown(name.constData(), uid_t(-1), folderInfo.st_gid) != 0) return;
    // Rights are only added: a file of 0600 becomes 0660, a folder of 0700 becomes 2770.
    mode_t mode = entryInfo.st_mode | S_IRGRP | S_IWGRP;
    if (S_ISDIR(entryInfo.st_mode)) mode |= S_IXGRP | S_ISGID;
    if (mode != entryInfo.st_mode || entryInfo.st_gid != folderInfo.st_gid) chmod(name.constData(), mode & 07777);
#endif
}

bool MakeFolders(const QString& folder) {
    if (folder.isEmpty()) return false;
    // The levels missing now, outermost first: those are the ones made here.
    QStringList missing;
    // With only /srv existing, /srv/a/b gives /srv/a, then /srv/a/b. A dangling link does not
    // "exist", so the link test stops the climb there.
    for (QFileInfo level(QDir::cleanPath(QDir(folder).absolutePath())); !level.exists() && !level.isSymLink() &&
                                                                           !level.isRoot();
         level = QFileInfo(level.absolutePath()))
        missing.prepend(level.absoluteFilePath());
    if (!missing.isEmpty() && AskWriteFault(WriteKind::Folder, missing.first()) != WriteFault::None) return false;
    if (!QDir().mkpath(folder)) return false;
    // The outermost level must come first: each inner level is shared only if its parent is
    // already group-writable, which a umask of 022 prevents until the parent has had its turn.
    for (const QString& level : missing) {
        ShareWithFolderGroup(level);
        NoteFolderMade(level);
    }
    return true;
}

bool CopyFileShared(const QString& source, const QString& target) {
    if (!MakeFolders(QFileInfo(target).absolutePath()) || AskWriteFault(WriteKind::Copy, target) != WriteFault::None ||
        !QFile::copy(source, target))
        return false;
    // The copy takes over the source's permissions, so a read-only source would leave a copy its
    // owner cannot write. An existing target never gets here, since QFile::copy does not
    // overwrite.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    ShareWithFolderGroup(target);
    return true;
}

}  // namespace pf
