#pragma once
// The program-wide block of user preferences: line-end sizes, the twelve-colour
// palette, the main window's place, the sheet position, the last templates, the
// instruction display and the drill-open window. Written on the first run, read
// when the main window is up, written back when it closes.
#include "model/user_pref_values.h"

namespace pf {

// What the first-run values are written over: every value (a repair of the
// stored block), or only the values missing, so that what an administrator
// or an earlier start stored stays.
enum class PrefsFill { All, OnlyMissing };

// The palette, sheet position and instruction display before the preferences
// are read: 12 empty colours, the sheet centred.
void ResetUserPrefValues();
void GenUserPrefs(PrefsFill fill = PrefsFill::All);
void GenDefColors(PrefsFill fill = PrefsFill::All);
void GetColorPicks();
void ReadUserPrefs();
void SaveUserPrefs();

}  // namespace pf
