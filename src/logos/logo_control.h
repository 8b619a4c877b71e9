#pragma once
// The logo manager (LogoControl) and the picture export (ExportPro): modeless
// tool windows owned by the main window. The rest of the program reaches them
// through these procedures only.
#include <cstdint>

namespace pf {

extern bool gLogoControlOpen;  // while the logo manager is open
extern bool gLogoMoveMode;     // while its move panel is shown: the rink finds only the logo

// Shows the logo manager, or brings it forward when it is open.
void ShowLogoControl();
// The manager's Esc: one step back (side panel, then edit part, then the window).
void LogoControl_ESCbut_Click();
// The displayed drill changed: a pending command is dropped and the commands
// follow the new slot.
void LogoControl_DrillChanged_Message();
// Keeps the last logo, the position and the remembered password (at exit).
void LogoControl_SaveAFewThings();
void UnloadLogoControl();
// Shows the picture export, or brings it forward when it is open.
void ShowExportPro();

}  // namespace pf
