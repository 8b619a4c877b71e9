#pragma once
// The settings store's files as this program last read or wrote them. A file
// is parsed again only when it changed on disk since, so that a start reads
// each store once however many values it asks for, while a value another
// running program wrote (a second start handing over its work) is seen at the
// next access.
//
// A change is told by the file's identity and status: its device and inode
// (a rewrite renames a new file over the old one), size, modification time
// and status-change time, in nanoseconds (a change in place moves the latter,
// which no program can set back). Two changes within one tick of the file
// system's clock may leave all of these alike: a file whose times are that
// recent is compared by its bytes until they are older.
#include "platform/store_text.h"

#include <QString>

#include <functional>
#include <sys/types.h>

namespace pf {

// One state of a file on disk; two stamps alike are the same file unless
// both times are within one tick of the file system's clock.
struct StoreFileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const StoreFileStamp&) const = default;
};

// The stamp of the file as the file system gives it (not existing when it
// cannot be read).
StoreFileStamp StoreFileStampOnDisk(const QString& fileName);

// Tests give the stamps the cache goes by (of a file changed within a tick,
// or long ago); an empty function goes back to the file system's.
void SetStoreStampReader(std::function<StoreFileStamp(const QString&)> reader);

// The store of the file as it is on disk now (a missing file is an empty
// store); nullptr when it exists but cannot be read. The store stays valid
// until the next call of these functions; changing it changes what later
// calls answer for the file, so a change is followed by WriteStoreFile, or
// by ForgetStoreFile when it is not to stand.
StoreDocument* CurrentStore(const QString& fileName);

// Rewrites the file atomically with `store` (the one CurrentStore gave, or
// another); true when it was written. The cache then holds what was written;
// after a failure it holds nothing for the file.
bool WriteStoreFile(const QString& fileName, const StoreDocument& store);

// Drops what the cache holds for the file, or for every file.
void ForgetStoreFile(const QString& fileName);
void ForgetStoreFiles();

}  // namespace pf
