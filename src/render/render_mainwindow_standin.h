#pragma once
// Stand-in for the rink defaults and the surface options window until they land.
#include <cstdint>

namespace pf {

// Applies the user's rink options to a slot and makes it current.
void ApplyRinkDefaults(int16_t slot, int16_t redisplay);
void ShowRinkOptionsForm();

}  // namespace pf
