#pragma once
// Files written into the shared program folder are opened to every user of the
// computer. On Windows, on an NTFS volume, the built-in Users group gets full
// access; on any other Windows file system nothing is done. Elsewhere the
// users who share the folder are its group: in a folder shared by its group
// (platform/shared_folder.h) a written file gets that group and read and
// write for it; in a private folder nothing changes.
#include <QString>
#include <cstdint>

namespace pf {

constexpr uint32_t kGenericAll = 0x10000000;

void SetUserRights(const QString& path);
// True when the volume holding root reports exactly "NTFS" as its file system.
bool IsNTFSVolume(const QString& root);
// Gives the users of the machine access to the file (see above); a failure
// leaves the file as it was and never stops the caller.
void AddUsersAccess(const QString& path, uint32_t mask);

}  // namespace pf
