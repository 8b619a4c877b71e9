#pragma once
// Stand-in for the logo manager and the picture export until they are built.
#include <cstdint>

namespace pf {

extern int16_t gLogoControlOpen;  // -1 while the logo manager is open
extern int16_t gLogoMoveMode;     // -1 while its move mode is on: the rink logo can be dragged

// Shows the logo manager, modeless, owned by the main window.
void ShowLogoControl();
// The manager's Cancel: leaves the move mode or closes the manager.
void LogoControl_ESCbut_Click();

void LogoControl_SaveAFewThings();
void UnloadLogoControl();
void ShowExportPro();

}  // namespace pf
