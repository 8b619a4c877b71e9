#pragma once
// What every object renderer of the rink works with: the slot's tables, the
// two drawing targets (the rink picture box and the imaging control Surface)
// and the record the redraw's pass points at.
#include "platform/box_canvas.h"
#include "core/main_window_state.h"
#include "platform/image_box.h"
#include "render/line_state.h"
#include "render/slot_tables.h"
#include "core/edit_state_fwd.h"

#include <QString>
#include <cstdint>

namespace pf {

struct RinkDraw {
    SlotTables slot;                  // the tables of gCurrentSlot
    BoxCanvas* box = nullptr;         // RinkBox(gRinkBoxIndex)
    ImageCanvas* surface = nullptr;   // Surface
    int16_t objectNo = 0;             // gObjectNo: the object a renderer draws
    int16_t lineNo = 0;               // gLineNo: the line a renderer draws
    // Rink information of the print item (gPrintItem): its "xReScale=" item
    // scales the print preview. Null reads as no item.
    const QString* printItemRinkInfo = nullptr;

    ObjectRecord& Object() const { return slot.objects[objectNo]; }
    LineRow& Line() const { return slot.lines[lineNo]; }
};

// What the last full redraw of the rink left: the rink scale over its
// reference scale, and the surface-cache slot of the surface shown (21 not cached).
struct RinkRedrawValues {
    float gZoomRatio = 1.0f;
    int16_t gSurfaceSlot = 21;
};
RinkRedrawValues& RinkRedrawn();

// Halves to the even neighbour, into a 16-bit or a 32-bit coordinate.
int16_t R16(float v);
int32_t R32(float v);
// The print-preview scale s' of the circle markers.
float PreviewScale(const RinkDraw& dc);
// Pen width on Surface: max(1, size x gLineState.PenScale), rounded.
int16_t SurfacePenWidth(int16_t size);
// The larger of two whole numbers.
int16_t MaxOfTwo(int16_t a, int16_t b);

}  // namespace pf
