#pragma once
// The live sample of the current drawing tool beside the palette (ModeBox,
// centred in ModeBoxBack) and its copy in OLEPicture, the picture a drag out
// of the palette or off the rink carries. DisplayCurrentMode is declared with
// the editor's shared state; this is the drawing underneath it.
#include "platform/box_canvas.h"

#include <QImage>
#include <cstdint>

namespace pf {

// The sample box: its place in the palette and its picture. The drawing sets
// the width (and for objects the height) and centres the box in its frame.
struct ToolSampleBox {
    int left = 7, top = 0, width = 50, height = 16;
    RasterBox canvas{50, 16};
};

// The frame behind the sample box: only its left edge and width count.
struct ToolSampleFrame {
    int left = 0, width = 65;
};

// Erases the box and draws the sample of the current tool for gEditState
// (lines in states 8, 9, 18; objects in 4, 10, 15; nothing otherwise).
void DrawToolSample(ToolSampleBox& box, const ToolSampleFrame& frame);

// The end symbol of gCurEndType at the end (x, y) of the line body, with pen
// width w (the sample of the line tools calls it).
void DisplayLineEndType(ToolSampleBox& box, int16_t x, int16_t w, int16_t y);

// The design pictures of the goal orientation picker: a goal net seen from
// above, red frame and grey mesh, open towards the rink's centre; kinds 12 and
// 13 are 13 by 31 pixels, 14 and 15 are 31 by 13.
QImage OrientationPicture(int16_t goalKind);

// The picture of OLEPicture: the last sample drawn.
const QImage& OLEPicturePicture();

}  // namespace pf
