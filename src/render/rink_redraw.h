#pragma once
// The full redraw of a drill sequence: the playing surface with its logo and
// goal nets, then highlight zones, area objects with their letters, text
// objects, lines and the other objects, in that order.
#include "render/rink_draw.h"
#include "render/rink_surface.h"

#include <functional>

namespace pf {

// What the redraw asks of its neighbours; an empty hook uses the program's own.
struct RedrawHooks {
    // The line renderer of a line type (the line table), drawing dc.lineNo.
    std::function<void(RinkDraw&, int16_t lineType)> drawLine;
    // DrawSurface for the slot at gRinkScale: sets the cache slot and the hit flag.
    std::function<void(int16_t& cacheSlot, int16_t& fromCache)> drawSurface;
};

// Line types the line passes draw (the others stay invisible).
bool IsDrawnLineType(int16_t lineType);

// Redraws slot `slotNo`, whose tables dc holds, on dc.box (or on Surface
// while the print preview draws), with the progress window when asked. A kept
// surface is the last cached one; a rebuilt one is asked for anew and the
// zoom ratio becomes gRinkScale / referenceScale.
void DisplayRinkThings(RinkDraw& dc, int16_t slotNo, bool showProgress, RinkSurface surface,
                       float referenceScale, const RedrawHooks& hooks = {});

}  // namespace pf
