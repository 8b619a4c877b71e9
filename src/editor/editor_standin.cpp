/*
 * Defines the editor's position and mode values, each starting at zero.
 */
#include "editor/editor_standin.h"

namespace pf::standin {

int16_t gLineNo = 0, gObjectNo = 0, gTextNo = 0;
int16_t gPointNo = 0;
int16_t gSelectedNo = 0, gHandleNo = 0;
int16_t gFreeHandMode = 0;

}  // namespace pf::standin
