/*
 * Holds the surface-cache keys; creating the cache again discards whatever was stored.
 */
#include "render/render_standin.h"

#include "app/call_trace.h"

namespace pf::standin {

std::vector<std::vector<QVariant>> gSurfaceCache;

void CreateSurfaceCache() { gSurfaceCache.assign(22, std::vector<QVariant>(51)); }

}  // namespace pf::standin
