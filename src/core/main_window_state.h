#pragma once
// Shared state of the main window shell: the mode (EditState), the palette
// marking, the timers' flags and the import bookkeeping of the toolbar
// dispatcher. Whether the window is active, its scale and its twips a pixel
// are asked of MainWindow() (core/main_window_services.h).
#include "core/edit_state.h"

#include <QString>
#include <cstdint>

namespace pf {

extern bool gDescTrackChanges;  // when description edits count as drill changes
extern bool gPractImportReview; // 1 while an imported practice is reviewed
extern bool gCollectInfoShown;  // non-zero while a collection's page is shown
extern int16_t gModeBeforeImport;  // the mode to come back to after an import
extern int16_t gSavedEditState;    // the state a rink-logo pick returns to
extern QString gSavedPracticeName; // practice copied before a practice import
extern const char* const kNoPracticeCopy;
extern bool gRestoringWindow;   // resizes are ignored while it is set

}  // namespace pf
