#pragma once
// The rink services of the work-area layout wired to the drill store and the
// renderers: the options text normalised, the slot's drawing rescaled in place.
#include <cstdint>

namespace pf {

// InitRinkInfo of the slot.
void InitSlotRinkInfo(int16_t slot);
// RescaleRinkStuff(slot, factor, factor, 1, 1, 1.0) with the slot's logo size.
void RescaleSlot(int16_t slot, float factor);

}  // namespace pf
