#pragma once
// The arithmetic of the palette editor: the brightness of a colour on a scale
// of 0 to 240, and a colour moved in a straight line toward white (brighter)
// or black (darker) from its own brightness. Single precision throughout, as
// the editor's numbers are kept.
#include <cstdint>

namespace pf {

struct PaletteRgb {
    float red = 0, green = 0, blue = 0;
};

// Brightness of a colour: ((max + min) * 240 + 255) / 510, unrounded: black
// 0.5, white 240.5, pure red 120.5.
float GetLumi(const PaletteRgb& colour);

// The editor's brightness state for one base colour.
struct BrightnessModel {
    PaletteRgb base;          // BaseRed, BaseGreen, BaseBlue
    PaletteRgb next;          // NewRed, NewGreen, NewBlue
    float baseLumi = 0;       // BaseLumi, at most 240
    float lumi = 0;           // Lumi, 0..240
    PaletteRgb upStep, downStep;

    // Takes `base` as the base colour: its brightness becomes the chosen one.
    void TakeBase();
    // The colour of `base` at the brightness `at` (whole components 0..255).
    PaletteRgb AtBrightness(float at) const;
    // next := the base colour at the chosen brightness `lumi`.
    void ChangeBright() { next = AtBrightness(lumi); }
    // The slider's selection start: the base brightness rounded when it was taken.
    int selStart = 0;
};

// Splits a colour number red + 256 * green + 65536 * blue into its parts, as
// the chart reports a point.
PaletteRgb SplitColorNumber(double value);

}  // namespace pf
