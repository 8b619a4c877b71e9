#include "uninstaller/installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pf::uninstall {

namespace {

const char* const kManifest = "share/puckforge/install_manifest.txt";
const char* const kProgram = "bin/puckforge";

// The path of a manifest line under the prefix, or "" when it would lead
// elsewhere.
QString UnderPrefix(const QString& prefix, const QString& line) {
    const QString relative = line.trimmed();
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.startsWith('~')) return QString();
    const QString root = QDir::cleanPath(prefix);
    const QString path = QDir::cleanPath(root + "/" + relative);
    if (!path.startsWith(root + "/")) return QString();
    return path;
}

bool IsFileOrLink(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() || info.isFile();
}

// Whether the entry really lies inside the prefix: its folder with every
// symbolic link resolved. A link to a folder elsewhere (share/puckforge/x ->
// /etc) would otherwise lead a manifest line out of the installation; the
// entry itself may be a link, which is removed as a link.
bool ReallyUnderPrefix(const QString& prefix, const QString& path) {
    const QString root = QFileInfo(prefix).canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !root.isEmpty() && !folder.isEmpty() && (folder == root || folder.startsWith(root + "/"));
}

QString ShareFolder(const QString& prefix) { return QDir::cleanPath(prefix) + "/share/puckforge"; }

bool SystemFolderAccess(const QString& folder) {
#ifdef Q_OS_WIN
    return QFileInfo(folder).isWritable();
#else
    return access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
#endif
}

FolderAccess& CurrentFolderAccess() {
    static FolderAccess access = SystemFolderAccess;
    return access;
}

// In a sticky folder (like /tmp) only the owner of an entry, the folder's
// owner or root may delete it.
bool StickyFolderAllowsRemoval(const QString& folder, const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    Q_UNUSED(path);
    return true;
#else
    struct stat folderInfo {}, entryInfo {};
    if (stat(QFile::encodeName(folder).constData(), &folderInfo) != 0 || !(folderInfo.st_mode & S_ISVTX)) return true;
    if (lstat(QFile::encodeName(path).constData(), &entryInfo) != 0) return true;
    const uid_t user = geteuid();
    return user == 0 || entryInfo.st_uid == user || folderInfo.st_uid == user;
#endif
}

}  // namespace

void SetFolderAccess(FolderAccess access) { CurrentFolderAccess() = access ? access : SystemFolderAccess; }

QStringList FoldersBarringRemoval(const QString& prefix) {
    QStringList barring;
    const auto check = [&](const QString& folder, const QString& entry) {
        if (barring.contains(folder)) return;
        if (!CurrentFolderAccess()(folder) || !StickyFolderAllowsRemoval(folder, entry)) barring << folder;
    };
    const QString share = ShareFolder(prefix);
    const auto inShare = [&](const QString& folder) { return folder == share || folder.startsWith(share + "/"); };
    for (const QString& path : ManifestFiles(prefix)) {
        if (!IsFileOrLink(path)) continue;
        QString folder = QFileInfo(path).absolutePath();
        check(folder, path);
        // A share folder left empty is removed too: its parent changes.
        for (; inShare(folder); folder = QFileInfo(folder).absolutePath()) check(QFileInfo(folder).absolutePath(), folder);
    }
    return barring;
}

QString InstallerCommand(const QString& installDir) { return installDir + "\\setup\\setup.exe  /u"; }

QString ManifestPath(const QString& prefix) { return QDir::cleanPath(prefix) + "/" + kManifest; }

QStringList ManifestFiles(const QString& prefix) {
    QFile file(ManifestPath(prefix));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList files;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString path = UnderPrefix(prefix, QString::fromUtf8(line));
        if (!path.isEmpty() && !files.contains(path)) files << path;
    }
    return files;
}

QString FindInstallation(const QString& ownPrefix, const QString& installDir, bool installDirRead) {
    const bool named = installDirRead && !installDir.trimmed().isEmpty();
#ifdef Q_OS_WIN
    Q_UNUSED(ownPrefix);
    return named && QFileInfo(installDir).isDir() ? installDir : QString();
#else
    for (const QString& prefix : {ownPrefix, named ? installDir : QString()})
        if (!prefix.isEmpty() && QFileInfo(ManifestPath(prefix)).isFile()) return QDir::cleanPath(prefix);
    return QString();
#endif
}

QString NotFoundMessage(const QString& ownPrefix, const QString& installDir, bool installDirRead) {
#ifdef Q_OS_WIN
    Q_UNUSED(ownPrefix);
    const QString where = installDirRead ? installDir : QString::fromUtf8("(aucun dossier n'est inscrit)");
#else
    QString where = QString::fromUtf8("aucune installation dans ") + QDir::cleanPath(ownPrefix);
    if (installDirRead && !installDir.trimmed().isEmpty() && QDir::cleanPath(installDir) != QDir::cleanPath(ownPrefix))
        where += QString::fromUtf8(" ni dans ") + installDir;
#endif
    return QString::fromUtf8("Le dossier d'installation de Puckforge est introuvable : ") + where +
           QString::fromUtf8(".\r\nLa désinstallation n'a pas été faite.");
}

QString CheckInstallation(const QString& prefix) {
#ifdef Q_OS_WIN
    const QString program = prefix + "/setup/setup.exe";
    if (!QFileInfo(program).isFile())
#else
    const QString program = QDir::cleanPath(prefix) + "/" + kProgram;
    if (!ManifestFiles(prefix).contains(program) || !IsFileOrLink(program))
#endif
        return QString::fromUtf8("Le programme de Puckforge est introuvable dans cette installation : ") + program +
               QString::fromUtf8(".\r\nLa désinstallation n'a pas été faite.");
    return QString();
}

RemovalResult RemoveInstalledFiles(const QString& prefix) {
    RemovalResult result;
    const QString manifest = ManifestPath(prefix);
    QStringList files = ManifestFiles(prefix);
    files.removeAll(manifest);
    files << manifest;  // last, so a removal cut short can be run again
    QStringList folders;
    for (const QString& path : files) {
        if (!IsFileOrLink(path)) continue;  // gone already; folders are never in the list's hands
        if (!ReallyUnderPrefix(prefix, path)) {
            result.failed << path;  // left where it is: it is not the installation's
            continue;
        }
        if (QFile::remove(path)) ++result.removed;
        else result.failed << path;
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder)) folders << folder;
    }
    // Folders of the program's own share folder that are left empty, deepest first.
    const QString share = ShareFolder(prefix);
    std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString folder : folders) {
        while ((folder == share || folder.startsWith(share + "/")) && QDir(folder).isEmpty()) {
            if (!QDir().rmdir(folder)) break;
            folder = QFileInfo(folder).absolutePath();
        }
    }
    return result;
}

}  // namespace pf::uninstall
