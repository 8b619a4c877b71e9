#include "core/edit_state.h"

namespace pf {

int16_t gEditState = 0;
int16_t gLineNo = 0, gObjectNo = 0, gTextNo = 0, gPointNo = 0, gHandleNo = 0;
int16_t gCurKind = 0, gSelectedNo = 0, gFreeHandMode = 0;
int16_t gCurColorR = 0, gCurColorG = 0, gCurColorB = 0;

}  // namespace pf
