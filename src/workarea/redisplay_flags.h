#pragma once
// What a redisplay of the work area lays out and how it ends: whether the
// sheet is refilled, whether the sheet box stays covered (the caller shows it
// itself), and whether the rink's playing surface is drawn anew or the one
// made before is kept; which way the rink zooms.
#include "render/rink_surface.h"

#include <cstdint>

namespace pf {

// Full: the category lists refilled, the header boxes' texts, the sheet's
// scroll bar set at scrollPosition (the top, 1, unless a return from the zoom
// gives back the place the sheet was scrolled to) and the drill box placed;
// FieldsOnly lays out the fields and the rink alone.
struct SheetRefill {
    bool full = true;
    int16_t scrollPosition = 1;
    static constexpr SheetRefill Full(int16_t scrollPosition = 1) { return {true, scrollPosition}; }
    static constexpr SheetRefill FieldsOnly() { return {false, 0}; }
};

enum class DrillBoxAfter { Shown, KeptCovered };
enum class RinkZoom { Out, In };

}  // namespace pf
