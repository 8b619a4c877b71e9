#include "render/store_slots.h"

#include "model/drill_store.h"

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

}  // namespace pf
