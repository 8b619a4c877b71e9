#pragma once
// The uninstaller's own copy of the settings-store helpers it needs: reading
// and writing a value of a machine-wide key, and the administrator test. The
// store is the program's: one text file for HKEY_LOCAL_MACHINE in the program
// folder, one section per key; a write never creates a key.
#include <QString>

namespace pf::uninstall {

extern QString gRegKey;
extern QString gRegValueName;
extern QString gRegValue;

// Reads gRegValueName of gRegKey into gRegValue ("-" unless it succeeded):
// "OK", "Error 1" (no such key) or "Error 3" (no such value).
QString RegRetrieve();
// Writes gRegValue as gRegValueName of gRegKey, which must exist: "OK",
// "Error 1" (the key cannot be opened) or "Error 2" (the write failed).
QString RegAdd();

// True when the machine-wide product key may be written (TestItem = "55",
// left in place).
bool CheckAdmin();

extern const QString kMachineProductKey;  // "HKEY_LOCAL_MACHINE\Software\Puckforge\"

// The program folder: $PUCKFORGE_HOME when set, else the user's data folder
// + "/Puckforge"; the machine-wide store lives there. Tests point it elsewhere.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

}  // namespace pf::uninstall
