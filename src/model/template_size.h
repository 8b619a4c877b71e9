#pragma once
#include <cstdint>

namespace pf {

// The size class of a sheet template height, in practice sections: 1 up to
// 400, 2 for 401..575, 3 for 576..700, 4 above 700.
int16_t GetTemplSize(int16_t value);

}  // namespace pf
