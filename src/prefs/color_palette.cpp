/*
 * Computes brightness on the palette editor's scale and shifts a base colour along it. TakeBase
 * must run after base is set, because AtBrightness uses the steps it stores.
 */
#include "prefs/color_palette.h"

#include "model/number_text.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

constexpr float kMaxLumi = 240;

float Clamp255(float value) { return std::clamp(value, 0.0f, 255.0f); }

float Component(float base, float diff, float up, float down) {
    const float moved = diff >= 0 ? base + diff * up : base + diff * down;
    return Clamp255(std::floor(moved));
}

}  // namespace

float GetLumi(const PaletteRgb& c) {
    const float most = std::max({c.red, c.green, c.blue});
    const float least = std::min({c.red, c.green, c.blue});
    return float((double(most + least) * 240.0 + 255.0) / 510.0);
}

void BrightnessModel::TakeBase() {
    baseLumi = std::min(GetLumi(base), kMaxLumi);
    lumi = baseLumi;
    selStart = ToInt16(lumi);
    // The added 1 keeps both divisors at 1 or more, even for white, whose brightness is capped at
    // 240. Pure red (120.5) gets a green step of 255 / 120.5, so at 240 it becomes 255, 252, 252.
    const float above = (kMaxLumi - lumi) + 1;
    const float below = lumi + 1;
    upStep = {(255 - base.red) / above, (255 - base.green) / above, (255 - base.blue) / above};
    downStep = {base.red / below, base.green / below, base.blue / below};
}

PaletteRgb BrightnessModel::AtBrightness(float at) const {
    const float diff = at - baseLumi;
    return {Component(base.red, diff, upStep.red, downStep.red),
            Component(base.green, diff, upStep.green, downStep.green),
            Component(base.blue, diff, upStep.blue, downStep.blue)};
}

// Peels off blue first, then green: 2113664 gives 32, 64 and red 128.
PaletteRgb SplitColorNumber(double v) {
    const double blue = std::fabs(std::floor(v / 256 / 256));
    const double green = std::fabs(std::floor((v - blue * 65536) / 256));
    const double red = std::fabs(std::floor(v - blue * 65536 - green * 256));
    return {float(red), float(green), float(blue)};
}

}  // namespace pf
