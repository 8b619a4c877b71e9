/*
 * Holds the values left by the last redraw and the small helpers for rounding, preview scale and
 * pen width that renderers share.
 */
#include "render/rink_draw.h"

#include "model/number_text.h"
#include "render/rink_info.h"
#include "render/surface_services.h"

#include <algorithm>

namespace pf {

RinkRedrawValues& RinkRedrawn() {
    static RinkRedrawValues values;
    return values;
}

int16_t R16(float v) { return ToInt16(v); }
int32_t R32(float v) { return ToInt32(v); }

float PreviewScale(const RinkDraw& dc) {
    if (gQuickPreview != 0) return gRinkScale;
    // Without a print item the factor, and so the scale, is 0.
    const float factor = dc.printItemRinkInfo ? SlotReScale(dc.printItemRinkInfo) : 0.0f;
    return gRinkScale * factor;
}

int16_t SurfacePenWidth(int16_t size) { return R16(std::max(1.0f, float(size) * gLineState.PenScale)); }

int16_t MaxOfTwo(int16_t a, int16_t b) { return a >= b ? a : b; }

}  // namespace pf
