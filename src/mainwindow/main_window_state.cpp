/*
 * Defines the globals that the main window's code shares, with their starting values, and one
 * function that puts part of them back.
 */
#include "mainwindow/main_window_state.h"
#include "model/timed_wait.h"

namespace pf {

int16_t gEditState = 0;
int16_t gMainFormActive = 0;
int16_t gDescTrackChanges = 0;
int16_t gTwipsPerPixelX = 15, gTwipsPerPixelY = 15;
float gFormScale = 1.0f;
int16_t gMarkedColorPick = 0;
int16_t gCurColorIndex = 0;
int16_t gPractImportReview = 0;
int16_t gCollectInfoShown = 0;

int16_t gModeBeforeImport = 0;
int16_t gSavedEditState = 0;
QString gSavedPracticeName;
const char* const kNoPracticeCopy = "989898989898989898989898";
int16_t gRestoringWindow = 0;
int16_t gRinkBoxIndex = 1;
int16_t gAnswer = 0;

// Not every global goes back: the twips per pixel, gRestoringWindow, gRinkBoxIndex and gAnswer
// keep the values they have.
void ResetMainWindowState() {
    gEditState = 0;
    gMainFormActive = 0;
    gDescTrackChanges = 0;
    gFormScale = 1.0f;
    gMarkedColorPick = 0;
    gCurColorIndex = 0;
    gPractImportReview = 0;
    gCollectInfoShown = 0;
    gTimerTick = 0;
    gZipProgressScale = 1.0f;
    gZipProgressOffset = 0;
    gModeBeforeImport = 0;
    gSavedEditState = 0;
    gSavedPracticeName.clear();
}

}  // namespace pf
