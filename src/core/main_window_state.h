#pragma once
// Shared state of the main window shell: the mode (EditState), the palette
// marking, the timers' flags and the import bookkeeping of the toolbar
// dispatcher. Whether the window is active, its scale and its twips a pixel
// are asked of MainWindow() (core/main_window_services.h).
#include "core/edit_state_fwd.h"

#include <QString>
#include <cstdint>

namespace pf {

extern bool gDescTrackChanges;  // when description edits count as drill changes
extern bool gPractImportReview; // 1 while an imported practice is reviewed
extern bool gCollectInfoShown;  // non-zero while a collection's page is shown
extern EditState gModeBeforeImport; // the mode to come back to after an import
extern EditState gSavedEditState;   // the state a rink-logo pick returns to
extern QString gSavedPracticeName; // practice copied before a practice import
extern const char* const kNoPracticeCopy;
extern bool gRestoringWindow;   // resizes are ignored while it is set

// The main window's standard size, its inside in pixels: the sheet's width and
// the height that shows the sheet and the palette under it.
constexpr int kStandardWindowWidth = 800;
constexpr int kStandardWindowHeight = 557;

// While one lives the main window is being put back where it was (gRestoringWindow
// set): its resizes are ignored. However the scope ends the flag it found comes back.
class RestoringWindowScope {
public:
    RestoringWindowScope();
    ~RestoringWindowScope();
    RestoringWindowScope(const RestoringWindowScope&) = delete;
    RestoringWindowScope& operator=(const RestoringWindowScope&) = delete;

private:
    bool before_;
};

}  // namespace pf
