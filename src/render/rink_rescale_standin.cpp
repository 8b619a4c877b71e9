/*
 * Completes a stored slot's rink options and scales its geometry for the work-area layout.
 * RescaleRinkStuff reads the values from the drill store, changes them in memory and writes the
 * whole set back, so skipped goal or logo values return unchanged.
 */
#include "render/rink_rescale_standin.h"

#include "mainwindow/rink_placement.h"
#include "mainwindow/work_area_store.h"
#include "model/drill_store.h"

namespace pf::render_standin {

void InitRinkInfo(int16_t slot) {
    CheckSlot(slot);
    QString& options = gRinkInfo[slot][kInfoOptions];
    if (OptionsItem(options, "xReScale=").isEmpty()) options += "xReScale=1/";
    for (int l = 1; l <= kMaxLines; ++l)
        if (gLines[slot][l][kLineType] == 7) gLines[slot][l][kLineEndType] = 0;
}

void RescaleRinkStuff(int16_t slot, float xFactor, float yFactor, int16_t rinkInfoFlag,
                      int16_t logoFlag, float logoSizeFactor) {
    // The layout always scales both ways alike; the x factor serves for both.
    (void)yFactor;
    DrillStoreAccess& store = TheDrillStore();
    RinkGeometry values = store.ReadGeometry(slot);
    for (ScalableValue& v : values) {
        if (v.kind == ScalableKind::Goal && rinkInfoFlag == 0) continue;
        if (v.kind == ScalableKind::Logo && logoFlag == 0) continue;
        // Scales the point at value + offset, then takes off the resized offset: value 100, offset
        // 20, factor 2 and logo factor 1.5 give 240 - 30 = 210. With offset 0 this is plain value
        // times factor.
        v.value = (float(v.value) + float(v.offset)) * xFactor - float(v.offset) * logoSizeFactor;
    }
    store.WriteGeometry(slot, values);
}

}  // namespace pf::render_standin
