#pragma once
// Stand-in for the work-area layout until it is built: the sheet position and
// zoom globals, the sheet offset, the bank and sequence controls on the
// toolbar, the drill-open windows and the slot helpers the commands call.
// RedisplayWorkArea lays the slot's sheet out on the window and on the sheet
// records the drill model reads (mainwindow/sheet_controls_standin.h).
#include <cstdint>

namespace pf {

extern int16_t gZoomedIn;
extern float gRinkScale;
extern int16_t gSheetScrollTop;
extern int16_t gWorkAreaSlot;
extern int16_t gCurrentSequence;
extern int16_t gCurrentWorkArea;
extern int16_t gOpenWinLoaded;  // drill-open window loaded, 0 none
extern int16_t gRedisplayCount; // how often the work area was laid out (for checks)

void RedisplayWorkArea(int16_t refill, int16_t keepCovered, int16_t surface);
void ZoomInOutRink(int16_t zoomIn, int16_t redisplay);
void SetDrillBoxOffset();
void PositionDBSeqStuff();
void SetUpProperVersion();
void UpdateOpenWin();
void OpenIsOpen(int16_t& window);
void OpenWinFocus(int16_t window);
void GoToSeq1(int16_t slot, int16_t& firstSlot);
void ClearWA(int16_t flag);
void DisplayWorkSeq();
void CheckCatTitlPosi(int16_t slot);
void SetNumberOfSeqs(int16_t slot);

// Start-up's call once the drill-open windows could open; none exists yet, so
// only their preferences are read (and so created).
void OpenWinOpened();
// Place (twips) and keep-open box (0 or 1) of drill-open window 1..4; false when
// that window is not loaded (none is until the drill-open windows exist).
bool OpenWinState(int16_t window, float& left, float& top, int16_t& keep);

}  // namespace pf
