/*
 * Passes requests about the drill-open window on to whatever DrillOpenWindows was registered, so
 * callers need not know the window classes. gOpenWinKind tells which window a request is for.
 * Until SetDrillOpenWindows has been called, the requests do nothing.
 */
#include "banks/open_drill_windows.h"

#include "core/call_trace.h"
#include "model/preference_store.h"
#include "workarea/work_area_state.h"

namespace pf {

namespace {
DrillOpenWindows* gWindows = nullptr;
std::function<void()> gPump;
bool IsWindowNumber(int16_t kind) { return kind >= kOuvrirExercice && kind <= kOuvrirListAllComp; }

// A number outside 1..4 is ignored, so the 0 that stands for no window can be passed in without a
// test.
void ShowOpenWin(int16_t window, int16_t keep) {
    if (!IsWindowNumber(window) || !gWindows) return;
    gWindows->ShowModeless(window);
    if (gPump) gPump();  // its activation sets gOpenWinKind and fills its list
    if (keep != 0) gWindows->TickKeepOpen(window);
}
}  // namespace

void SetDrillOpenWindows(DrillOpenWindows* windows) { gWindows = windows; }
void SetOpenWinEventPump(std::function<void()> processEvents) { gPump = std::move(processEvents); }

// Gives 0 as well when gOpenWinKind holds a number outside 1..4.
void OpenIsOpen(int16_t& kind) {
    kind = 0;
    for (int16_t k = kOuvrirExercice; k <= kOuvrirListAllComp; ++k)
        if (gOpenWinKind == k) kind = k;
}

bool OpenWinState(int16_t kind, float& left, float& top, int16_t& keep) {
    return IsWindowNumber(kind) && gWindows && gWindows->WindowState(kind, left, top, keep);
}

void OpenWinFocus(int16_t kind) {
    ProcTrace trace("OpenWinFocus");
    if (IsWindowNumber(kind) && gWindows) gWindows->GiveFocus(kind);
}

void UpdateOpenWin() {
    ProcTrace trace("UpdateOpenWin");
    int16_t kind = 0;
    OpenIsOpen(kind);
    if (kind != 0 && gWindows) gWindows->RefreshList(kind);
}

void CloseOpenWin() {
    ProcTrace trace("CloseOpenWin");
    int16_t kind = 0;
    OpenIsOpen(kind);
    if (kind != 0 && gWindows) gWindows->Unload(kind);
}

void OpenWinOpened() {
    ProcTrace trace("OpenWinOpened");
    int16_t window = 0;
    int16_t keep = 0;
    GetOnePref("OpenWinOpened", window, 4);
    GetOnePref("OpenWinKeep", keep, 1);
    ShowOpenWin(window, keep);
}

OpenWinPutAway PutOpenWinAway() {
    ProcTrace trace("PutOpenWinAway");
    OpenWinPutAway away;
    OpenIsOpen(away.kind);
    float left = 0, top = 0;
    // Read before CloseOpenWin, since a closed window no longer reports its state and keep would
    // stay 0.
    if (away.kind != 0) OpenWinState(away.kind, left, top, away.keep);
    CloseOpenWin();
    return away;
}

void BringOpenWinBack(const OpenWinPutAway& away) {
    ProcTrace trace("BringOpenWinBack");
    int16_t open = 0;
    OpenIsOpen(open);
    // With away.kind 0 nothing was put away, and ShowOpenWin returns at once.
    if (open == 0) ShowOpenWin(away.kind, away.keep);
}

}  // namespace pf
