#include "uninstaller/uninstall_registry.h"

#include "platform/store_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace pf::uninstall {

QString gRegKey;
QString gRegValueName;
QString gRegValue;
const QString kMachineProductKey = "HKEY_LOCAL_MACHINE\\Software\\Puckforge\\";

namespace {

QString folderOverride;

QString StoreFile() { return ProgramFolder() + "/HKEY_LOCAL_MACHINE.reg"; }

struct Value {
    QString name, text;
};
struct Key {
    QString path;
    QList<Value> values;
};

bool Load(QList<Key>& keys) {
    keys.clear();
    QFile file(StoreFile());
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    Key* current = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith('[') && line.endsWith(']')) {
            keys.append(Key{line.mid(1, line.size() - 2), {}});
            current = &keys.back();
            continue;
        }
        if (!current) continue;
        if (const auto value = ReadStoreValueLine(line)) current->values.append({value->first, value->second});
    }
    return true;
}

// The new files that saves killed before their end left beside the store:
// the program's (".<name>.XXXXXX") and those of older uninstallers
// ("<name>.new<pid>"). Saves run under the store's lock, so none is in progress.
void RemoveSaveLeftovers(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString name = QRegularExpression::escape(info.fileName());
    const QRegularExpression leftover("^(\\." + name + "\\.[A-Za-z0-9]{6}|" + name + "\\.new[0-9]+)$");
    const QDir folder(info.absolutePath());
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (leftover.match(entry).hasMatch()) QFile::remove(folder.filePath(entry));
}

// Written beside the old file and renamed over it, as the program does.
bool Save(const QList<Key>& keys) {
    const QString fileName = StoreFile();
    RemoveSaveLeftovers(fileName);
    QTemporaryFile file(QFileInfo(fileName).absolutePath() + "/." + QFileInfo(fileName).fileName() + ".XXXXXX");
    file.setAutoRemove(false);
    if (!file.open()) return false;
    const QString temporary = file.fileName();
    // The store keeps its permissions (a temporary file's are the owner's only).
    if (QFileInfo::exists(fileName)) file.setPermissions(QFileInfo(fileName).permissions());
    QByteArray text;
    for (const Key& key : keys) {
        text += "[" + key.path.toUtf8() + "]\r\n";
        for (const Value& v : key.values) text += StoreValueLine(v.name, v.text).toUtf8() + "\r\n";
    }
    const bool written = file.write(text) == text.size();
    file.close();
    if (!written || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// The key path below HKEY_LOCAL_MACHINE; empty optional for another root or a
// malformed path.
std::optional<QString> MachinePath(const QString& keyPath) {
    QStringList parts = keyPath.trimmed().split('\\', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.takeFirst().compare("HKEY_LOCAL_MACHINE", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return parts.join('\\');
}

Key* FindKey(QList<Key>& keys, const QString& path) {
    for (Key& k : keys)
        if (k.path.compare(path, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

Value* FindValue(Key& key, const QString& name) {
    for (Value& v : key.values)
        if (v.name.compare(name, Qt::CaseInsensitive) == 0) return &v;
    return nullptr;
}

}  // namespace

QString ProgramFolder() {
    if (!folderOverride.isEmpty()) return folderOverride;
    const QString home = qEnvironmentVariable("PUCKFORGE_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Puckforge";
}

void SetProgramFolder(const QString& folder) { folderOverride = folder; }

QString RegRetrieve() {
    gRegValue = "-";
    const auto path = MachinePath(gRegKey);
    QList<Key> keys;
    if (!path || !Load(keys)) return "Error 1";
    Key* key = FindKey(keys, *path);
    if (!key) return "Error 1";
    const Value* value = FindValue(*key, gRegValueName);
    if (!value) return "Error 3";
    gRegValue = value->text;
    return "OK";
}

QString RegAdd() {
    const auto path = MachinePath(gRegKey);
    if (!path) return "Error 1";
    QLockFile lock(StoreFile() + ".lock");
    lock.setStaleLockTime(5000);
    if (!lock.tryLock(3000)) return "Error 1";
    QList<Key> keys;
    if (!Load(keys)) return "Error 1";
    Key* key = FindKey(keys, *path);
    const QFileInfo file(StoreFile());
    if (!key || !(file.exists() ? file.isWritable() : QFileInfo(file.absolutePath()).isWritable())) return "Error 1";
    const QString text = gRegValue.section(QChar(0), 0, 0);
    if (Value* value = FindValue(*key, gRegValueName)) value->text = text;
    else key->values.append({gRegValueName, text});
    return Save(keys) ? "OK" : "Error 2";
}

bool CheckAdmin() {
    gRegKey = kMachineProductKey;
    gRegValueName = "TestItem";
    gRegValue = "55";
    return RegAdd() == "OK";
}

}  // namespace pf::uninstall
