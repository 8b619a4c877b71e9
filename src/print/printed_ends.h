#pragma once
// The line ends on the printed page: arrow, arrow and stop, shot head, pivot,
// pivot and arrow, puck drop and defensive pressure, each in its straight form
// (points from the current line's record) and its free form (page points
// handed in by the curve and free-hand lines).
#include "print/print_draw.h"

#include <cstdint>

namespace pf {

// The filled head at `tip`, turned to the back direction phi (degrees): a cross
// stroke every page unit of its length s, then `rays` rays a side, one a degree
// (CInt of the half-angle for the arrow heads).
void PrintFilledHead(PrintDraw& pd, PagePt tip, float phi, int16_t s, float halfAngle, int rays);
// The short-segment rule: a skating or pass line whose last stretch is shorter
// than 4 s gets half the head and 1.7 times the half-angle. Answers the short flag.
bool ShortHeadRule(const PrintDraw& pd, float length, int16_t& s, float& halfAngle);

void PrintArrowEnd(PrintDraw& pd, int16_t c, bool stop, int16_t& s, int16_t ext);
void PrintArrowEndCurve(PrintDraw& pd, PagePt& p1, PagePt& tip, bool stop, int16_t& s, int16_t ext);
void PrintArrowEndFree(PrintDraw& pd, int16_t ext, bool stop, int16_t s, PagePt& p1, PagePt& tip);
void PrintShootArrowEnd(PrintDraw& pd, int16_t c, bool stop, int16_t width);

// One vertex of the pivot loop: (u, v) along and across the line from the loop's
// origin o, for a line whose direction point has the x `x1`.
PagePt PrintPivotEnd_CalcNext(float u, float v, float h, float x1, PagePt o);
void PrintPivotEnd(PrintDraw& pd, int16_t c, bool arrow);
void PrintPivotEndFree(PrintDraw& pd, int16_t c, bool arrow, PagePt& p1, PagePt& p2, bool freeForm);

void PrintDropPuckEnd(PrintDraw& pd, int16_t c, int16_t& s);
void PrintDropPuckEndFree(PrintDraw& pd, int16_t& s, PagePt& p1, PagePt& p2);

void PrintDefPresEnd(PrintDraw& pd, int16_t c);
// q: the point the arc passes through; e: the end the chord is placed around.
// On return they hold the chord's ends, the one with the smaller x first.
void PrintDefPresEndFree(PrintDraw& pd, int16_t size, PagePt& q, PagePt& e);

// The cup of a free-hand line or a curve: the end moved `size` further along
// from `aim` through `end`, and the cup across the stroke from the end to there.
void PrintDefPresAhead(PrintDraw& pd, int16_t size, PagePt aim, PagePt end);

// The half ellipse on the chord from b to a, through q: a dot at its first
// point, then one piece a page unit, closed by a line to a.
void PrintHalfEllipse(PrintDraw& pd, PagePt b, PagePt a, PagePt q);

}  // namespace pf
