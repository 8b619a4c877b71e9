#include "platform/store_cache.h"

#include "platform/file_save.h"
#include "platform/shared_folder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <sys/stat.h>

namespace pf {

namespace {

qint64 Nanoseconds(const struct timespec& time) { return qint64(time.tv_sec) * 1000000000 + time.tv_nsec; }

qint64 NowNs() { return QDateTime::currentMSecsSinceEpoch() * 1000000; }

std::function<StoreFileStamp(const QString&)> stampReader;

StoreFileStamp StampOf(const QString& fileName) {
    return stampReader ? stampReader(fileName) : StoreFileStampOnDisk(fileName);
}

// True when any later change of the file must show in its stamp: its times
// are older than a tick of the file system's clock (at most a hundredth of a
// second where it keeps finer times than seconds, 50 ms allowed; two seconds
// where it keeps whole seconds, or less). A store is written in far less
// than a tick only when it is small, so a big one is seldom read twice.
bool Settled(const StoreFileStamp& stamp, qint64 checkedNs) {
    if (!stamp.exists) return true;
    const qint64 latest = std::max(stamp.modifiedNs, stamp.changedNs);
    const bool wholeSeconds = stamp.modifiedNs % 1000000000 == 0 && stamp.changedNs % 1000000000 == 0;
    const qint64 tick = wholeSeconds ? 2000000000LL : 50000000LL;
    return checkedNs - latest > tick;
}

size_t Digest(const QByteArray& bytes) { return qHash(bytes, 0); }

struct CachedStore {
    StoreFileStamp stamp;
    bool settled = false;
    qint64 size = 0;  // of the bytes the store was read from or written as
    size_t digest = 0;
    StoreDocument store;
};

// The user's store and the machine-wide one, and any other a test points the
// program at; a handful at most.
QHash<QString, CachedStore> cache;
constexpr int kMostFilesKept = 8;

// The whole file, or nothing when it cannot be read (gone, or too big for
// the memory left).
std::optional<QByteArray> ReadBytes(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    try {
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace

StoreFileStamp StoreFileStampOnDisk(const QString& fileName) {
    struct stat info {};
    StoreFileStamp stamp;
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = Nanoseconds(info.st_mtim);
    stamp.changedNs = Nanoseconds(info.st_ctim);
    return stamp;
}

void SetStoreStampReader(std::function<StoreFileStamp(const QString&)> reader) { stampReader = std::move(reader); }

StoreDocument* CurrentStore(const QString& fileName) {
    const qint64 checked = NowNs();
    const StoreFileStamp stamp = StampOf(fileName);
    auto kept = cache.find(fileName);
    if (kept != cache.end() && kept->stamp == stamp && kept->settled) return &kept->store;
    if (!stamp.exists) {
        if (kept == cache.end() && cache.size() >= kMostFilesKept) cache.clear();
        CachedStore& empty = cache[fileName];
        empty = CachedStore{stamp, true, 0, Digest(QByteArray()), StoreDocument()};
        return &empty.store;
    }
    const std::optional<QByteArray> bytes = ReadBytes(fileName);
    if (!bytes) {
        cache.remove(fileName);
        return nullptr;
    }
    const size_t digest = Digest(*bytes);
    if (kept != cache.end() && kept->stamp == stamp && kept->size == bytes->size() && kept->digest == digest) {
        kept->settled = Settled(stamp, checked);
        return &kept->store;
    }
    if (kept == cache.end() && cache.size() >= kMostFilesKept) cache.clear();
    CachedStore& read = cache[fileName];
    try {
        read = CachedStore{stamp, Settled(stamp, checked), bytes->size(), digest, StoreDocument::Parse(*bytes)};
    } catch (const std::bad_alloc&) {
        cache.remove(fileName);
        return nullptr;
    }
    return &read.store;
}

// (No fsync: a setting is not worth a disk flush on every write.) Called under
// the store's lock, so the stamp taken after the rename is of this write.
bool WriteStoreFile(const QString& fileName, const StoreDocument& store) {
    QByteArray bytes;
    try {
        bytes = store.Compose();
    } catch (const std::bad_alloc&) {
        ForgetStoreFile(fileName);
        return false;
    }
    MakeFolders(QFileInfo(fileName).absolutePath());
    if (SaveFile(fileName, bytes, false) != SaveFailure::None) {
        ForgetStoreFile(fileName);
        return false;
    }
    const qint64 checked = NowNs();
    CachedStore& written = cache[fileName];
    if (&written.store != &store) written.store = store;
    written.stamp = StampOf(fileName);
    written.settled = Settled(written.stamp, checked);
    written.size = bytes.size();
    written.digest = Digest(bytes);
    return true;
}

void ForgetStoreFile(const QString& fileName) { cache.remove(fileName); }

void ForgetStoreFiles() { cache.clear(); }

}  // namespace pf
