#pragma once
// Stand-in for the drill editor until it is built: the mark and sample
// procedures the mode switcher calls.
#include "core/edit_state.h"

#include <cstdint>

namespace pf {

void RemoveHighlight();
void DisplayCurrentMode(int16_t flag);
void CheckObjDrawBox();

}  // namespace pf
