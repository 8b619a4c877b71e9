/*
 * Turns requests that name only a slot into the fuller calls of the renderers and the drill store.
 */
#include "workarea/rink_services.h"

#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_state.h"
#include "model/drill_store.h"
#include "render/logo_merge.h"
#include "render/rink_convert.h"
#include "render/store_slots.h"

namespace pf {

void InitSlotRinkInfo(int16_t slot) { InitRinkInfo(slot); }

void RescaleSlot(int16_t slot, float factor) {
    RescaleRinkStuff(slot, factor, factor, RescaleAlso{.goals = true, .logo = true}, 1.0f);
}

void ApplyRinkDefaults(int16_t slot, bool redisplay) {
    ApplyRinkDefaults(StoreSlot(slot), gRinkScale, gRescaleFactor,
                      [slot](int16_t& width, int16_t& height) { GetLogoWidthHeight(slot, width, height); });
    // RedisplayWorkArea takes no slot, so the slot has to be made current before it runs.
    SelectSlot(slot);
    if (redisplay != 0) RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

}  // namespace pf
