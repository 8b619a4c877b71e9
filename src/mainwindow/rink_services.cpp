#include "mainwindow/rink_services.h"

#include "render/rink_rescale_standin.h"

namespace pf {

void InitSlotRinkInfo(int16_t slot) { render_standin::InitRinkInfo(slot); }

void RescaleSlot(int16_t slot, float factor) {
    render_standin::RescaleRinkStuff(slot, factor, factor, 1, 1, 1.0f);
}

}  // namespace pf
