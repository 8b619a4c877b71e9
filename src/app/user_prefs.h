#pragma once
// The program-wide block of user preferences: line-end sizes, the twelve-colour
// palette, the main window's place, the sheet position, the last templates, the
// instruction display and the drill-open window. Written on the first run, read
// when the main window is up, written back when it closes.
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

void GenUserPrefs();
void GenDefColors();
void GetColorPicks();
void ReadUserPrefs();
void SaveUserPrefs();

}  // namespace pf
