#pragma once
// Shared state of the main window shell: the mode (EditState), the window's
// scale and activation, the palette marking, the timers' flags and the import
// bookkeeping of the toolbar dispatcher.
#include "core/edit_state.h"

#include <QString>
#include <cstdint>

namespace pf {

extern int16_t gMainFormActive;    // 1 while the main window is the active window
extern int16_t gDescTrackChanges;  // 1 when description edits count as drill changes
extern int16_t gTwipsPerPixelX, gTwipsPerPixelY;
extern float gFormScale;           // outer width in pixels over the coordinate width
extern int16_t gMarkedColorPick;   // palette button shown pressed, 0 none
extern int16_t gCurColorIndex;     // palette colour that is the drawing colour
extern int16_t gPractImportReview; // 1 while an imported practice is reviewed
extern int16_t gCollectInfoShown;  // non-zero while a collection's page is shown
extern int16_t gModeBeforeImport;  // the mode to come back to after an import
extern int16_t gSavedEditState;    // the state a rink-logo pick returns to
extern QString gSavedPracticeName; // practice copied before a practice import
extern const char* const kNoPracticeCopy;
extern int16_t gRestoringWindow;   // resizes are ignored while it is set
extern int16_t gRinkBoxIndex;      // element of RinkBox in use: 1

}  // namespace pf
