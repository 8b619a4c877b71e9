#pragma once
// Shared state of the main window shell: the mode (EditState), the window's
// scale and activation, the palette marking, the timers' flags and the import
// bookkeeping of the toolbar dispatcher.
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
constexpr int16_t c_ModePrintDrill = 22;
constexpr int16_t c_ModePrintPractice = 23;

extern int16_t gEditState;         // 0 before the first mode request
extern int16_t gMainFormActive;    // 1 while the main window is the active window
extern int16_t gDescTrackChanges;  // 1 when description edits count as drill changes
extern int16_t gTwipsPerPixelX, gTwipsPerPixelY;
extern float gFormScale;           // outer width in pixels over the coordinate width
extern int16_t gMarkedColorPick;   // palette button shown pressed, 0 none
extern int16_t gCurColorIndex;     // palette colour that is the drawing colour
extern int16_t gPractImportReview; // 1 while an imported practice is reviewed
extern int16_t gCollectInfoShown;  // non-zero while a collection's page is shown
extern int16_t gTimerTick;         // 1 once IntervalTimer has ticked
extern float gZipProgressScale;    // share of the progress bar of an archive job
extern int16_t gZipProgressOffset; // where that share starts, percent
extern int16_t gModeBeforeImport;  // the mode to come back to after an import
extern int16_t gSavedEditState;    // non-zero: an import ran, restore the mode
extern QString gSavedPracticeName; // practice copied before a practice import
extern const char* const kNoPracticeCopy;  // "989898989898989898989898"

// Back to the values of a fresh start (the window is about to be created).
void ResetMainWindowState();

}  // namespace pf
