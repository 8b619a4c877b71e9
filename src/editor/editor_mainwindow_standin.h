#pragma once
// Stand-in for the drill editor's state until it is built: the tool and
// selection globals and the mark and sample procedures the mode switcher calls.
#include <cstdint>

namespace pf {

extern int16_t gLineNo, gObjectNo, gTextNo;  // line, object and text worked on, 0 none
extern int16_t gPointNo;                      // column of the next point of the line drawn
extern int16_t gHandleNo;
extern int16_t gCurKind, gSelectedNo, gFreeHandMode;  // gFreeHandMode: 0 straight segments, 1 free hand
extern int16_t gCurColorR, gCurColorG, gCurColorB;

void RemoveHighlight();
void DisplayCurrentMode(int16_t flag);
void CheckObjDrawBox();

}  // namespace pf
