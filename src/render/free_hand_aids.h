#pragma once
// Work on the point text of one free-hand line outside the redraw: the thin
// inverting trace of a dragged line, moving it, carrying it to another rink.
#include "render/line_state.h"

#include <cstdint>

namespace pf {

// Draws the text as a one-pixel XOR polyline on the rink box; twice restores.
void drawThinFreeLine(const LineRecord& line);
// Adds dx to every x and dy to every y, rewriting the numbers as integers.
void moveFreeLine(LineRecord& line, int16_t dx, int16_t dy);
// Mode 0 keeps x (kept when some x < r), 1 shifts by -r (kept when some x > r),
// 2 mirrors to width + r - x; kept is 0 or 1.
void transferFreeLine(LineRecord& line, int16_t r, int16_t& kept, int16_t mode, int16_t width);

}  // namespace pf
