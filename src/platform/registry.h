#pragma once
// The settings store that stands in for the Windows registry. Keys are addressed
// by text paths ("HKEY_CURRENT_USER\Software\Puckforge\UserPrefs\"), values are
// texts, and each operation answers "OK" or "Error 1" to "Error 4". The key path
// is a root name, then the key's levels, separated by "\" (the program ends it
// with "\").
//
// Each root lives in one text file (per-user ones under the user's configuration
// folder, HKEY_LOCAL_MACHINE in the program folder), one section per key. A key
// exists only once created and a write never creates one. Every access looks at
// the file on disk and reads it again when it changed (platform/store_cache.h),
// so two running instances see each other's writes at once.
#include "platform/reg_reading.h"

#include <QString>
#include <cstdint>

namespace pf {

// Opens a key for reading and writing, level by level; -1 for no key.
int32_t GetSubkeyHandle(const QString& keyPath);
// Closes a handle from GetSubkeyHandle: -1 when closing failed, 0 otherwise.
int16_t CloseSubkey(int32_t handle);

// Reads the value valueName of the key.
RegReading RegRetrieve(const QString& key, const QString& valueName);
// Writes value as the value valueName of the key, which must exist.
QString RegAdd(const QString& key, const QString& valueName, const QString& value);
QString RegUpdate(const QString& key, const QString& valueName, const QString& value);

// Creates a key and its missing parents (the first-run writer's RegCreateKey);
// false when the store cannot be written.
bool RegCreateKey(const QString& keyPath);

// Where the stores live: the per-user folder (default: the user's configuration
// folder + "/Puckforge") and the machine-wide folder (default: the program folder).
QString UserStoreFolder();
QString MachineStoreFolder();
// Tests point the stores elsewhere; an empty text restores the default.
void SetStoreFolders(const QString& userFolder, const QString& machineFolder);

// Number of key handles open now (a failed open leaves none behind).
int OpenKeyHandleCount();

}  // namespace pf
