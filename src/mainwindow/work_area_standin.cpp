#include "mainwindow/work_area_standin.h"

#include "app/call_trace.h"
#include "app/preference_store.h"
#include "mainwindow/main_form_standin.h"

namespace pf::standin {

int16_t gWorkAreaSlot = 31;
int16_t gCurrentWorkArea = 1;
int16_t gCurrentSequence = 1;
int16_t gZoomedIn = 0;
int16_t gOpenWinKind = 0;

void SetUpProperVersion() {
    ProcTrace trace("SetUpProperVersion");
    if (gMainForm) gMainForm->SetCaptions();
}

void DisplayWorkSeq() {
    ProcTrace trace("DisplayWorkSeq");
    if (gMainForm) gMainForm->ShowSequence(gCurrentSequence, 1);
}

void OpenIsOpen(int16_t& window) { window = gOpenWinKind; }

void OpenWinFocus(int16_t window) {}

void UpdateOpenWin() {}

// No drill-open window exists yet: the preferences are read (and so created)
// as the real windows will read them, and nothing is opened.
void OpenWinOpened() {
    ProcTrace trace("OpenWinOpened");
    int16_t opened = 0, keep = 0;
    GetOnePref("OpenWinOpened", opened, 4);
    GetOnePref("OpenWinKeep", keep, 1);
}

bool OpenWinState(int16_t window, float& left, float& top, int16_t& keep) { return false; }

}  // namespace pf::standin
