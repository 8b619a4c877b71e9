/*
 * Holds the editor's shared state and changes gEditState for a limited time; each scope keeps the
 * value it found.
 */
#include "core/edit_state.h"

namespace pf {

EditState gEditState = c_ModeNone;
int16_t gLineNo = 0, gObjectNo = 0, gTextNo = 0, gPointNo = 0, gHandleNo = 0;
int16_t gCurKind = 0, gSelectedNo = 0, gFreeHandMode = 0;
int16_t gCurColorR = 0, gCurColorG = 0, gCurColorB = 0;

EditStateScope::EditStateScope(EditState state) : before_(gEditState) { gEditState = state; }
EditStateScope::~EditStateScope() { gEditState = before_; }

PracticeAsDrill::PracticeAsDrill() : before_(gEditState) {
    if (before_ == c_ModePractice) gEditState = c_ModeIdle;
}
PracticeAsDrill::~PracticeAsDrill() {
    // Writes back only where the constructor changed something, so from any other state a mode set
    // meanwhile survives.
    if (before_ == c_ModePractice) gEditState = before_;
}

void RestoreEditState(EditState kept) { gEditState = kept; }

}  // namespace pf
