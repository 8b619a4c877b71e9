#pragma once
// Stand-in for the rink defaults and the surface options window until they land.
#include <cstdint>

namespace pf {

void ApplyRinkDefaults(int16_t slot, int16_t redisplay);
void ShowRinkOptionsForm();

}  // namespace pf
