/*
 * Logs calls that ask for the logo manager and keeps only its flags: showing sets the open flag to
 * -1, unloading clears it.
 */
#include "logos/logo_control.h"

#include "model/preference_store.h"
#include "core/standin_log.h"

namespace pf {

int16_t gLogoControlOpen = 0;
int16_t gLogoMoveMode = 0;

void LogoControl_SaveAFewThings() {
    LogStandIn("SaveAFewThings");
    SaveOnePref("LogoMngrLeft", 0);
    SaveOnePref("LogoMngrTop", 0);
}

void UnloadLogoControl() {
    LogStandIn("UnloadLogoControl");
    gLogoControlOpen = 0;
}

void ShowLogoControl() {
    LogStandIn("ShowLogoControl");
    gLogoControlOpen = -1;
}

void LogoControl_ESCbut_Click() {
    LogStandIn("LogoControl_ESCbut_Click");
    // Only -1 counts as move mode here; otherwise Esc marks the manager closed.
    if (gLogoMoveMode == -1) gLogoMoveMode = 0;
    else gLogoControlOpen = 0;
}

void ShowExportPro() { LogStandIn("ExportPro"); }

}  // namespace pf
