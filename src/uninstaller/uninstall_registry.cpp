#include "uninstaller/uninstall_registry.h"

#include "platform/file_save.h"
#include "platform/store_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

namespace pf::uninstall {

const QString kMachineProductKey = "HKEY_LOCAL_MACHINE\\Software\\Puckforge\\";

namespace {

QString folderOverride;

QString StoreFile() { return ProgramFolder() + "/HKEY_LOCAL_MACHINE.reg"; }

bool Load(StoreDocument& store) {
    store = StoreDocument();
    QFile file(StoreFile());
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    store = StoreDocument::Parse(file.readAll());
    return file.error() == QFileDevice::NoError;
}

// The new files that older uninstallers' saves left beside the store when they
// were killed ("<name>.new<pid>"); the program's own go in the save itself.
// Saves run under the store's lock, so none is in progress.
void RemoveOlderLeftovers(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString name = QRegularExpression::escape(info.fileName());
    const QRegularExpression leftover("^" + name + "\\.new[0-9]+$");
    const QDir folder(info.absolutePath());
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (leftover.match(entry).hasMatch()) QFile::remove(folder.filePath(entry));
}

// Written beside the old file and renamed over it, as the program does.
bool Save(const StoreDocument& store) {
    RemoveOlderLeftovers(StoreFile());
    return SaveFile(StoreFile(), store.Compose(), false) == SaveFailure::None;
}

// The key path below HKEY_LOCAL_MACHINE; empty optional for another root or a
// malformed path.
std::optional<QString> MachinePath(const QString& keyPath) {
    QStringList parts = keyPath.trimmed().split('\\', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.takeFirst().compare("HKEY_LOCAL_MACHINE", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return parts.join('\\');
}

}  // namespace

QString ProgramFolder() {
    if (!folderOverride.isEmpty()) return folderOverride;
    const QString home = qEnvironmentVariable("PUCKFORGE_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Puckforge";
}

void SetProgramFolder(const QString& folder) { folderOverride = folder; }

RegReading RegRetrieve(const QString& key, const QString& valueName) {
    const auto path = MachinePath(key);
    StoreDocument store;
    if (!path || !Load(store) || !store.HasKey(*path)) return {"Error 1"};
    const QString* value = store.Value(*path, valueName);
    if (!value) return {"Error 3"};
    return {"OK", *value};
}

QString RegAdd(const QString& key, const QString& valueName, const QString& value) {
    const auto path = MachinePath(key);
    if (!path) return "Error 1";
    QLockFile lock(StoreFile() + ".lock");
    lock.setStaleLockTime(5000);
    if (!lock.tryLock(3000)) return "Error 1";
    StoreDocument store;
    if (!Load(store)) return "Error 1";
    const QFileInfo file(StoreFile());
    if (!store.HasKey(*path) || !(file.exists() ? file.isWritable() : QFileInfo(file.absolutePath()).isWritable()))
        return "Error 1";
    store.SetValue(*path, valueName, value.section(QChar(0), 0, 0));
    return Save(store) ? "OK" : "Error 2";
}

bool CheckAdmin() {
    return RegAdd(kMachineProductKey, "TestItem", "55") == "OK";
}

}  // namespace pf::uninstall
