#pragma once
// The program-wide block of user preferences: line-end sizes, the twelve-colour
// palette, the main window's place, the sheet position, the last templates, the
// instruction display and the drill-open window. Written on the first run, read
// when the main window is up, written back when it closes.
#include "model/user_pref_values.h"

namespace pf {

void GenUserPrefs();
void GenDefColors();
void GetColorPicks();
void ReadUserPrefs();
void SaveUserPrefs();

}  // namespace pf
