#pragma once
// State of the work-area layout shared with the rest of the program: the
// sheet's scroll offset, the rescale after a zoom and the drill-open window
// that is open. The zoom and the scale of the shown rink, which the renderers
// read, are the render folder's (render/surface_services.h); the current work
// area and sequence are the drill sequences' (model/drill_sequences.h).
#include "core/main_window_state.h"
#include "model/drill_sequences.h"
#include "render/surface_services.h"

#include <cstdint>

namespace pf {

extern int16_t gSheetScrollTop;  // vertical offset of the sheet, sheet units
extern float gRescaleFactor;     // second factor of the rescale, equal to gRinkScale here

extern int16_t gOpenWinKind;  // drill-open window that is open: 1..4, 0 none

}  // namespace pf
