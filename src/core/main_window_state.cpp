#include "core/main_window_state.h"

namespace pf {

bool gDescTrackChanges = false;
bool gPractImportReview = false;
bool gCollectInfoShown = false;

int16_t gModeBeforeImport = 0;
int16_t gSavedEditState = 0;
QString gSavedPracticeName;
const char* const kNoPracticeCopy = "989898989898989898989898";
bool gRestoringWindow = false;

}  // namespace pf
