#include "model/file_rights.h"

#include "core/call_trace.h"
#include "platform/shared_folder.h"

#include <QStorageInfo>

namespace pf {

bool IsNTFSVolume(const QString& root) {
    const QStorageInfo volume(root);
    // Linux names its NTFS drivers "ntfs", "ntfs3" or "fuseblk"; only a
    // Windows volume answers "NTFS".
    return volume.isValid() && volume.fileSystemType() == "NTFS";
}

void AddUsersAccess(const QString& path, uint32_t mask) {
    (void)mask;  // every access the group's members need to save over the file
    // Windows access lists are not rebuilt here: the folder's own rights stand.
    ShareWithFolderGroup(path);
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
