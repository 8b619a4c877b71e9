#include "model/user_pref_values.h"

namespace pf {

int16_t gArrowAngle = 0, gArrowHeadLength = 0, gDashOnLength = 0, gDashOffLength = 0,
        gDefPresCurve = 0;
int16_t gColorPickCount = 0;
std::array<std::array<int16_t, 4>, 13> gColorPicks{};
int16_t gFullView = 0;
QString gLastDrillTemplate, gLastPractTemplate;
int16_t gInstrcDisplay = 0;

const std::array<PaletteColor, 13> kDefaultPalette = {{
    {0, 0, 0},
    {0, 0, 0},
    {255, 255, 0},
    {71, 71, 212},
    {249, 45, 85},
    {247, 151, 84},
    {9, 151, 9},
    {255, 255, 255},
    {165, 103, 188},
    {180, 244, 252},
    {150, 253, 150},
    {255, 253, 172},
    {255, 214, 157},
}};

}  // namespace pf
