#include "render/render_standin.h"

#include "app/call_trace.h"
#include "app/drill_store_standin.h"

namespace pf::standin {

std::vector<std::vector<QVariant>> gSurfaceCache;

void CreateSurfaceCache() { gSurfaceCache.assign(22, std::vector<QVariant>(51)); }

void ApplyRinkDefaults(int16_t slot, int16_t redisplay) {
    ProcTrace trace("ApplyRinkDefaults");
    gCurrentSlot = slot;
}

}  // namespace pf::standin
