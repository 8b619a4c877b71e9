#pragma once
// Stand-in for the work-area layout until it is built: the sheet position and
// zoom globals, the sheet offset, the bank and sequence controls on the
// toolbar, the drill-open windows and the slot helpers the commands call.
#include <cstdint>

namespace pf {

extern int16_t gZoomedIn;
extern float gRinkScale;
extern int16_t gSheetScrollTop;
extern int16_t gWorkAreaSlot;
extern int16_t gCurrentSequence;
extern int16_t gCurrentWorkArea;
extern int16_t gOpenWinLoaded;  // drill-open window loaded, 0 none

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

}  // namespace pf
