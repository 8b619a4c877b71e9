#pragma once
// The program-wide block of user preferences as the program reads it while it
// runs: line-end sizes, the twelve-colour palette, the sheet position, the last
// templates and the instruction display (app/user_prefs.h reads and writes them).
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

extern int16_t gArrowAngle, gArrowHeadLength, gDashOnLength, gDashOffLength, gDefPresCurve;
extern int16_t gColorPickCount;  // always 12 once the palette is loaded
// Palette colour n (1..12): column 1 red, 2 green, 3 blue; row 0 and column 0 unused.
extern std::array<std::array<int16_t, 4>, 13> gColorPicks;
extern int16_t gFullView;        // 2 centred, 3 left, 4 right
extern QString gLastDrillTemplate, gLastPractTemplate;
extern int16_t gInstrcDisplay;   // 0 never, 1 when there is an instruction, 2 always

struct PaletteColor {
    int16_t red, green, blue;
};
// The default palette, colours 1..12 (entry 0 unused).
extern const std::array<PaletteColor, 13> kDefaultPalette;

}  // namespace pf
