/*
 * Defines the layout's shared values: unscrolled, unscaled, no drill-open window.
 */
#include "workarea/work_area_state.h"

namespace pf {

int16_t gSheetScrollTop = 0;
float gRescaleFactor = 1.0f;
int16_t gOpenWinKind = 0;

}  // namespace pf
