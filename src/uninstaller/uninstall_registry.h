#pragma once
// The uninstaller's own copy of the settings-store helpers it needs: reading
// and writing a value of a machine-wide key, and the administrator test. The
// store is the program's: one text file for HKEY_LOCAL_MACHINE in the program
// folder, one section per key; a write never creates a key.
#include "platform/reg_reading.h"

#include <QString>

namespace pf::uninstall {

// Reads the value valueName of the key: "OK", "Error 1" (no such key) or
// "Error 3" (no such value).
RegReading RegRetrieve(const QString& key, const QString& valueName);
// Writes value as the value valueName of the key, which must exist: "OK",
// "Error 1" (the key cannot be opened) or "Error 2" (the write failed).
QString RegAdd(const QString& key, const QString& valueName, const QString& value);

// True when the machine-wide product key may be written (TestItem = "55",
// left in place).
bool CheckAdmin();

extern const QString kMachineProductKey;  // "HKEY_LOCAL_MACHINE\Software\Puckforge\"

// The program folder: $PUCKFORGE_HOME when set, else the user's data folder
// + "/Puckforge"; the machine-wide store lives there. Tests point it elsewhere.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

}  // namespace pf::uninstall
