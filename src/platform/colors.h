#pragma once
// Colours the drawing names, as colour numbers (red + 256 green + 65536 blue).
#include <cstdint>

namespace pf {

constexpr int32_t kBlack = 0x000000;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kBlue = 0xFF0000;

}  // namespace pf
