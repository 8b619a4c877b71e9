#pragma once
// The end symbols of the lines: arrow, arrow and stop, defensive pressure,
// pivot, pivot and arrow, puck drop; straight forms on the last segment of the
// drawn line, free forms on a given end segment. Arguments by reference, as
// the bodies rely on the changes some of them make.
#include <cstdint>

namespace pf {

// The arrow head, withStop with its stop bars (end type 2).
void doArrowEnd(int16_t c, bool withStop, int16_t& head, int16_t ext);
void doArrowEndFree(int16_t ext, bool withStop, int16_t head, int16_t& xa, int16_t& ya,
                    int16_t& xb, int16_t& yb);
void oneStopLine(int16_t c, int16_t x, int16_t y);
void oneStopLineFree(int16_t xa, int16_t ya, int16_t xb, int16_t yb);

void doDefPresEnd(int16_t c);
void doDefPresEndFree(int16_t size, int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb);

void doPivotEnd(int16_t c, bool withArrow);
// The pivot end of line column c (a drawn line) or of the free-hand or curved
// line (x1, y1)-(x2, y2) when `freeHand`; withArrow puts an arrow past the loop
// (end type 5).
void doPivotEndFree(int16_t c, bool withArrow, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    bool freeHand);
void doPivotEnd_CalcNext(float f, float l, float a, float& x, float& y, int16_t x1, int16_t x2,
                         int16_t y2);

void doDropPuckEnd(int16_t c, int16_t size);
void doDropPuckEndFree(int16_t size, int16_t size2, int16_t& xa, int16_t& ya, int16_t& xb,
                       int16_t& yb);

// The arrow head of curve lines (end types 1 and 2).
void doArrowEndCurve(int16_t xa, int16_t ya, int16_t& xb, int16_t& yb, bool withStop, int16_t head,
                     int16_t ext);

// End symbol of a free-hand body on local copies of its end segment, from
// (xa, ya) to the stroke's end (xb, yb); arrows first push the end forward by
// arrowExt pixels.
void DrawFreeEndSymbol(int16_t endType, int16_t arrowExt, int16_t xa, int16_t ya, int16_t xb,
                       int16_t yb);
// The size of an end type's symbol at the rink's scale, nearest(size x
// gRinkScale): the head length of the arrows (1, 2), the defensive pressure (3),
// the pivots (4, 5), the puck drop (6); 0 for none.
int16_t ScaledEndSize(int16_t endType);
// The end symbol of a straight body at end-mark column c, the one dispatch of
// the end types; `size` is the head length the arrows take (and may reduce)
// and the size of the puck drop.
void DrawEndSymbol(int16_t c, int16_t endType, int16_t& size);
// End symbol of a straight body on the last segment, at its scaled size;
// returns the pull-back d (as the arrow end may reduce it).
int16_t DrawStraightEndSymbol(int16_t c, int16_t endType);

}  // namespace pf
