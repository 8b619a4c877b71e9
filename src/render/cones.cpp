// Training equipment: cones and tires, in fixed colours.
#include "core/call_trace.h"
#include "platform/colors.h"
#include "render/object_renderers.h"
#include "render/surface_services.h"

namespace pf {
using namespace cols;

namespace {

// The outline, in scale units from (X0, Y0): base, left and right brim, left
// and right side, top.
constexpr float kConeSegments[6][4] = {
    {-8, 2, 0, 2}, {-8, 2, -7, 0}, {-1, 0, 0, 2}, {-7, 0, -5, -8}, {-1, 0, -4, -8}, {-5, -8, -3, -8},
};
// The plain second pass on Surface starts the right brim and ends the right
// side one unit further in.
constexpr float kConeSecondPass[6][4] = {
    {-8, 2, 0, 2}, {-8, 2, -7, 0}, {-2, 0, 0, 2}, {-7, 0, -5, -8}, {-1, 0, -3, -8}, {-5, -8, -3, -8},
};
// Horizontal strokes of the preview fill, bottom up: d, a, b.
constexpr float kConeStrokes[22][3] = {
    {2, -12, 2},    {1.5, -10, 0},  {1, -10, 0},    {0.5, -9, -1},  {0, -9, -1},   {-0.5, -9, -1},
    {-1, -9, -1},   {-1.5, -9, -1}, {-2, -9, -2},   {-2.5, -9, -2}, {-3, -8, -2},  {-3.5, -8, -2},
    {-4, -8, -2},   {-4.5, -8, -2}, {-5, -8, -3},   {-5.5, -8, -3}, {-6, -8, -3},  {-6.5, -8, -3},
    {-7, -7, -4},   {-7.5, -7, -4}, {-8, -7, -4},   {-8.5, -7, -4},
};

void SurfaceSegments(ImageCanvas& sf, const float (&segs)[6][4], float x0, float y0, float s) {
    for (const auto& g : segs)
        sf.DrawLine(R32(x0 + g[0] * s), R32(y0 + g[1] * s), R32(x0 + g[2] * s), R32(y0 + g[3] * s));
}
}  // namespace

void doOnePyloObj(RinkDraw& dc) {
    NoteProc("doOnePyloObj");
    const ObjectRecord& o = dc.Object();
    const float s = gRinkScale;
    const float x0 = R16(o[kObjX] + 6.0f * s), y0 = R16(o[kObjY] + 2.0f * s);
    if (!gPreviewing) {
        BoxCanvas& box = *dc.box;
        box.SetDrawMode(vbCopyPen);
        box.SetForeColor(kConeColor);
        box.SetDrawWidth(o[kObjSize]);
        box.SetFillStyle(vbFSSolid);
        box.SetFillColor(kConeColor);
        for (const auto& g : kConeSegments)
            box.Line(x0 + g[0] * s, y0 + g[1] * s, x0 + g[2] * s, y0 + g[3] * s);
        // At some scales the right side passes over the point where the fill
        // starts; the fill then starts one unit further in.
        int fillX = R16(x0 - 3 * s), fillY = R16(y0 - 3 * s);
        if (box.Point(float(fillX), float(fillY)) == kConeColor) fillX = R16(x0 - 4 * s), fillY = R16(y0 - 4 * s);
        box.FloodFill(fillX, fillY, kConeColor);
        return;
    }
    ImageCanvas& sf = *dc.surface;
    sf.SetPenMode(pmCopy);
    sf.SetPenColor(kConeColor);
    sf.SetPenWidth(o[kObjSize]);
    sf.SetBrushStyle(bsSolid);
    const bool antialias = sf.Antialias();
    SurfaceSegments(sf, kConeSegments, x0, y0, s);
    sf.SetAntialias(false);
    SurfaceSegments(sf, kConeSecondPass, x0, y0, s);
    if (gQuickPreview != 0) {
        sf.SetFloodFillStyle(fsBorder);
        sf.SetFloodFillColor(kConeColor);
        sf.SetBrushColor(kConeColor);
        sf.FloodFill(R32(x0 - 4 * s), R32(y0 - 4 * s));
    } else {
        for (const auto& k : kConeStrokes)
            sf.DrawLine(R32(x0 + k[1] * s), R32(y0 + k[0] * s), R32(x0 + k[2] * s), R32(y0 + k[0] * s));
    }
    sf.SetAntialias(antialias);
}

void doOneTireObj(RinkDraw& dc) {
    NoteProc("doOneTireObj");
    const ObjectRecord& o = dc.Object();
    const float x = o[kObjX], y = o[kObjY], r = 4.0f * gRinkScale;
    if (!gPreviewing) {
        BoxCanvas& box = *dc.box;
        box.SetDrawMode(vbCopyPen);
        box.SetDrawWidth(5);
        box.SetFillStyle(vbFSSolid);
        box.SetForeColor(kTireGrey);
        box.SetFillColor(kWhite);
        box.Circle(x, y, r);
        box.SetDrawWidth(3);
        box.SetFillStyle(vbFSTransparent);
        box.SetForeColor(0);
        box.Circle(x, y, r);
        return;
    }
    ImageCanvas& sf = *dc.surface;
    const int x1 = R32(x - (r + 1)), y1 = R32(y - (r + 1)), x2 = R32(x + r), y2 = R32(y + r);
    sf.SetPenMode(pmCopy);
    sf.SetPenColor(kTireGrey);
    sf.SetPenWidth(5);
    sf.SetBrushStyle(bsSolid);
    sf.SetBrushColor(kWhite);
    sf.Ellipse(x1, y1, x2, y2);
    sf.SetBrushStyle(bsClear);
    sf.SetPenWidth(3);
    sf.SetPenColor(0);
    sf.Ellipse(x1, y1, x2, y2);
}

}  // namespace pf
