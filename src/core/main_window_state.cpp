/*
 * Defines the window shell's shared flags and kept modes, and the scope that marks a restore.
 */
#include "core/main_window_state.h"

#include "core/edit_state.h"
namespace pf {

bool gDescTrackChanges = false;
bool gPractImportReview = false;
bool gCollectInfoShown = false;

EditState gModeBeforeImport = c_ModeNone;
EditState gSavedEditState = c_ModeNone;
QString gSavedPracticeName;
const char* const kNoPracticeCopy = "989898989898989898989898";
bool gRestoringWindow = false;

// A nested scope finds true and puts true back, so the outermost one ends the marking.
RestoringWindowScope::RestoringWindowScope() : before_(gRestoringWindow) { gRestoringWindow = true; }
RestoringWindowScope::~RestoringWindowScope() { gRestoringWindow = before_; }

}  // namespace pf
