#pragma once
// Shared state of the main window shell: the mode (EditState), the window's
// scale and activation, the palette marking, the timers' flags and the import
// bookkeeping of the toolbar dispatcher.
#include "model/file_container.h"  // gZipProgressScale, gZipProgressOffset

#include <QString>
#include <cstdint>

namespace pf {

// EditState values: the window's mode and the drill editor's state.
constexpr int16_t c_ModeIdle = 1;
constexpr int16_t c_ModeLineSelected = 2;
constexpr int16_t c_ModeObjectSelected = 3;
constexpr int16_t c_ModeDragStart = 4;
constexpr int16_t c_ModeModify = 5;
constexpr int16_t c_ModeModifyLine = 6;
constexpr int16_t c_ModeModifyObject = 7;
constexpr int16_t c_ModeLineArmed = 8;
constexpr int16_t c_ModeDrawing = 9;
constexpr int16_t c_ModeObjectArmed = 10;
constexpr int16_t c_ModePractice = 11;
constexpr int16_t C_ModeImport = 13;
constexpr int16_t c_ModeDragModify = 15;
constexpr int16_t c_ModeDrawingFree = 18;
constexpr int16_t c_ModePractImport = 19;
constexpr int16_t c_ModeCollectImport = 20;
constexpr int16_t c_ModePrintDrill = 12;
constexpr int16_t c_ModePrintPractice = 17;

extern int16_t gEditState;         // 0 before the first mode request
extern int16_t gMainFormActive;    // 1 while the main window is the active window
extern int16_t gDescTrackChanges;  // 1 when description edits count as drill changes
extern int16_t gTwipsPerPixelX, gTwipsPerPixelY;
extern float gFormScale;           // outer width in pixels over the coordinate width
extern int16_t gMarkedColorPick;   // palette button shown pressed, 0 none
extern int16_t gCurColorIndex;     // palette colour that is the drawing colour
extern int16_t gPractImportReview; // 1 while an imported practice is reviewed
extern int16_t gCollectInfoShown;  // non-zero while a collection's page is shown
extern int16_t gModeBeforeImport;  // the mode to come back to after an import
extern int16_t gSavedEditState;    // non-zero: an import ran, restore the mode
extern QString gSavedPracticeName; // practice copied before a practice import
extern const char* const kNoPracticeCopy;
extern int16_t gRestoringWindow;   // resizes are ignored while it is set
extern int16_t gRinkBoxIndex;      // element of RinkBox in use: 1
extern int16_t gAnswer;            // result of some dialogs  // "989898989898989898989898"

// A copy of a value for a by-reference argument: the procedure may change the
// copy, the caller's expression stays as it was.
inline int16_t& ByVal(int16_t&& value) { return value; }

// Back to the values of a fresh start (the window is about to be created).
void ResetMainWindowState();

}  // namespace pf
