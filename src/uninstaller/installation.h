#pragma once
// What the uninstaller checks and removes. On Windows the product's installer
// removes it ("setup\setup.exe" of the installation folder, switch /u). Here
// the installation is the one this uninstaller belongs to: the install step
// leaves the list of the files it installed (relative to its prefix) in
// share/puckforge/install_manifest.txt, and the removal deletes those files
// and no other. The user's drills, practices and settings, which live in the
// program folder, are not part of it and stay.
#include <QString>
#include <QStringList>
#include <functional>

namespace pf::uninstall {

// The installer's removal command of an installation folder: the folder
// followed by "\setup\setup.exe  /u" (two blanks before the switch).
QString InstallerCommand(const QString& installDir);

// The manifest of the installation under `prefix`.
QString ManifestPath(const QString& prefix);
// The installed files the manifest names, as absolute paths under `prefix`;
// a line that is empty, absolute or leads out of the prefix is passed over.
QStringList ManifestFiles(const QString& prefix);

// The installation this uninstaller belongs to, found from its own place:
// `ownPrefix` (the folder above its bin folder) when it holds the manifest.
// The installation folder read from the settings (InstallDir) is believed only
// where it names a folder holding a manifest: the program keeps its data
// folder under that name, and the settings a user sees are his own. Empty
// when neither holds one. On Windows: the installation folder read.
QString FindInstallation(const QString& ownPrefix, const QString& installDir, bool installDirRead);
// The message when no installation was found.
QString NotFoundMessage(const QString& ownPrefix, const QString& installDir, bool installDirRead);

// Empty when the installation holds the program; otherwise the message to show.
QString CheckInstallation(const QString& prefix);

// Whether the user may add and delete entries in a folder (write and search
// access, access(2) by default). Tests stand in for a user other than the
// folders' owner; an empty function puts the default back.
using FolderAccess = std::function<bool(const QString& folder)>;
void SetFolderAccess(FolderAccess access);

// The folders the removal would change that the user may not: each folder
// holding an installed file (with the owner's rule of a sticky folder), and
// the parent of each folder of share/puckforge it removes once empty. Empty
// when the user may remove the whole installation.
QStringList FoldersBarringRemoval(const QString& prefix);

struct RemovalResult {
    int removed = 0;
    QStringList failed;  // files that could not be deleted
};
// Deletes the files of the manifest (the manifest last), then the folders of
// share/puckforge they leave empty.
RemovalResult RemoveInstalledFiles(const QString& prefix);

}  // namespace pf::uninstall
