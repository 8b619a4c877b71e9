#pragma once
// Stand-in for the drill editor's state until it is built: the tool and
// selection globals and the mark and sample procedures the mode switcher calls.
#include <cstdint>

namespace pf {

extern int16_t gTextNo, gCurKind, gSelectedNo, gFreeHandMode;
extern int16_t gCurColorR, gCurColorG, gCurColorB;

void RemoveHighlight();
void DisplayCurrentMode(int16_t flag);
void CheckObjDrawBox();

}  // namespace pf
