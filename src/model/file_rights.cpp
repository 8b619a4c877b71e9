#include "model/file_rights.h"

#include "core/call_trace.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pf {

bool IsNTFSVolume(const QString& root) {
    const QStorageInfo volume(root);
    // Linux names its NTFS drivers "ntfs", "ntfs3" or "fuseblk"; only a
    // Windows volume answers "NTFS".
    return volume.isValid() && volume.fileSystemType() == "NTFS";
}

void AddUsersAccess(const QString& path, uint32_t mask) {
    (void)mask;  // every access the group's members need to save over the file
#ifdef Q_OS_WIN
    // Windows access lists are not rebuilt here: the folder's own rights stand.
    (void)path;
#else
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat folderInfo {}, fileInfo {};
    if (stat(folder.constData(), &folderInfo) != 0 || !(folderInfo.st_mode & S_IWGRP)) return;  // a private folder
    // A link is left alone: the rights would go to what it points to.
    if (lstat(file.constData(), &fileInfo) != 0 || S_ISLNK(fileInfo.st_mode)) return;
    // The file takes the folder's group; a user outside that group opens the file to nobody.
    if (fileInfo.st_gid != folderInfo.st_gid && chown(file.constData(), uid_t(-1), folderInfo.st_gid) != 0) return;
    mode_t mode = fileInfo.st_mode | S_IRGRP | S_IWGRP;
    if (S_ISDIR(fileInfo.st_mode)) mode |= S_IXGRP;
    if (mode != fileInfo.st_mode) chmod(file.constData(), mode & 07777);
#endif
}

void SetUserRights(const QString& path) {
    ProcTrace trace("SetUserRights");
#ifdef Q_OS_WIN
    if (IsNTFSVolume(path.left(3))) AddUsersAccess(path, kGenericAll);
#else
    AddUsersAccess(path, kGenericAll);
#endif
}

}  // namespace pf
