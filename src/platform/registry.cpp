/*
 * Keeps registry-like keys and values in per-root text files and answers reads and writes on them
 * with status texts. A path is split into a root, which picks the file, and levels, which must
 * exist one by one before a value can be reached. A value write passes through a short-lived
 * handle and then a lock file, under which the store is fetched again, changed and saved. Open
 * handles live in one map shared by the functions here, and a handle stays there until it is
 * closed.
 */
#include "platform/registry.h"

#include "platform/store_cache.h"

#include "core/call_trace.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>
#include <map>

namespace pf {

namespace {

constexpr int kMaxPathParts = 32;

struct Root {
    const char* name;
    bool readable;
    bool machineWide;
};

constexpr Root kRoots[] = {
    {"HKEY_CLASSES_ROOT", true, false},     {"HKEY_CURRENT_USER", true, false},
    {"HKEY_LOCAL_MACHINE", true, true},     {"HKEY_USERS", true, false},
    {"HKEY_PERFORMANCE_DATA", false, false}, {"HKEY_CURRENT_CONFIG", true, false},
};

QString userFolderOverride;
QString machineFolderOverride;

// HKEY_LOCAL_MACHINE goes to the machine folder and the other roots to the user's, so HKEY_USERS
// is kept there as HKEY_USERS.reg.
QString StoreFile(const Root& root) {
    const QString folder = root.machineWide ? MachineStoreFolder() : UserStoreFolder();
    return folder + "/" + QString::fromLatin1(root.name) + ".reg";
}

using Store = StoreDocument;

// Serialises the read-modify-write of one store file between processes.
class StoreLock {
public:
    explicit StoreLock(const QString& fileName) : lock_(fileName + ".lock") {
        // The folder must exist before the lock is tried, because QLockFile does not create it.
        // Building lock_ above takes no lock yet, and its destructor gives up a lock that was
        // obtained.
        MakeFolders(QFileInfo(fileName).absolutePath());
        lock_.setStaleLockTime(5000);
        locked_ = TryLockShared(lock_, 3000);
    }
    bool locked() const { return locked_; }

private:
    QLockFile lock_;
    bool locked_ = false;
};

bool CanWrite(const QString& fileName) {
    const QFileInfo file(fileName);
    // A missing file is judged by its nearest existing parent folder, since that is where the
    // missing folders would have to be created.
    if (file.exists()) return file.isWritable();
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot()) folder = QFileInfo(folder.absolutePath());
    return folder.isWritable();
}

const Root* FindRoot(const QString& name, bool forReading) {
    for (const Root& root : kRoots) {
        if (forReading) {
            // Reads match the name exactly, in upper case, and refuse roots not marked readable;
            // the write side ignores case.
            if (root.readable && name == QLatin1String(root.name)) return &root;
        } else if (name.compare(QLatin1String(root.name), Qt::CaseInsensitive) == 0) {
            return &root;
        }
    }
    return nullptr;
}

struct OpenKey {
    const Root* root;
    QString path;  // levels joined by "\"
};

std::map<int32_t, OpenKey> openKeys;
int32_t nextHandle = 0x100;

// Does every level of the path exist in the store?
bool KeyExists(const Store& store, const QStringList& levels) {
    QString path;
    for (const QString& level : levels) {
        path = path.isEmpty() ? level : path + "\\" + level;
        if (!store.HasKey(path)) return false;
    }
    return true;
}

QString WriteRequest(const QString& keyPath, const QString& valueName, const QString& value) {
    const int32_t handle = GetSubkeyHandle(keyPath);
    if (handle == -1) return "Error 1";
    const OpenKey key = openKeys.at(handle);
    bool written = false;
    const QString fileName = StoreFile(*key.root);
    {
        // GetSubkeyHandle looked before the lock was held, so another process may have changed the
        // file since. The store is fetched and the key checked again here; a failed lock, a
        // vanished key or a failed save all end as Error 2.
        StoreLock lock(fileName);
        Store* store = lock.locked() ? CurrentStore(fileName) : nullptr;
        if (store && store->HasKey(key.path)) {
            // A C string ends at NUL.
            store->SetValue(key.path, valueName, value.section(QChar(0), 0, 0));
            written = WriteStoreFile(fileName, *store);
        }
    }
    // The lock is already released here, and the handle is closed on success and failure alike.
    CloseSubkey(handle);
    return written ? "OK" : "Error 2";
}

}  // namespace

