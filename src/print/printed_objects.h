#pragma once
// The object renderers of the printed page, one per object kind, each printing
// the current object of the item (pd.objectNo); the letters inside players;
// and the table that says which renderer prints which object type.
#include "print/print_draw.h"

#include <cstdint>

namespace pf {

void PrintOneCircleObj(PrintDraw& pd);
void PrintOneXObj(PrintDraw& pd);
void PrintOnePuckObj(PrintDraw& pd);
void PrintOneTriangObj(PrintDraw& pd);
void PrintOneOObj(PrintDraw& pd);
void PrintOnePyloObj(PrintDraw& pd);
void PrintOneTriangEmpObj(PrintDraw& pd);
void PrintOnePuckPileObj(PrintDraw& pd);
void PrintOneTireObj(PrintDraw& pd);
// The small puck a backward line carries, at a page point; the caller's draw
// width, draw mode and fore colour are given back.
void PrintOneSmallPuck(PrintDraw& pd, PagePt p);

// The letters of a circle, O or triangle, fitted to the figure.
void PrintObjectText(PrintDraw& pd);

// The renderer of an object type; nullptr for the types the object pass
// leaves (0, 2, 6, 11 text, 12 to 16 goals and any other).
using PrintObjectRenderer = void (*)(PrintDraw&);
PrintObjectRenderer PrintObjectRendererOf(int16_t objType);

}  // namespace pf
