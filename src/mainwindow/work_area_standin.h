#pragma once
// Stand-in for the work-area layout until it is built: the position globals the
// error report prints and the drill-open window services start-up calls.
#include <cstdint>

namespace pf::standin {

extern int16_t gWorkAreaSlot;     // slot shown in drill-edit mode (31 at start-up)
extern int16_t gCurrentWorkArea;  // 1..5
extern int16_t gCurrentSequence;  // 1..9
extern int16_t gZoomedIn;
extern int16_t gOpenWinKind;      // drill-open window that is open, 0 none

void SetUpProperVersion();
void DisplayWorkSeq();
void OpenIsOpen(int16_t& window);
void OpenWinFocus(int16_t window);
void UpdateOpenWin();
void OpenWinOpened();
// Place (twips) and keep-open box (0 or 1) of drill-open window 1..4; false when
// that window is not loaded (none is until the drill-open windows exist).
bool OpenWinState(int16_t window, float& left, float& top, int16_t& keep);

}  // namespace pf::standin
