/*
 * Hands a drill slot to the rink renderers, scaling both axes by one factor and supplying the
 * slot's logo size through a callback.
 */
#include "mainwindow/rink_services.h"

#include "render/logo_merge.h"
#include "render/rink_convert.h"
#include "render/store_slots.h"

namespace pf {

void InitSlotRinkInfo(int16_t slot) { InitRinkInfo(slot); }

void RescaleSlot(int16_t slot, float factor) {
    RescaleRinkStuff(StoreSlot(slot), factor, factor, 1, 1, 1.0f,
                     [slot](int16_t& width, int16_t& height) { GetLogoWidthHeight(slot, width, height); });
}

}  // namespace pf
