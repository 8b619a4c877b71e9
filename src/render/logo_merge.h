#pragma once
// The centre logo and the goal nets, merged onto the drawn surface (`Surface`)
// after DrawSurface. Pictures pass between the image lists and the imaging
// controls in memory.
#include <QImage>
#include <cstdint>

namespace pf {

// The logo of `slot` on the screen surface or a print preview, its white left
// out (the rink shows through it). The outputs are set only on the zoomed
// screen path. On a screen of screenRatio pixels a point the logo's pixels
// and place are that many times its own.
void DrawLogoCutout(int16_t cacheSlot, int16_t slot, float scale, float zoomRatio,
                    int16_t& logoLeft, int16_t& logoTop,
                    int16_t screenRatio = 1);
// The logo of `slot`, its white left out, on a printed surface drawn with the
// factor (1 or 3).
void DrawLogoOnRink(int16_t cacheSlot, int16_t slot, int16_t factor);
// Scales logo picture `index` by the percentage, in place.
void RescaleLogo(int16_t index, float percent);
// Pixel size of logo picture `index`.
void GetLogoWidthHeight(int16_t index, int16_t& width, int16_t& height);
// Turns the goal-net picture of gGoalPrintPict by the angle and merges it at
// (x, y) times the factor.
void AngleNetImage(int16_t cacheSlot, float angle, int16_t x, int16_t y, int16_t factor);
// Its two steps: the net turned by the angle (smoothly, the corners in the
// picture's own background), and a net merged at (x, y) times the factor.
QImage TurnedNet(const QImage& net, float angle);
void MergeNet(const QImage& net, int16_t x, int16_t y, int16_t factor);

// The goal net seen from above, mouth to the right, at the scale (pixels per
// rink unit): red posts and frame, a grey mesh, on white, which a transparent
// merge leaves out.
QImage GoalNetPicture(float scale);

}  // namespace pf
