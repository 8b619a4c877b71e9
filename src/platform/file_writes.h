#pragma once
// Every change the program makes to the file system passes through here: the
// files it saves (SaveFile), the working copies it writes in place
// (WriteWorkingCopy), the archives (ZipArchive::WriteZip), the folders it
// makes (MakeFolders), the files it copies (CopyFileShared) and the entries it
// renames and removes (below). Each asks the write fault first, so that a test
// can make any one of them fail as a full disk, a folder turned read-only or
// a write cut short would.
#include <QString>
#include <functional>

namespace pf {

// What a write does.
enum class WriteKind { File, WorkingCopy, Archive, Folder, Copy, Rename, Remove };

// How a write is made to fail: no room (the system's ENOSPC), no right to
// write (EACCES), or a write cut short: part of the bytes in, then no room.
enum class WriteFault { None, NoSpace, NoAccess, ShortWrite };

// Test seam: asked once before each write of the program, with what it does
// and the path it writes (the target of a rename); what it answers makes that
// write fail. Null (the default) lets every write through.
using WriteFaults = std::function<WriteFault(WriteKind kind, const QString& path)>;
void SetWriteFaults(WriteFaults faults);

// The fault of the write about to be made; a failing one sets the system's
// error as the failure would (ENOSPC, EACCES), for the callers that ask it.
WriteFault AskWriteFault(WriteKind kind, const QString& path);

// Removes a file (a link itself, not what it points to); true when it is gone.
bool RemoveFile(const QString& path);
// Removes a folder with all it holds; true when it is gone.
bool RemoveFolder(const QString& folder);
// Removes a folder that holds nothing; false when it holds something or cannot be removed.
bool RemoveEmptyFolder(const QString& folder);
// Makes a new folder of a name no entry takes, `pattern` ending in XXXXXX
// (mkdtemp(3)), its owner's alone; its path, empty when none could be made.
QString MakeUniqueFolder(const QString& pattern);
// Renames a file or folder, replacing a file of the new name (rename(2));
// true when it was renamed.
bool RenameEntry(const QString& from, const QString& to);

}  // namespace pf
