/*
 * Gives the line-end sizes, last template names and default palette their storage; palette rows
 * are indexed directly by colour number, hence the filler row 0.
 */
#include "model/user_pref_values.h"

namespace pf {

LineEndSizes gLineEnds;
QString gLastDrillTemplate, gLastPractTemplate;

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
