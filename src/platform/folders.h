#pragma once
// The program folder, the user's documents and desktop folders, and the
// installation of the program folder from the shipped data.
#include <QDate>
#include <QString>

namespace pf {

// $PUCKFORGE_HOME when set, else the user's data location + "/Puckforge".
QString ProgramFolder();
QString DocumentsFolder();
QString DesktopFolder();
// Where the shipped data/ folder was installed (or the source tree's data/).
QString InstalledDataFolder();

// Makes the program folder when it is missing, nothing inside it; false when
// it cannot be created.
bool MakeProgramFolder();
// Copies every shipped file the program folder lacks into it (files the user
// already has are kept) and makes the machine-wide product key with
// InstallDir and ProductName, as an installation leaves them. The start does
// it once it holds the library, so a start refused writes nothing there.
void InstallShippedFiles();
// Both of the above; false when the program folder cannot be created.
bool InstallProgramFolder();

// This running program's own folder for scratch files (working files of the
// slots, unpacked members, exported drills), made on first use under the
// system's temporary folder and removed when the program ends. Two running
// copies never share one.
QString ScratchFolder();
// Empties the scratch folder; the folder itself stays for the rest of the run.
void ClearScratchFolder();
// Removes the scratch folders of programs that ended without removing theirs
// (killed, crashed): each folder holds its program's lock, and one whose lock
// is stale is abandoned. Done when this program makes its own.
void RemoveAbandonedScratchFolders();

// The folder "Recovered" of the program folder, where files that nothing names
// any more are kept (never deleted) so that they can be imported again.
QString RecoveredFolder();
// Moves a file or folder into RecoveredFolder() + "/" + within, under its own
// name or, when that is taken, its name with "-2", "-3" ... before the
// extension; false when it could not be moved.
bool MoveIntoRecovered(const QString& path, const QString& within = QString());

// Keeps a damaged file beside its place for whoever wants to look at it: it
// is renamed "<its name without extension>-<yyyy-MM-dd of day>.damaged", or
// "...-2.damaged", "-3" ... when that is taken, so that a second one the same
// day never takes the first one's place. Answers the new file name, or ""
// when the file is not there or could not be renamed.
QString KeepAsDamaged(const QString& path, const QDate& day);
// Puts a file kept by KeepAsDamaged back in its place; false when it could not.
bool PutDamagedBack(const QString& keptName, const QString& path);

// A file or folder name looked up the way a case-insensitive disk would: the
// existing entry of `folder` whose name matches `name` without regard to case,
// or folder + "/" + name when there is none. An absolute name is taken as it is.
QString PathNoCase(const QString& folder, const QString& name);

}  // namespace pf
