#pragma once
// The line renderers of the printed page, one per line kind, each printing the
// current line of the item (pd.lineNo) with its end symbol; and the table that
// says which renderer prints which line type.
#include "print/print_draw.h"
#include "render/line_geometry.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

// Straight lines.
void PrintOneNormalLine(PrintDraw& pd);
void PrintOneDashLine(PrintDraw& pd);
void PrintOneShootLine(PrintDraw& pd);
void PrintOneSideStepLine(PrintDraw& pd);
void PrintOneCurveLine(PrintDraw& pd);
// Backward skating, with the puck or not, and skating with the puck, its
// half-waves closed by chords or not.
void PrintOneReculLine(PrintDraw& pd, bool withPuck);
void PrintOnewPuckLine(PrintDraw& pd, bool withChord);
// Free-hand lines.
void PrintOneNormalFree(PrintDraw& pd);
void PrintOneDashFree(PrintDraw& pd);
void PrintOneSideStepFree(PrintDraw& pd);
void PrintOneReculFree(PrintDraw& pd, bool withPuck);
void PrintOnewPuckFree(PrintDraw& pd, bool withChord);

// The renderer of a line type; nullptr for the types the line pass leaves
// (0, 8 highlight zones, 55, 57, 58 and any other).
using PrintLineRenderer = void (*)(PrintDraw&);
PrintLineRenderer PrintLineRendererOf(int16_t lineType);
// Whether the line's record holds what its renderer reads: the end mark after
// two points (three for a curve); a free-hand line reads its point text.
bool PrintableLine(const PrintDraw& pd);

// The end symbol of a straight line, drawn before its segments; answers the
// size S by which its last segment is pulled back. The pass line's arrow is
// arrowFactor (0.85) of the head length; the shot line has its own head.
int16_t PrintStraightEnd(PrintDraw& pd, int16_t c, float arrowFactor, bool shotHead);
// A loop step that would not advance (a zero scale) becomes one page unit.
float LoopStep(float step);

// The wave of the free-hand backward line: at a count (wave units), two short
// segments, the second generator also telling where a puck goes (it advances
// its count by 9).
void PrintNextReculPoints(float count, ReculStep& s);
void PrintNextReculPointsBottom_Puck(float& count, ReculStep& s);

// The point walk of a free-hand point list: the point after the cursor (a
// character position, 0 before the first point) read and the cursor moved onto
// the comma that ends it; at the end of the list nothing changes. Answers false
// for a list that does not go on as a list of numbers each ended by a comma.
bool PrintNextFreePoint(const QString& list, int32_t& cursor, float& x, float& y);
// The page points of the current line's point list; false, and the line left
// alone, when the list is malformed. An empty list takes the line out of the
// item (its type becomes 0).
bool FreeLinePagePoints(PrintDraw& pd, std::vector<PagePt>& points);
// The end symbol of a free-hand line on its direction point d and end point e;
// the plain arrow's head is arrowFactor of the head length.
void PrintFreeEnd(PrintDraw& pd, PagePt d, PagePt e, float arrowFactor);

}  // namespace pf