QString UserStoreFolder() {
    if (!userFolderOverride.isEmpty()) return userFolderOverride;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Puckforge";
}

QString MachineStoreFolder() {
    if (!machineFolderOverride.isEmpty()) return machineFolderOverride;
    return ProgramFolder();
}

void SetStoreFolders(const QString& userFolder, const QString& machineFolder) {
    userFolderOverride = userFolder;
    machineFolderOverride = machineFolder;
    ForgetStoreFiles();
}

int OpenKeyHandleCount() { return int(openKeys.size()); }

int32_t GetSubkeyHandle(const QString& keyPath) {
    ProcTrace trace("GetSubkeyHandle");
    QStringList parts;
    for (const QString& part : keyPath.trimmed().split('\\', Qt::SkipEmptyParts)) {
        parts << part;
        // The root counts towards the 32 parts, leaving at most 31 levels below it.
        if (parts.size() > kMaxPathParts) return -1;
    }
    if (parts.isEmpty()) return -1;
    const Root* root = FindRoot(parts.takeFirst().toUpper(), false);
    if (!root) return -1;
    const QString fileName = StoreFile(*root);
    if (!CanWrite(fileName)) return -1;
    const Store* store = CurrentStore(fileName);
    if (!store || !KeyExists(*store, parts)) return -1;
    const int32_t handle = nextHandle++;
    openKeys[handle] = OpenKey{root, parts.join('\\')};
    return handle;
}

int16_t CloseSubkey(int32_t handle) {
    ProcTrace trace("CloseSubkey");
    return openKeys.erase(handle) == 1 ? 0 : -1;
}

RegReading RegRetrieve(const QString& key, const QString& valueName) {
    ProcTrace trace("RegRetrieve");
    const int cut = int(key.indexOf('\\'));
    const QString rootName = cut < 0 ? key : key.left(cut);
    QString subKey = cut < 0 ? QString() : key.mid(cut + 1);
    if (subKey.endsWith('\\')) subKey.chop(1);
    const Root* root = FindRoot(rootName, true);
    if (!root) return {"Error 1"};
    QStringList levels;
    // Splitting an empty text would give one empty level, which the next check would refuse. A
    // bare root name therefore keeps an empty list and reads from the root itself.
    if (!subKey.isEmpty()) levels = subKey.split('\\');
    if (levels.contains(QString())) return {"Error 1"};  // a doubled or leading "\"
    const Store* store = CurrentStore(StoreFile(*root));
    if (!store || !KeyExists(*store, levels)) return {"Error 1"};
    const QString* value = store->Value(levels.join('\\'), valueName);
    if (!value) return {"Error 3"};  // the size query fails, then the read
    return {"OK", *value};
}

QString RegAdd(const QString& key, const QString& valueName, const QString& value) {
    ProcTrace trace("RegAdd");
    return WriteRequest(key, valueName, value);
}

QString RegUpdate(const QString& key, const QString& valueName, const QString& value) {
    ProcTrace trace("RegUpdate");
    return WriteRequest(key, valueName, value);
}

bool RegCreateKey(const QString& keyPath) {
    ProcTrace trace("RegCreateKey");
    QStringList parts = keyPath.trimmed().split('\\', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > kMaxPathParts) return false;
    const Root* root = FindRoot(parts.takeFirst().toUpper(), false);
    if (!root) return false;
    const QString fileName = StoreFile(*root);
    // The lock comes first because its constructor makes the store folder, which CanWrite then
    // finds.
    StoreLock lock(fileName);
    Store* store = lock.locked() && CanWrite(fileName) ? CurrentStore(fileName) : nullptr;
    if (!store) return false;
    QString path;
    // Parents are added before children, as KeyExists wants each level: Software\Puckforge adds
    // Software, then Software\Puckforge.
    for (const QString& level : parts) {
        path = path.isEmpty() ? level : path + "\\" + level;
        store->AddKey(path);
    }
    return WriteStoreFile(fileName, *store);
}

}  // namespace pf
