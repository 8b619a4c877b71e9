// The ice-hockey surfaces: full rink, left and right halves, small surface.
#include "core/call_trace.h"
#include "render/surface_layout_table.h"
#include "render/surface_layouts.h"
#include "render/surface_services.h"

namespace pf {

using namespace layout;

namespace {

// Short names for the step kinds, so that each row of the four tables below fits on one line. A
// row gives the option that lets it be drawn, the step kind, its numbers, two paints, its strokes
// and, for the centre line, a variation. Both outline rows stand at the head of each table, the
// second one filled with Ice, so that a run from top to bottom lays the markings over the ice; a
// marking moved above them would be covered. The large, left and right tables repeat many rows, so
// a change to a shared marking has to be made in each of them.
constexpr int16_t RR = c_StepRoundRect, CI = c_StepCircle, FO = kFaceoffOrCircle,
                  VL = c_StepVertLine, LN = c_StepLine, CH = c_StepChord;
using W = When;
// Rows name paints, not colour numbers, which lets one constant table serve both the coloured and
// the black-and-white rink: the numbers come from the Colours value handed to RunTable with the
// table. The second paint of a row is its fill, such as Ice for the rink, Crease for the hockey
// creases, or None where only the outline or line is wanted. A solid spot names the same paint
// twice.
constexpr Paint Red = Paint::Red, Blue = Paint::Blue, Crease = Paint::Crease, Ice = Paint::Ice,
                None = Paint::None;

// The full rink.
constexpr Row kLargeRink[] = {
    {W::Always, RR, G(3, 11, 399, 208, 70, 70), Red, None, P(1, -1)},
    {W::Always, RR, G(3, 11, 399, 208, 70, 70), Red, Ice, P(1, 0)},
    {W::CentreSpot, CI, C(201, 109, 5), Red, Red, P(1, -1)},
    {W::CentreCircle, CI, C(201, 109, 52), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(73, 56, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(329, 56, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(329, 163, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(73, 163, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::HockeyFaceoff, CI, C(73, 57, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(329, 57, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(329, 164, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(73, 164, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(149, 59, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(255, 59, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(149, 165, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(255, 165, 4), Red, Red, P(1, -1)},
    {W::RingetteFaceoff, VL, C(201, 109, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(73, 56, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(329, 56, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(329, 163, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(73, 163, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, CI, C(189, 109, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(213, 109, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(61, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(85, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(318, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(342, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(318, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(342, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(61, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(85, 164, 5), Blue, Blue, P(1, -1)},
    {W::HockeyCrease, CH, G(12, 128, 53, 91, 32, 160, 32, 80), Red, Crease, P(1, -1)},
    {W::HockeyCrease, CH, G(391, 128, 350, 91, 369, 80, 369, 160), Red, Crease, P(1, -1)},
    {W::RingetteCrease, CH, G(4, 138, 63, 81, 32, 160, 32, 80), Blue, None, P(1, -1, 1, 0)},
    {W::RingetteCrease, CH, G(399, 138, 340, 81, 369, 80, 369, 160), Blue, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(32, 12, 32, 207), Red, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(369.5f, 12, 369.5f, 207), Red, None, P(1, -1)},
    {W::Always, LN, G(369, 12, 369, 207), Red, None, P(1, 0)},
    {W::CentreLine, LN, G(200, 11, 200, 105), Red, None, P(2, -1), Vary::GapY2, 85},
    {W::CentreLine, LN, G(201, 11, 201, 105), Red, None, P(1, -1), Vary::GapY2, 85},
    {W::CentreLine, LN, G(200, 11, 200, 105), Red, None, P(1, 0), Vary::GapY2, 85},
    {W::CentreLine, LN, G(200, 113, 200, 207), Red, None, P(2, -1), Vary::GapY1, 133},
    {W::CentreLine, LN, G(201, 113, 201, 207), Red, None, P(1, -1), Vary::GapY1, 133},
    {W::CentreLine, LN, G(200, 113, 200, 207), Red, None, P(1, 0), Vary::GapY1, 133},
    {W::BlueLines, LN, G(134, 12, 134, 206), Blue, None, P(2, -1)},
    {W::BlueLines, LN, G(133, 12, 133, 206), Blue, None, P(1, -1, 1, 0)},
    {W::BlueLines, LN, G(268, 12, 268, 206), Blue, None, P(2, -1)},
    {W::BlueLines, LN, G(267, 12, 267, 206), Blue, None, P(1, -1, 1, 0)},
    {W::RingetteLines, LN, G(98.2f, 12, 98.2f, 207), Red, None, P(1, 0)},
    {W::RingetteLines, LN, G(303, 12, 303, 207), Red, None, P(1, 0)},
};

// The left half: drawn over the whole rink with the far half's lines left out.
constexpr Row kLeftRink[] = {
    {W::Always, RR, G(3, 11, 399, 208, 70, 70), Red, None, P(1, -1)},
    {W::Always, RR, G(3, 11, 399, 208, 70, 70), Red, Ice, P(1, 0)},
    {W::CentreSpot, CI, C(204, 109, 5), Red, Red, P(1, -1)},
    {W::CentreCircle, CI, C(204, 109, 52), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(73, 56, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(329, 56, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(329, 163, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(73, 163, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::HockeyFaceoff, CI, C(73, 57, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(329, 57, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(329, 164, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(73, 164, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(149, 59, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(255, 59, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(149, 165, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(255, 165, 4), Red, Red, P(1, -1)},
    {W::RingetteFaceoff, VL, C(203, 109, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(73, 56, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(329, 56, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(329, 163, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(73, 163, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, CI, C(191, 109, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(215, 109, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(61, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(85, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(318, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(342, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(318, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(342, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(61, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(85, 164, 5), Blue, Blue, P(1, -1)},
    {W::HockeyCrease, CH, G(12, 128, 53, 91, 32, 160, 32, 80), Red, Crease, P(1, -1)},
    {W::HockeyCrease, CH, G(391, 128, 350, 91, 370, 80, 370, 160), Red, Crease, P(1, -1)},
    {W::RingetteCrease, CH, G(4, 138, 63, 81, 32, 160, 32, 80), Blue, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(32, 12, 32, 207), Red, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(369.5f, 12, 369.5f, 207), Red, None, P(1, -1)},
    {W::Always, LN, G(369, 12, 369, 207), Red, None, P(1, 0)},
    {W::CentreLine, LN, G(203, 11, 203, 105), Red, None, P(2, -1), Vary::GapY2, 87},
    {W::CentreLine, LN, G(204, 11, 204, 105), Red, None, P(1, -1), Vary::GapY2, 87},
    {W::CentreLine, LN, G(203, 11, 203, 105), Red, None, P(1, 0), Vary::GapY2, 87},
    {W::CentreLine, LN, G(203, 113, 203, 207), Red, None, P(2, -1), Vary::GapY1, 133},
    {W::CentreLine, LN, G(204, 113, 204, 207), Red, None, P(1, -1), Vary::GapY1, 133},
    {W::CentreLine, LN, G(203, 113, 203, 207), Red, None, P(1, 0), Vary::GapY1, 133},
    {W::BlueLines, LN, G(136, 11, 136, 208), Blue, None, P(2, -1)},
    {W::BlueLines, LN, G(135, 11, 135, 208), Blue, None, P(1, -1, 1, 0)},
    {W::RingetteLines, LN, G(98, 12, 98, 207), Red, None, P(1, 0)},
};

// The right half: drawn over the whole rink, shifted 171 units to the left.
constexpr Row kRightRink[] = {
    {W::Always, RR, G(3, 11, 399, 208, 70, 70), Red, None, P(1, -1)},
    {W::Always, RR, G(3, 11, 399, 208, 70, 70), Red, Ice, P(1, 0)},
    {W::CentreSpot, CI, C(200, 109, 5), Red, Red, P(1, -1)},
    {W::CentreCircle, CI, C(200, 109, 52), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(73, 56, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(329, 56, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(329, 163, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::Always, FO, F(73, 163, 52, 5, 7, 6, 3, 11, 8), Red, None, P(1, -1, 1, 0)},
    {W::HockeyFaceoff, CI, C(73, 57, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(329, 57, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(329, 164, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(73, 164, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(149, 59, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(255, 59, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(149, 165, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(255, 165, 4), Red, Red, P(1, -1)},
    {W::RingetteFaceoff, VL, C(201, 109, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(73, 56, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(329, 56, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(329, 163, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(73, 163, 52), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, CI, C(189, 109, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(213, 109, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(61, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(85, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(318, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(342, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(318, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(342, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(61, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(85, 164, 5), Blue, Blue, P(1, -1)},
    {W::HockeyCrease, CH, G(12, 128, 53, 91, 32, 160, 32, 80), Red, Crease, P(1, -1)},
    {W::HockeyCrease, CH, G(391, 128, 350, 91, 369, 80, 369, 160), Red, Crease, P(1, -1)},
    {W::RingetteCrease, CH, G(399, 138, 340, 81, 369, 80, 369, 160), Blue, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(32, 12, 32, 207), Red, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(369.6f, 12, 369.6f, 207), Red, None, P(1, -1)},
    {W::Always, LN, G(369, 12, 369, 207), Red, None, P(1, 0)},
    {W::CentreLine, LN, G(199, 11, 199, 105), Red, None, P(2, -1), Vary::GapY2, 87},
    {W::CentreLine, LN, G(200, 11, 200, 105), Red, None, P(1, -1), Vary::GapY2, 87},
    {W::CentreLine, LN, G(199, 11, 199, 105), Red, None, P(1, 0), Vary::GapY2, 87},
    {W::CentreLine, LN, G(199, 113, 199, 207), Red, None, P(2, -1), Vary::GapY1, 133},
    {W::CentreLine, LN, G(200, 113, 200, 207), Red, None, P(1, -1), Vary::GapY1, 133},
    {W::CentreLine, LN, G(199, 113, 199, 207), Red, None, P(1, 0), Vary::GapY1, 133},
    {W::BlueLines, LN, G(134, 11, 134, 208), Blue, None, P(2, -1)},
    {W::BlueLines, LN, G(133, 11, 133, 208), Blue, None, P(1, -1, 1, 0)},
    {W::BlueLines, LN, G(267, 11, 267, 208), Blue, None, P(2, -1)},
    {W::BlueLines, LN, G(266, 11, 266, 208), Blue, None, P(1, -1, 1, 0)},
    {W::RingetteLines, LN, G(303, 12, 303, 207), Red, None, P(1, 0)},
};

// The small surface.
constexpr Row kSmallRink[] = {
    {W::Always, RR, G(8, 11, 395, 211, 70, 70), Red, None, P(1, -1)},
    {W::Always, RR, G(8, 11, 395, 211, 70, 70), Red, Ice, P(1, 0)},
    {W::CentreSpot, CI, C(202, 111, 5), Red, Red, P(1, -1)},
    {W::CentreCircle, CI, C(202, 111, 50), Red, None, P(1, -1)},
    {W::Always, FO, F(76, 57, 50, 4, 6, 5, 3, 10, 8), Red, None, P(1, -1)},
    {W::Always, FO, F(330, 57, 50, 4, 6, 5, 3, 10, 8), Red, None, P(1, -1)},
    {W::Always, FO, F(330, 163, 50, 4, 6, 5, 3, 10, 8), Red, None, P(1, -1)},
    {W::Always, FO, F(76, 163, 50, 4, 6, 5, 3, 10, 8), Red, None, P(1, -1)},
    {W::HockeyFaceoff, CI, C(77, 58, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(331, 58, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(331, 164, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(77, 164, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(149, 59, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(255, 59, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(149, 165, 4), Red, Red, P(1, -1)},
    {W::HockeyFaceoff, CI, C(255, 165, 4), Red, Red, P(1, -1)},
    {W::RingetteFaceoff, VL, C(202, 111, 50), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(76, 57, 50), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(330, 57, 50), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(330, 163, 50), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, VL, C(75, 163, 50), Blue, None, P(1, 0)},
    {W::RingetteFaceoff, CI, C(190, 111, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(214, 111, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(65, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(89, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(318, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(342, 57, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(318, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(342, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(65, 164, 5), Blue, Blue, P(1, -1)},
    {W::RingetteFaceoff, CI, C(89, 164, 5), Blue, Blue, P(1, -1)},
    {W::HockeyCrease, CH, G(15, 129, 56, 91, 35, 160, 35, 80), Red, Crease, P(1, -1)},
    {W::HockeyCrease, CH, G(391, 129, 351, 91, 370, 80, 370, 160), Red, Crease, P(1, -1)},
    {W::RingetteCrease, CH, G(4, 138, 63, 81, 36, 160, 35, 80), Blue, None, P(1, -1, 1, 0)},
    {W::RingetteCrease, CH, G(399, 138, 340, 81, 369, 80, 369, 160), Blue, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(35, 12, 35, 209), Red, None, P(1, -1, 1, 0)},
    {W::Always, LN, G(369.6f, 13, 369.6f, 209), Red, None, P(1, -1)},
    {W::Always, LN, G(369, 13, 369, 209), Red, None, P(1, 0)},
    {W::CentreLine, LN, G(201, 10, 201, 107), Red, None, P(2, -1), Vary::GapY2, 87},
    {W::CentreLine, LN, G(202, 10, 202, 107), Red, None, P(1, -1), Vary::GapY2, 87},
    {W::CentreLine, LN, G(201, 10, 201, 106), Red, None, P(1, 0), Vary::GapY2, 86},
    {W::CentreLine, LN, G(201, 115, 201, 211), Red, None, P(2, -1), Vary::GapY1, 135},
    {W::CentreLine, LN, G(202, 115, 202, 211), Red, None, P(1, -1), Vary::GapY1, 135},
    {W::CentreLine, LN, G(201, 115, 201, 211), Red, None, P(1, 0), Vary::GapY1, 135},
    {W::BlueLines, LN, G(137, 12, 137, 209), Blue, None, P(2, -1)},
    {W::BlueLines, LN, G(136, 12, 136, 209), Blue, None, P(1, 0)},
    {W::BlueLines, LN, G(267, 12, 267, 209), Blue, None, P(1, -1, 2, 0)},
    {W::RingetteLines, LN, G(100.2f, 12, 100.2f, 209), Red, None, P(1, 0)},
    {W::RingetteLines, LN, G(305, 12, 305, 209), Red, None, P(1, 0)},
};

}  // namespace

// Turns two options into the four colours that the tables' paints stand for. The result depends on
// RinkBandW and ColorBack alone and nothing shared is touched, so a caller may ask for it at any
// point before it runs its table. The layout:: qualifier ties this definition to a declaration in
// that namespace, which makes it usable outside this source file, unlike the tables above.
Colours layout::IceColours(const RinkOptions& o) {
    Colours c;
    // Any nonzero value counts as black and white, not just 1, so an option stored as -1 for true
    // works too.
    const bool bw = o.RinkBandW != 0;
    // The low byte is the red part and the high byte the blue part, the reverse of the usual web
    // notation: 0x5C61FA is red 250, green 97, blue 92. A colour copied from a web palette needs
    // its outer bytes swapped. The greys have three equal bytes and read the same either way.
    c.red = bw ? 0x585858 : 0x5C61FA;
    // In black and white this is the same grey as the red above, so red and blue markings can then
    // be told apart only by their place and shape. In colour, 0xED9B69 is red 105, green 155, blue
    // 237.
    c.blue = bw ? 0x585858 : 0xED9B69;
    // The crease depends on RinkBandW alone. With ColorBack at 0 and colour on, the ice turns
    // white but the hockey creases keep their pale blue fill.
    c.crease = bw ? 0xF1F1F1 : 0xFAE8D3;
    // ColorBack is tested first and wins over black and white: at 0 the ice is pure white in both
    // modes. Otherwise it is a light grey or a faintly blue white. In black and white the grey ice
    // 0xF5F5F5 is only four steps per channel lighter than the crease 0xF1F1F1, so changing one of
    // them can make the crease vanish into the ice.
    c.ice = o.ColorBack == 0 ? 0xFFFFFF : (bw ? 0xF5F5F5 : 0xFFFCF6);
    return c;
}

// Draws the whole rink from its table and then crops. The markings are placed about the middle of
// the outline: it runs from x 3 to 399, and (3 + 399) / 2 gives 201, the x of the centre spot. The
// function sets no horizontal offset of its own, in contrast to the right half and the small
// surface.
void DrawLargeRink(const RinkOptions& o) {
    // The trace object has a name so that it lives until the function returns and spans the crop
    // as well; an unnamed temporary would be gone at the end of this statement.
    ProcTrace trace("DrawLargeRink");
    // The call passes no row count and the tables have no closing row, so the length has to come
    // from the array's type; a plain pointer to the first row would lose it. In this table the
    // centre line is two pieces, ending at y 105 and starting again at 113, which meet the spot of
    // radius 5 around y 109, covering 104 to 114.
    RunTable(kLargeRink, o, IceColours(o));
    // Comes after the table because it works on the finished picture; rows run after it would not
    // be cropped.
    CropToControl();
}

// Draws the left half with the same sequence as the full rink; the difference lies in the table.
// There the centre spot, circle and line sit about three units further right, with the spot at 204
// instead of 201, and the near blue line is at 136 instead of 134. The second blue line, the
// second ringette line and the far ringette crease have no rows.
void DrawLeftRink(const RinkOptions& o) {
    ProcTrace trace("DrawLeftRink");
    // Rows for the far end, such as the face-off circles at x 329 and the goal line at 369, are
    // still in this table and are run like the others.
    RunTable(kLeftRink, o, IceColours(o));
    // The table holds a full-width outline up to x 399, so the crop is part of drawing a half and
    // has to follow the run.
    CropToControl();
}

// Draws the right half from a table that still uses whole-rink coordinates; the shift to the left
// is applied while drawing. New rows must therefore be given whole-rink positions. With the shift
// of 171, the centre spot at x 200 lands at 29, the goal line at 369 lands at 198, and the left
// blue line at 134 falls at -37, off the left edge.
void DrawRightRink(const RinkOptions& o) {
    ProcTrace trace("DrawRightRink");
    // Reads only the options, so taking the colours before the offset is set makes no difference
    // to them.
    const Colours c = IceColours(o);
    // Must come before RunTable. It takes no argument and returns nothing to pass on, so the shift
    // reaches the drawing through shared state; set any later, the rows would be drawn at their
    // whole-rink places and the left end would show.
    SetRightHalfOffset();
    RunTable(kRightRink, o, c);
    // The offset is not put back in between, so it is still in force while the crop runs.
    CropToControl();
}

// Draws the small surface, which has an outline of its own from (8, 11) to (395, 211). Its middle
// is x 201.5 and y 111, hence the centre spot at (202, 111), and its circles have radius 50 where
// the other tables use 52. Coordinates can't be copied over from those tables unchanged. Unlike
// the other three functions, this one ends without a crop.
void DrawSmallRink(const RinkOptions& o) {
    ProcTrace trace("DrawSmallRink");
    const Colours c = IceColours(o);
    // The offset is shared state that outlives a call, so it is cleared before the table runs;
    // otherwise a shift left by an earlier drawing, such as the right half's 171 units, would move
    // this surface too.
    SurfDraw().gSurfOffsetX = 0;
    // The colours follow the same rules as on the large rink, so a change in IceColours shows on
    // all four surfaces.
    RunTable(kSmallRink, o, c);
}

}  // namespace pf
