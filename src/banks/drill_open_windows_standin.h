#pragma once
// Stand-in for the four drill-open windows until the drill banks provide them:
// no window, only what the main window relies on. Showing one makes it the open
// window (gOpenWinKind), unloading it returns to none; every call is recorded.
#include "banks/open_drill_windows.h"

#include <QStringList>

namespace pf {

class DrillOpenWindowsStandIn : public DrillOpenWindows {
public:
    void ShowModeless(int16_t kind) override;
    void GiveFocus(int16_t kind) override;
    void RefreshList(int16_t kind) override;
    void Unload(int16_t kind) override;
    void TickKeepOpen(int16_t kind) override;
    bool WindowState(int16_t, float&, float&, int16_t&) override { return false; }

    QStringList calls;  // "Show 4", "KeepOpen 4", ...
    bool keepOpen[5] = {};
};

}  // namespace pf
