#include "model/file_rights.h"

#include "core/call_trace.h"

#include <QStorageInfo>

namespace pf {

bool IsNTFSVolume(const QString& root) {
    const QStorageInfo volume(root);
    // Linux names its NTFS drivers "ntfs", "ntfs3" or "fuseblk"; only a
    // Windows volume answers "NTFS".
    return volume.isValid() && volume.fileSystemType() == "NTFS";
}

void AddUsersAccess(const QString& path, uint32_t mask) {
    // Windows access lists exist only on Windows; the program folder's own
    // permissions stand for them elsewhere.
    (void)path;
    (void)mask;
}

void SetUserRights(const QString& path) {
    ProcTrace trace("SetUserRights");
    if (IsNTFSVolume(path.left(3))) AddUsersAccess(path, kGenericAll);
}

}  // namespace pf
