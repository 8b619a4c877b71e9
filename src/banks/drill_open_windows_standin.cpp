/*
 * Writes the calls made here into a list and keeps just the state callers look at: the open
 * window's kind and the keep-open ticks, which are indexed by kind and so need 0 to 4.
 */
#include "banks/drill_open_windows_standin.h"

#include "core/work_area_state.h"

namespace pf {

void DrillOpenWindowsStandIn::ShowModeless(int16_t kind) {
    calls << QString("Show %1").arg(kind);
    gOpenWinKind = kind;
}
void DrillOpenWindowsStandIn::GiveFocus(int16_t kind) { calls << QString("Focus %1").arg(kind); }
void DrillOpenWindowsStandIn::RefreshList(int16_t kind) { calls << QString("Refresh %1").arg(kind); }
void DrillOpenWindowsStandIn::Unload(int16_t kind) {
    calls << QString("Unload %1").arg(kind);
    keepOpen[kind] = false;
    // Unloading another kind leaves the open one alone: with 4 open, Unload(2) keeps 4.
    if (gOpenWinKind == kind) gOpenWinKind = 0;
}
void DrillOpenWindowsStandIn::TickKeepOpen(int16_t kind) {
    calls << QString("KeepOpen %1").arg(kind);
    keepOpen[kind] = true;
}

}  // namespace pf
