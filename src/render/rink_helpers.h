#pragma once
// Small services of the rink drawing: smoothing around a point, the puck or
// ring tools, the angle line of a rotation.
#include "render/rink_draw.h"

#include <QString>

namespace pf {

// The colour of a 3 by 3 block around (x, y): the centre's colour averaged
// with the mean of its eight neighbours.
int32_t AverageColor(RinkDraw& dc, float x, float y);
// With a pen thinner than 2, paints the eight neighbours of (x, y) with their
// averages; answers the colour of the point itself.
int32_t AntiAliasPoint(RinkDraw& dc, float x, float y);

// What the puck tools show after SetUpPuckRing.
struct PuckTools {
    int puckPicture;  // MiscImageList picture of the puck tool (Object(3))
    int pilePicture;  // ... of the puck-pile tool (Object(14))
    QString puckTip;
    QString pileTip;
};
// Reads the preference Puck_Ring (default 1): 1 hockey pucks, else rings.
PuckTools SetUpPuckRing();

// The self-inverting angle line through the centre of object `selectedNo`
// while it is rotated; drawing the same angle again removes it.
void ShowDragAngle(RinkDraw& dc, int16_t angle, int16_t selectedNo);

}  // namespace pf
