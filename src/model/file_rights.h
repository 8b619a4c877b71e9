#pragma once
// Files written into the shared program folder are opened to every user of the
// computer: on an NTFS volume the built-in Users group gets full access. On
// any other file system nothing is done.
#include <QString>
#include <cstdint>

namespace pf {

constexpr uint32_t kGenericAll = 0x10000000;

void SetUserRights(const QString& path);
// True when the volume holding root reports exactly "NTFS" as its file system.
bool IsNTFSVolume(const QString& root);
// Puts an allow entry for the Users group in front of the file's access list.
void AddUsersAccess(const QString& path, uint32_t mask);

}  // namespace pf
