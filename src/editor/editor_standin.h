#pragma once
// Stand-in for the drill editor's position globals that the error report
// prints, until the editor is built.
#include <cstdint>

namespace pf::standin {

extern int16_t gLineNo, gObjectNo, gTextNo;  // line, object and text worked on, 0 none
extern int16_t gPointNo;                      // column of the next point of the line drawn
extern int16_t gSelectedNo, gHandleNo;
extern int16_t gFreeHandMode;                 // 0 straight segments, 1 free hand

}  // namespace pf::standin
