#pragma once
// Reading and writing single preferences under the per-user key UserPrefs. A
// preference that is missing is created with the caller's default the first time
// it is read.
#include <QString>
#include <cstdint>

namespace pf {

extern const QString kUserPrefsKey;       // "HKEY_CURRENT_USER\Software\Puckforge\UserPrefs\"
extern const QString kUserProductKey;     // "HKEY_CURRENT_USER\Software\Puckforge\"
extern const QString kMachineProductKey;  // "HKEY_LOCAL_MACHINE\Software\Puckforge\"
extern const QString kProgramVersion;     // "4.17"

void GetOnePref(const QString& name, int16_t& value, int16_t defaultValue);
void GetOnePrefStr(const QString& name, QString& value, const QString& defaultValue);
void SaveOnePref(const QString& name, int16_t value);
void SaveOnePrefStr(const QString& name, const QString& value);
// A preference read as GetOnePref reads it, the default when it is missing,
// without writing anything back: for windows that store only when confirmed.
void ReadOnePref(const QString& name, int16_t& value, int16_t defaultValue);
// A preference's text without writing anything back; false when it is missing.
bool ReadOnePrefStr(const QString& name, QString& value);

// A window's position preference in twips: a whole number of any size (a
// screen far right or below goes beyond 16 bits), `fallback` when it is
// missing (then written) or no such number.
int GetPositionPref(const QString& name, int fallback);
// Positions (twips) of the four drill-open windows, by window number 1..4.
void GetOpenWinPos(int16_t window, float& left, float& top);
void SaveOpenWinPos(int16_t window, float left, float top);

// -1 when the program may write the machine-wide settings, else 0.
void CheckAdmin(int16_t& result);

// The version tag of error reports: 4F17 in French, 4E17 in English.
QString GetVersionTag();

}  // namespace pf
