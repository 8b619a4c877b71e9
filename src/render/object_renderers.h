#pragma once
// One renderer per object kind, each drawing object dc.objectNo of the slot
// on the rink box, or on Surface while the print preview draws.
#include "render/rink_draw.h"

namespace pf {

// The colours of the equipment.
constexpr int32_t kConeColor = 0x063DF7;  // red 247, green 61, blue 6
constexpr int32_t kTireGrey = 0xC0C0C0;
constexpr int32_t kRingPale = 0xEED3C6;  // the puck pile's ring
constexpr int32_t kPuckGrey = 0x585858;

// Player markers.
void doOneCircleObj(RinkDraw& dc);
void doOneOObj(RinkDraw& dc);
void doOneXObj(RinkDraw& dc);
void doOneTriangObj(RinkDraw& dc, bool whiteBackground);
// Pucks.
void doOnePuckObj(RinkDraw& dc);
void doOnePuckPileObj(RinkDraw& dc);
void doOneSmallPuck(RinkDraw& dc, float x, float y);
// Training equipment.
void doOnePyloObj(RinkDraw& dc);
void doOneTireObj(RinkDraw& dc);
// Letters of circles and triangles; text objects.
void displayObjectText(RinkDraw& dc);
// The colour of a marker's letters, on the screen and on paper: black, but
// white inside a circle or triangle filled with a dark colour, where black
// would not show.
int32_t MarkerLetterColor(const ObjectRecord& o);
void displayTextObject(RinkDraw& dc);
// A free text record (5 to 50) for a new text object; 0 and the limit message
// when there is none.
int16_t GetNextEmptyObjString(const RinkDraw& dc);

// The renderer of the object pass for an object type; null draws nothing.
using ObjectRenderer = void (*)(RinkDraw&);
ObjectRenderer ObjectRendererOf(int16_t objType);

}  // namespace pf
