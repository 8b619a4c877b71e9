#pragma once
// The rink services of the work-area layout wired to the drill store and the
// renderers: the options text normalised, the slot's drawing rescaled in place,
// the rink defaults of a loaded drill.
#include <cstdint>

namespace pf {

// InitRinkInfo of the slot.
void InitSlotRinkInfo(int16_t slot);
// RescaleRinkStuff of the slot by factor, goals and logo too, with the slot's logo size.
void RescaleSlot(int16_t slot, float factor);
// Repairs and rescales the record of a drill just loaded into the slot, applies
// the user's surface options when asked, makes the slot current and, when
// asked, redisplays the work area.
void ApplyRinkDefaults(int16_t slot, bool redisplay);

}  // namespace pf
