#pragma once
// A program folder that several coaches share is one their group may write
// (set up, say, as drwxrwsr-x for the group "coaches"). What the program makes
// in such a folder stays the group's whatever the umask: a file gets the
// folder's group with read and write for it, a folder also search and the
// set-group-ID bit, so that what is made inside it keeps the group. A private
// folder, and a sticky folder open to everyone (the system's temporary
// folder), change nothing.
#include <QString>

class QLockFile;

namespace pf {

// True when `folder` is shared by its group as above.
bool SharedByGroup(const QString& folder);

// Gives `path`, a file or folder the program has just made, to the group of
// the folder holding it when that folder is shared; a symbolic link is left
// alone. A failure leaves the entry as it was.
void ShareWithFolderGroup(const QString& path);

// Takes `lock` as QLockFile::tryLock(timeoutMs) does; a lock file it makes in
// a shared folder is the group's to write, so that another coach of the group
// can take over the lock a killed program left (Qt opens a stale lock for
// writing before it removes it).
bool TryLockShared(QLockFile& lock, int timeoutMs);

// Makes a folder and its missing parents (QDir::mkpath), each new level shared
// with the group of the folder it is made in; true when the folder exists.
bool MakeFolders(const QString& folder);

// Copies a file to a new place, its folder made when missing: the copy is its
// owner's to write and, in a shared folder, the group's. False when it was not copied.
bool CopyFileShared(const QString& source, const QString& target);

}  // namespace pf
