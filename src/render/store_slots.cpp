/*
 * Lets the rink-information and conversion procedures be called with a slot number in place of
 * tables. Each call goes through StoreSlot, which checks the number and returns pointers into the
 * global store, and then on to the overload that takes tables. Nothing is copied on the way, so
 * what those overloads write lands in the store itself.
 */
#include "render/store_slots.h"

#include "model/drill_store.h"
#include "render/logo_merge.h"
#include "render/rink_convert.h"
#include "render/surface_services.h"

namespace pf {

SlotTables StoreSlot(int16_t slot) {
    CheckSlot(slot);
    return {gLines[slot].data(), gFreeLinePoints[slot].data(), gObjects[slot].data(),
            gObjectTexts[slot].data(), gRinkInfo[slot].data()};
}

void GetRinkInfo(int16_t slot, SurfaceOptions& options) { GetRinkInfo(StoreSlot(slot).rinkInfo, options); }
void PutRinkInfo(int16_t slot, const SurfaceOptions& options) { PutRinkInfo(StoreSlot(slot).rinkInfo, options); }
void InitRinkInfo(int16_t slot) { InitRinkInfo(StoreSlot(slot)); }
QString GetOneRinkInfo(int16_t slot, const QString& key) { return GetOneRinkInfo(StoreSlot(slot).rinkInfo, key); }
void PutOneRinkInfo(int16_t slot, const QString& key, const QString& value) {
    PutOneRinkInfo(StoreSlot(slot).rinkInfo, key, value);
}
int16_t GetRinkColor(int16_t slot) { return GetRinkColor(StoreSlot(slot).rinkInfo); }

namespace {
LogoSizeFn SlotLogoSize(int16_t slot) {
    // The slot is captured by value, so the function stays usable after SlotLogoSize has returned.
    return [slot](int16_t& width, int16_t& height) { GetLogoWidthHeight(slot, width, height); };
}
}  // namespace

void ConvertRinkInfo(int16_t slot, int16_t previousKind, int16_t newKind,
                     const std::array<QString, 31>& previousItems, float previousScale, float) {
    // The new scale is whatever gRinkScale holds at this moment, so it must be set before the
    // call.
    ConvertRinkInfo(StoreSlot(slot), previousKind, newKind, previousItems.data(), previousScale, gRinkScale,
                    SlotLogoSize(slot));
}

void RescaleRinkStuff(int16_t slot, float xFactor, float yFactor, RescaleAlso also, float logoSizeFactor) {
    RescaleRinkStuff(StoreSlot(slot), xFactor, yFactor, also, logoSizeFactor, SlotLogoSize(slot));
}

}  // namespace pf
