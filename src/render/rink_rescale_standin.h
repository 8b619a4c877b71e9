#pragma once
// Stand-in for the rink-information services of the redraw code until they can
// be linked beside the drill store: InitRinkInfo and RescaleRinkStuff on a slot
// of the store, doing the least the work-area layout relies on.
#include <cstdint>

namespace pf::render_standin {

// Completes the options text: a missing "xReScale=" item is written as 1. Curve
// lines (type 7) lose their end symbol.
void InitRinkInfo(int16_t slot);
// Multiplies the slot's line points, free-hand points, object positions and
// boxes, goal positions (rinkInfoFlag) and logo position about its centre
// (logoFlag) by the factor.
void RescaleRinkStuff(int16_t slot, float xFactor, float yFactor, int16_t rinkInfoFlag,
                      int16_t logoFlag, float logoSizeFactor);

}  // namespace pf::render_standin
