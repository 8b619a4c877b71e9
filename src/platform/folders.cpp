#include "platform/folders.h"

#include "core/run_time_error.h"
#include "platform/file_writes.h"
#include "platform/registry.h"
#include "platform/shared_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#ifndef PUCKFORGE_SOURCE_DATA_DIR
#define PUCKFORGE_SOURCE_DATA_DIR ""
#endif
#ifndef PUCKFORGE_INSTALLED_DATA_DIR
#define PUCKFORGE_INSTALLED_DATA_DIR ""
#endif

namespace pf {

QString ProgramFolder() {
    const QString home = qEnvironmentVariable("PUCKFORGE_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Puckforge";
}

QString DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString DesktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString InstalledDataFolder() {
    const QString beside =
        QCoreApplication::applicationDirPath() + "/../share/puckforge/data";
    for (const QString& candidate :
         {beside, QStringLiteral(PUCKFORGE_INSTALLED_DATA_DIR), QStringLiteral(PUCKFORGE_SOURCE_DATA_DIR)}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
    }
    return QString();
}

namespace {

// The help pages and the guides stay where they are installed: they belong to
// the program, not to the user's library, and a copy would go on describing
// an older version after an update.
const QString kReadInPlace = QStringLiteral("help/");

// The templates a coach deleted or renamed are his choice: the shipped ones
// go into a templates folder that holds none, and the start brings back those
// of a kind no template is left of.
bool IsShippedTemplate(const QString& relative) {
    return relative.startsWith(QLatin1String("Templates/")) && relative.count('/') == 1 &&
           relative.endsWith(QLatin1String(".pft"), Qt::CaseInsensitive);
}

bool HoldsTemplates(const QString& folder) {
    return !QDir(folder).entryList({"*.pft", "*.PFT"}, QDir::Files).isEmpty();
}

void CopyMissingFiles(const QString& from, const QString& to) {
    const bool templatesKept = HoldsTemplates(to + "/Templates");
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        if (relative.startsWith(kReadInPlace)) continue;
        if (templatesKept && IsShippedTemplate(relative)) continue;
        const QString target = to + "/" + relative;
        if (QFileInfo::exists(target)) continue;
        CopyFileShared(source, target);
    }
}

void EnsureMachineKeys(const QString& programFolder) {
    const QString productKey = "HKEY_LOCAL_MACHINE\\Software\\Puckforge\\";
    if (RegRetrieve(productKey, "InstallDir").ok()) return;
    if (!RegCreateKey(productKey)) return;
    RegCreateKey("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Puckforge\\");
    RegAdd(productKey, "InstallDir", programFolder);
    RegAdd(productKey, "ProductName", "Puckforge");
}

}  // namespace

bool MakeProgramFolder() { return MakeFolders(ProgramFolder()); }

void InstallShippedFiles() {
    const QString folder = ProgramFolder();
    const QString data = InstalledDataFolder();
    if (!data.isEmpty()) CopyMissingFiles(data, folder);
    EnsureMachineKeys(folder);
}

bool InstallProgramFolder() {
    if (!MakeProgramFolder()) return false;
    InstallShippedFiles();
    return true;
}

namespace {
const QString kScratchPattern = QStringLiteral("Puckforge-XXXXXX");
const QString kScratchOwner = QStringLiteral("/owner.lock");
}  // namespace

namespace {
// The scratch folder of this run, removed with what it holds when the program ends.
struct OwnScratchFolder {
    QString path = MakeUniqueFolder(QDir::tempPath() + "/" + kScratchPattern);
    ~OwnScratchFolder() {
        if (!path.isEmpty()) RemoveFolder(path);
    }
};
}  // namespace

QString ScratchFolder() {
    static OwnScratchFolder scratch;
    if (scratch.path.isEmpty()) throw RunTimeError::PermissionDenied(QDir::tempPath());
    // Held while the program runs; released when it ends, before the folder goes.
    static QLockFile owner(scratch.path + kScratchOwner);
    [[maybe_unused]] static const bool claimed = [] {
        owner.setStaleLockTime(0);
        const bool locked = owner.tryLock(0);
        RemoveAbandonedScratchFolders();
        return locked;
    }();
    return scratch.path;
}

namespace {

// A program writes its lock's owner at once when it makes its folder; a minute
// later, a folder still without a lock, or with a lock that names no owner,
// was left by a program killed while it made them.
constexpr qint64 kMakingSeconds = 60;

bool OlderThanMaking(const QFileInfo& entry) {
    return entry.lastModified().secsTo(QDateTime::currentDateTime()) > kMakingSeconds;
}

}  // namespace

void RemoveAbandonedScratchFolders() {
    const QDir temp(QDir::tempPath());
    QString pattern = kScratchPattern;
    pattern.replace('X', '?');
    for (const QFileInfo& folder : temp.entryInfoList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QFileInfo lockFile(folder.absoluteFilePath() + kScratchOwner);
        if (!lockFile.exists()) {
            if (OlderThanMaking(folder)) RemoveEmptyFolder(folder.absoluteFilePath());  // removes nothing that holds a file
            continue;
        }
        if (lockFile.size() == 0) {
            if (OlderThanMaking(lockFile)) RemoveFolder(folder.absoluteFilePath());
            continue;
        }
        QLockFile lock(lockFile.absoluteFilePath());
        lock.setStaleLockTime(0);  // stale only when its program is gone
        if (!lock.tryLock(0)) continue;
        lock.unlock();
        RemoveFolder(folder.absoluteFilePath());
    }
}

void ClearScratchFolder() {
    const QDir scratch(ScratchFolder());
    for (const QFileInfo& entry : scratch.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.absoluteFilePath() == scratch.path() + kScratchOwner) continue;  // the program still runs
        if (entry.isDir()) RemoveFolder(entry.absoluteFilePath());
        else RemoveFile(entry.absoluteFilePath());
    }
}

QString RecoveredFolder() { return ProgramFolder() + "/Recovered"; }

bool MoveIntoRecovered(const QString& path, const QString& within) {
    const QString folder = within.isEmpty() ? RecoveredFolder() : RecoveredFolder() + "/" + within;
    if (!MakeFolders(folder)) return false;
    const QFileInfo info(path);
    QString target = folder + "/" + info.fileName();
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        const QString suffix = info.isDir() || info.suffix().isEmpty() ? QString() : "." + info.suffix();
        const QString base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
        target = folder + "/" + base + "-" + QString::number(n) + suffix;
    }
    return RenameEntry(path, target);
}

QString KeepAsDamaged(const QString& path, const QDate& day) {
    const QFileInfo info(path);
    if (!info.isFile()) return QString();
    const QString base = info.absolutePath() + "/" + info.completeBaseName() + "-" + day.toString("yyyy-MM-dd");
    QString aside = base + ".damaged";
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + "-" + QString::number(n) + ".damaged";
    return RenameEntry(path, aside) ? QFileInfo(aside).fileName() : QString();
}

bool PutDamagedBack(const QString& keptName, const QString& path) {
    return !QFileInfo::exists(path) && RenameEntry(QFileInfo(path).absolutePath() + "/" + keptName, path);
}

QString PathNoCase(const QString& folder, const QString& name) {
    if (QDir::isAbsolutePath(name)) return name;
    const QString exact = folder + "/" + name;
    if (QFileInfo::exists(exact)) return exact;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + "/" + entry;
    return exact;
}

}  // namespace pf
