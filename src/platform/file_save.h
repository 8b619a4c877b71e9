#pragma once
// Saving a file whole or not at all: the bytes go to a new file beside the
// target, every write and the close are checked, and only a complete file is
// renamed over the old one, so a crash or a full disk leaves the old file whole.
// A save that is killed half-way leaves its new file behind under a name of the
// program's own (".<name>.pf-save-XXXXXX"); the next save of a file of that kind
// removes it.
#include "platform/file_writes.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>

namespace pf {

// Why a save failed.
enum class SaveFailure { None, NoSpace, NoAccess };

// Writes `bytes` as the file `target` (its folder must exist); with `sync` the
// new file reaches the disk before it replaces the old one. The old file is as
// it was unless None is answered.
SaveFailure SaveFile(const QString& target, const QByteArray& bytes, bool sync = true);
// The same, true when it was written.
bool SaveWholeFile(const QString& target, const QByteArray& bytes);
// The same; a failure raises the run-time error a user can look up: 61 "Disk
// full" when the disk has no room left, else 70 "Permission denied".
void SaveWholeFileOrRaise(const QString& target, const QByteArray& bytes);
// The run-time error of a failed save.
[[noreturn]] void RaiseSaveFailure(SaveFailure failure, const QString& target);
// Makes a folder and its parents for the files about to be saved there; a
// failure raises the run-time error of a failed save (61 on a full disk).
void MakeFolderOrRaise(const QString& folder);

// Removes what earlier saves of files of the target's kind (its extension) left
// beside it when they were killed: the new file of a save and, for an archive,
// the one libzip writes beside that (".<name>.pf-save-XXXXXX.XXXXXX").
void RemoveSaveLeftovers(const QString& target);

// While one lives, the leftovers of each folder and kind are removed at the
// first save there only: no save of this run leaves any behind, so a batch of
// saves into one folder looks through it once.
class LeftoversSweptOnce {
public:
    LeftoversSweptOnce();
    ~LeftoversSweptOnce();
    LeftoversSweptOnce(const LeftoversSweptOnce&) = delete;
    LeftoversSweptOnce& operator=(const LeftoversSweptOnce&) = delete;

private:
    bool outer_;
};

// The name of the new file a save of `target` writes before renaming it (made
// and closed, so that no other save takes it); empty when none can be made.
QString NewFileBeside(const QString& target);
// A name of that form that no file takes, for a writer that makes the file
// itself (libzip); empty when the folder cannot be written.
QString NewNameBeside(const QString& target);

// Renames a complete new file over `target` once the write fault lets it
// (platform/file_writes.h); the new file is removed when it may not or cannot be.
SaveFailure ReplaceWithNewFile(const QString& newFile, const QString& target, WriteKind kind = WriteKind::File);

// The failure of a file that could not be written, from the system's error.
SaveFailure FailureOfLastError();
// The failure of a write to `file` that fell short, right after it: Qt tells
// no room as a resource error, or, for a write it cut short, leaves the
// system's error alone to say why.
SaveFailure FailureOfWrite(const QFileDevice& file);

// Makes the names a folder holds last through a power cut (its entries
// renamed, made or removed); false when the system could not.
bool SyncFolder(const QString& folder);
// Makes everything written to the file system that holds `path` last, file
// contents and names alike; false when the system could not.
bool SyncFileSystem(const QString& path);
// Writes all of `bytes` into a file opened unbuffered (QIODevice::Unbuffered,
// so that a full disk shows at the write); the failure, NoSpace when the disk
// has no room left, however much of the bytes went in before.
SaveFailure WriteAll(QFileDevice& file, const QByteArray& bytes);
// The same once the write fault (platform/file_writes.h) lets a write of that
// kind to `target` through; a failing one answers its failure.
SaveFailure WriteAllOrFault(QFileDevice& file, const QByteArray& bytes, WriteKind kind, const QString& target);
// The failure a save meets for a fault of the write seam.
SaveFailure FailureOfFault(WriteFault fault);

// The bytes a user may still write on the disk that holds `folder` (its
// nearest existing parent when it does not exist yet); 0 when unknown.
qint64 FreeBytesOn(const QString& folder);
// Test seam: answers FreeBytesOn in place of the disk. Null (the default)
// asks the disk.
using FreeBytesProbe = std::function<qint64(const QString& folder)>;
void SetFreeBytesProbe(FreeBytesProbe probe);

// Test seam: the write fault (platform/file_writes.h) for the saved files and
// archives alone, asked with the target of each; what it answers makes that
// save fail, as a full disk or a folder that turned read-only would. Null (the
// default) lets every write through.
using SaveFault = std::function<SaveFailure(const QString& target)>;
void SetSaveFault(SaveFault fault);

}  // namespace pf
