#pragma once
// Highlight zones: a broad band of colour along a straight axis, stored as a
// line of type 8 with its axis at columns 7 to 10 and cross points after it.
#include "render/rink_draw.h"

namespace pf {


// The band width for the mouse at (x, y), measured from the reference point.
void CalculateHighlightWidth(const RinkDraw& dc, int16_t& width, int16_t x, int16_t y,
                             int16_t prevPointX, int16_t prevPointY);
// The ends of the stroke that paints a band of the width along line dc.lineNo.
void CalcHighlightEnds(const RinkDraw& dc, int16_t width, int16_t& x1, int16_t& y1, int16_t& x2,
                       int16_t& y2);
// One wide self-inverting stroke in the zone's colour and width.
void traceHighlightLine(RinkDraw& dc, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Writes the cross points of line dc.lineNo after its axis; answers the
// column of the new end mark (gPointNo).
int GenHighlightLines(RinkDraw& dc);

}  // namespace pf
