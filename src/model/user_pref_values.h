#pragma once
// The program-wide block of user preferences as the program reads it while it
// runs: line-end sizes, the twelve-colour palette, the sheet position, the last
// templates and the instruction display (app/user_prefs.h reads and writes them).
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

// The sizes of the line ends in rink units: the first five from the user
// preferences, the others fixed at start-up for the whole run.
struct LineEndSizes {
    int16_t ArrowAngle = 0, ArrowHeadLength = 0, DashOnLength = 0, DashOffLength = 0;
    int16_t DefPresCurve = 0;  // the pressure curve's depth
    int16_t ArrowInset = 0, ShotArrowInset = 0, PivotEndSize = 0, DropPuckSize = 0;
    int16_t PuckRing = 1;      // the puck symbol: 1 puck, 2 ring
};
extern LineEndSizes gLineEnds;

// The palette, the sheet position and the instruction display: defined and
// read by app/user_prefs, chosen by the options window, lent to the tutorial.
struct UserPrefValues {
    int16_t ColorPickCount = 0;  // always 12 once the palette is loaded
    // Palette colour n (1..12): column 1 red, 2 green, 3 blue; row 0 and column 0 unused.
    std::array<std::array<int16_t, 4>, 13> ColorPicks{};
    int16_t FullView = 0;  // 2 centred, 3 left, 4 right
    int16_t InstrcDisplay = 0;  // 0 never, 1 when there is an instruction, 2 always
};
extern UserPrefValues gUserPrefs;
// The drill and practice templates last used.
extern QString gLastDrillTemplate, gLastPractTemplate;

struct PaletteColor {
    int16_t red, green, blue;
};
// The default palette, colours 1..12 (entry 0 unused).
extern const std::array<PaletteColor, 13> kDefaultPalette;

}  // namespace pf
