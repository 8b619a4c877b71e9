// The rink-hockey surfaces: full surface (also the left half), right half,
// small surface.
#include "core/call_trace.h"
#include "render/surface_layout_table.h"
#include "render/surface_layouts.h"
#include "render/surface_services.h"

namespace pf {

using namespace layout;

namespace {

// DrawSurfStep switches on these kinds, and each reads the step's coordinates its own way: CI
// takes a centre and a size, LN two end points, RC two opposite corners, RR two corners and a
// corner rounding, DC a bounding box followed by the two end points of the chord.
constexpr int16_t RR = c_StepRoundRect2, CI = c_StepCircle, LN = c_StepLine,
                  DC = c_StepDottedChord, RC = c_StepRectangle;
using W = When;
// The two paint columns of a row. Floor appears only on the second rounded rectangle of a table,
// ahead of the markings, so that a filled floor lies under the lines; moved further down, it would
// cover what was drawn before it.
constexpr Paint Black = Paint::Black, Lines = Paint::Lines, Floor = Paint::FloorWhenColored,
                None = Paint::None;
// Used only by the AntiPlay rows, which come in pairs: a PD or PH row has a twin with MD or MH on
// the same base coordinates around the centre line at x = 201. A change to the width, smoothing or
// coordinates of one has to be made to the other too, or the two anti-play lines no longer look
// alike.
constexpr Vary PD = Vary::PlusD, MD = Vary::MinusD, PH = Vary::PlusDHalf, MH = Vary::MinusDHalf;

// The full surface; d is the distance of the anti-play lines.
constexpr Row kLargeRinkHockey[] = {
    {W::Always, RR, G(3, 10, 399, 208, 20, 20), Black, None, P(1, -1)},
    {W::Always, RR, G(3, 10, 399, 208, 20, 20), Black, Floor, P(1, 0)},
    {W::Always, CI, C(201, 109, 5), Lines, Lines, P(1, -1)},
    {W::Always, CI, C(201, 109, 62), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(201, 11, 201, 207), Lines, None, P(2, -1)},
    {W::Always, LN, G(201.5f, 11, 201.5f, 207), Lines, None, P(2, -1)},
    {W::Always, LN, G(202, 11, 202, 207), Lines, None, P(1, -1)},
    {W::Always, LN, G(201, 11, 201, 207), Lines, None, P(1, 0)},
    {W::AntiPlay, LN, G(201, 11, 201, 207), Lines, None, P(2, -1), PD},
    {W::AntiPlay, LN, G(202, 11, 202, 207), Lines, None, P(1, -1), PD},
    {W::AntiPlay, LN, G(201.5f, 11, 201.5f, 207), Lines, None, P(1, -1), PH},
    {W::AntiPlay, LN, G(201, 11, 201, 207), Lines, None, P(1, 0), PD},
    {W::AntiPlay, LN, G(201, 11, 201, 207), Lines, None, P(2, -1), MD},
    {W::AntiPlay, LN, G(202, 11, 202, 207), Lines, None, P(1, -1), MD},
    {W::AntiPlay, LN, G(201.5f, 11, 201.5f, 207), Lines, None, P(1, -1), MH},
    {W::AntiPlay, LN, G(201, 11, 201, 207), Lines, None, P(1, 0), MD},
    {W::Always, RC, G(32, 64, 86, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, RC, G(316, 64, 370, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, CI, C(86, 109, 4), Lines, Lines, P(1, -1, 1, 0)},
    {W::Always, CI, C(316, 109, 4), Lines, Lines, P(1, -1, 1, 0)},
    {W::Always, DC, G(17, 90, 47, 128, 32, 160, 32, 80), Lines, None, P(1, -1, 1, 0)},
    {W::Always, DC, G(385, 128, 355, 90, 370, 80, 369, 160), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(37, 97, 37, 122), Lines, None, P(2, -1, 1, 0)},
    {W::Always, LN, G(365, 97, 365, 122), Lines, None, P(2, -1, 1, 0)},
    {W::Always, LN, G(134, 64, 139, 64), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(136, 61, 136, 67), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(134, 154, 139, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(136, 151, 136, 157), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(263, 64, 269, 64), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(266, 61, 266, 67), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(263, 154, 269, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(266, 151, 266, 157), Lines, None, P(1, -1, 1, 0)},
};

// The right half: the full surface shifted 171 units to the left; in the
// anti-play lines the half-unit pass comes second and wide.
constexpr Row kRightRinkHockey[] = {
    {W::Always, RR, G(3, 10, 399, 208, 20, 20), Black, None, P(1, -1)},
    {W::Always, RR, G(3, 10, 399, 208, 20, 20), Black, Floor, P(1, 0)},
    {W::Always, CI, C(201, 109, 5), Lines, Lines, P(1, -1)},
    {W::Always, CI, C(201, 109, 62), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(201, 11, 201, 207), Lines, None, P(2, -1)},
    {W::Always, LN, G(201.5f, 11, 201.5f, 207), Lines, None, P(2, -1)},
    {W::Always, LN, G(202, 11, 202, 207), Lines, None, P(1, -1)},
    {W::Always, LN, G(201, 11, 201, 207), Lines, None, P(1, 0)},
    {W::AntiPlay, LN, G(201, 11, 201, 207), Lines, None, P(2, -1), PD},
    {W::AntiPlay, LN, G(201.5f, 11, 201.5f, 207), Lines, None, P(2, -1), PH},
    {W::AntiPlay, LN, G(202, 11, 202, 207), Lines, None, P(1, -1), PD},
    {W::AntiPlay, LN, G(201, 11, 201, 207), Lines, None, P(1, 0), PD},
    {W::AntiPlay, LN, G(201, 11, 201, 207), Lines, None, P(2, -1), MD},
    {W::AntiPlay, LN, G(201.5f, 11, 201.5f, 207), Lines, None, P(2, -1), MH},
    {W::AntiPlay, LN, G(202, 11, 202, 207), Lines, None, P(1, -1), MD},
    {W::AntiPlay, LN, G(201, 11, 201, 207), Lines, None, P(1, 0), MD},
    {W::Always, RC, G(32, 64, 86, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, RC, G(316, 64, 370, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, CI, C(86, 109, 4), Lines, Lines, P(1, -1, 1, 0)},
    {W::Always, CI, C(316, 109, 4), Lines, Lines, P(1, -1, 1, 0)},
    {W::Always, DC, G(17, 90, 47, 128, 32, 160, 32, 80), Lines, None, P(1, -1, 1, 0)},
    {W::Always, DC, G(385, 128, 355, 90, 370, 80, 369, 160), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(37, 97, 37, 122), Lines, None, P(2, -1, 1, 0)},
    {W::Always, LN, G(365, 97, 365, 122), Lines, None, P(2, -1, 1, 0)},
    {W::Always, LN, G(134, 64, 139, 64), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(136, 61, 136, 67), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(134, 154, 139, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(136, 151, 136, 157), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(263, 64, 269, 64), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(266, 61, 266, 67), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(263, 154, 269, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(266, 151, 266, 157), Lines, None, P(1, -1, 1, 0)},
};

// The small surface.
constexpr Row kSmallRinkHockey[] = {
    {W::Always, RR, G(8, 11, 395, 211, 20, 20), Black, None, P(1, -1)},
    {W::Always, RR, G(8, 11, 395, 211, 20, 20), Black, Floor, P(1, 0)},
    {W::Always, CI, C(201, 110, 5), Lines, Lines, P(1, -1)},
    {W::Always, CI, C(201, 110, 62), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(201, 11, 201, 210), Lines, None, P(2, -1)},
    {W::Always, LN, G(202, 11, 202, 210), Lines, None, P(1, -1)},
    {W::Always, LN, G(201, 11, 201, 210), Lines, None, P(1, 0)},
    {W::AntiPlay, LN, G(201, 11, 201, 210), Lines, None, P(2, -1), PD},
    {W::AntiPlay, LN, G(202, 11, 202, 210), Lines, None, P(1, -1), PD},
    {W::AntiPlay, LN, G(201, 11, 201, 210), Lines, None, P(1, 0), PD},
    {W::AntiPlay, LN, G(201, 11, 201, 210), Lines, None, P(2, -1), MD},
    {W::AntiPlay, LN, G(202, 11, 202, 210), Lines, None, P(1, -1), MD},
    {W::AntiPlay, LN, G(201, 11, 201, 210), Lines, None, P(1, 0), MD},
    {W::Always, RC, G(35, 64, 89, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, RC, G(316, 64, 370, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, CI, C(88, 109, 4), Lines, Lines, P(1, -1, 1, 0)},
    {W::Always, CI, C(316, 109, 4), Lines, Lines, P(1, -1, 1, 0)},
    {W::Always, DC, G(20, 90, 50, 128, 35, 160, 35, 80), Lines, None, P(1, -1, 1, 0)},
    {W::Always, DC, G(385, 128, 355, 90, 370, 80, 369, 160), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(40, 97, 40, 122), Lines, None, P(2, -1, 1, 0)},
    {W::Always, LN, G(365, 97, 365, 122), Lines, None, P(2, -1, 1, 0)},
    {W::Always, LN, G(134, 64, 139, 64), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(136, 61, 136, 67), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(134, 154, 139, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(136, 151, 136, 157), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(263, 64, 269, 64), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(266, 61, 266, 67), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(263, 154, 269, 154), Lines, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(266, 151, 266, 157), Lines, None, P(1, -1, 1, 0)},
};

}  // namespace

// Turns the rink options into the colours that RunTable gets along with a table. The tables name
// their paints only by role, so all three hockey layouts take their colours from here, and a new
// colour rule needs no change in the rows.
Colours layout::RinkHockeyColours(const RinkOptions& o) {
    Colours c;
    c.black = 0x000000;
    // RinkBandW wins over the chosen line colour: with LignesColor 0x0000FF, which is red in the
    // 0x00BBGGRR order, the lines are red while RinkBandW is 0 and black for any other value.
    c.lines = o.RinkBandW != 0 ? 0x000000 : o.LignesColor;
    c.floor = o.SurfaceColor;
    // The floor colour is filled in even when ColorBack is 0; this flag, not the colour, tells
    // whether the floor is to be painted, so a white floor and an unpainted one stay distinct.
    c.floorFilled = o.ColorBack != 0;
    return c;
}

// Serves the full surface and the left half: ChooseLayout comes here for FullRightLeft 1 and 3. It
// leaves gSurfOffsetX alone and so needs it at 0, as DrawSurface sets it just before; an offset
// left from a right half would shift the steps to the left.
void DrawLargeRinkHockey(const RinkOptions& o) {
    ProcTrace trace("DrawLargeRinkHockey");
    RunTable(kLargeRinkHockey, o, RinkHockeyColours(o));
    CropToControl();
}

// Draws the same rink coordinates as the full surface and lets the offset bring the right half
// into view. Nothing here takes the offset back afterwards; DrawSurface zeroes it before the next
// layout is chosen.
void DrawRightRinkHockey(const RinkOptions& o) {
    ProcTrace trace("DrawRightRinkHockey");
    const Colours c = RinkHockeyColours(o);
    // Has to come before RunTable, because DrawSurfStep subtracts gSurfOffsetX from the x
    // positions of a step. The subtraction follows the scaling, so the offset counts in pixels: at
    // scale 2 a shift of 171 units is 342, and the circle at x = 316 lands at 632 - 342 = 290.
    SetRightHalfOffset();
    RunTable(kRightRinkHockey, o, c);
    CropToControl();
}

// Chosen whenever SmallRink is 1, before FullRightLeft is looked at, so this surface has no half
// views and does without the cropping of the other two.
void DrawSmallRinkHockey(const RinkOptions& o) {
    ProcTrace trace("DrawSmallRinkHockey");
    const Colours c = RinkHockeyColours(o);
    // Starts from the left edge whatever an earlier right half left in the shared state, so the
    // layout does not depend on its caller for this.
    SurfDraw().gSurfOffsetX = 0;
    RunTable(kSmallRinkHockey, o, c);
}

}  // namespace pf
