// Player markers: circles with a coloured or white background, X and triangles.
#include "core/call_trace.h"
#include "platform/colors.h"
#include "render/object_renderers.h"
#include "render/surface_services.h"

namespace pf {
using namespace cols;

namespace {

// Draws the player markers, each on the rink box with display-scaled sizes or, while gPreviewing
// is set, on the surface. The renderers set their own pen and brush before drawing, so none relies
// on what the one before left behind. Circles are filled as they are drawn. Triangles are outlined
// first and then flood filled up to that outline, so their corners, fill seed and order of strokes
// belong together: TriangleAt supplies the geometry and the two outline helpers stroke it with
// whatever pen the caller has set.
struct Triangle {
    float x[4], y[4];  // P1..P4
    float fx, fy;      // seed of the fill
};

// The anchor moves with gRinkScale while u sizes the shape, since the preview scale can differ.
// With both at 1 and the object at (100, 100), the base runs from (88, 106) to (109, 106), the
// flat tip from (97, 90) to (99, 90), and the seed (97, 99) lies well inside.
Triangle TriangleAt(const ObjectRecord& o, float u) {
    const float s = gRinkScale;
    const float ox = R16(o[kObjX] + 5.0f * s), g = R16(o[kObjY] + 5.0f * s), c = R16(s);
    Triangle t{{ox - 16 * u - c, ox + 3 * u + c, ox - 8 * u, ox - 6 * u},
               {g + u, g + u, g - 14 * u - c, g - 14 * u - c},
               float(R16(ox - 8 * u)), float(R16(g - 6 * u))};
    return t;
}

// The outline's segments P1-P2, P1-P3, P3-P4, P4-P2 (and on Surface P2-P1, P2-P4).
constexpr int kBoxSegments[4][2] = {{0, 1}, {0, 2}, {2, 3}, {3, 1}};
// Corner numbers count from 0, so {0, 1} is P1-P2; the last two pairs retrace the base and the
// right side from P2.
constexpr int kSurfaceSegments[6][2] = {{0, 1}, {0, 2}, {2, 3}, {3, 1}, {1, 0}, {1, 3}};

void BoxOutline(BoxCanvas& box, const Triangle& t) {
    for (const auto& seg : kBoxSegments) box.Line(t.x[seg[0]], t.y[seg[0]], t.x[seg[1]], t.y[seg[1]]);
}
void SurfaceOutline(ImageCanvas& sf, const Triangle& t) {
    for (const auto& seg : kSurfaceSegments)
        sf.DrawLine(R32(t.x[seg[0]]), R32(t.y[seg[0]]), R32(t.x[seg[1]]), R32(t.y[seg[1]]));
}
}  // namespace

void doOneCircleObj(RinkDraw& dc) {
    NoteProc("doOneCircleObj");
    const ObjectRecord& o = dc.Object();
    const float x = o[kObjX], y = o[kObjY];
    if (!gPreviewing) {
        BoxCanvas& box = *dc.box;
        box.SetForeColor(o[kObjOutline]);
        box.SetDrawWidth(o[kObjSize]);
        box.SetDrawMode(vbCopyPen);
        box.SetFillStyle(vbFSSolid);
        box.SetFillColor(ObjectColor(o));
        box.Circle(x, y, float(R32(7.0f * gRinkScale)));
        return;
    }
    ImageCanvas& sf = *dc.surface;
    const float r = 7.0f * PreviewScale(dc);
    sf.SetPenColor(o[kObjOutline]);
    sf.SetPenWidth(SurfacePenWidth(o[kObjSize]));
    sf.SetPenMode(pmCopy);
    sf.SetBrushStyle(bsSolid);
    sf.SetBrushColor(ObjectColor(o));
    // Ellipse takes a bounding box, not a centre and radius. The left and top reach one pixel
    // further: with r = 7 and x = 100 it spans 92 to 107.
    sf.Ellipse(R32(x - (r + 1)), R32(y - (r + 1)), R32(x + r), R32(y + r));
}

void doOneOObj(RinkDraw& dc) {
    NoteProc("doOneOObj");
    const ObjectRecord& o = dc.Object();
    const float x = o[kObjX], y = o[kObjY];
    if (!gPreviewing) {
        BoxCanvas& box = *dc.box;
        box.SetForeColor(ObjectColor(o));
        box.SetDrawWidth(1);
        box.SetDrawMode(vbCopyPen);
        box.SetFillStyle(vbFSSolid);
        box.SetFillColor(kWhite);
        const float r = 7.0f * gRinkScale;
        const int16_t t = o[kObjSize];
        // Thickness is built from one-pixel circles outside radius r, so the white inside keeps
        // its size. They must go from the largest inwards, because each is filled white and a
        // larger one drawn later would wipe out those within it.
        if (t == 3) { box.Circle(x, y, r + 2.0f); box.Circle(x, y, r + 1.5f); }
        if (t > 1) { box.Circle(x, y, r + 1.0f); box.Circle(x, y, r + 0.7f); box.Circle(x, y, r + 0.3f); }
        box.Circle(x, y, float(R32(r)));
        return;
    }
    ImageCanvas& sf = *dc.surface;
    sf.SetPenColor(ObjectColor(o));
    sf.SetPenWidth(1);
    sf.SetPenMode(pmCopy);
    sf.SetBrushStyle(bsSolid);
    sf.SetBrushColor(kWhite);
    const float t = std::max(1.0f, float(o[kObjSize]) * gLineState.PenScale);
    const float r = float(R32(7.0f * PreviewScale(dc)));
    // Grows the bounding box by k on each side; the calls below run from large to small for the
    // same reason as on the box.
    auto ring = [&](float k) { sf.Ellipse(R32(x - (r + k)), R32(y - (r + k)), R32(x + r + k), R32(y + r + k)); };
    if (t == 3.0f) { ring(2.0f); ring(1.5f); }
    if (t > 1.0f) { ring(1.0f); ring(0.5f); ring(0.2f); }
    ring(0.0f);
}

void doOneXObj(RinkDraw& dc) {
    NoteProc("doOneXObj");
    const ObjectRecord& o = dc.Object();
    const float s = gRinkScale;
    // (a, b) is the lower right corner of the X, which is 8 units wide and 10 high. At scale 1 an
    // object at (100, 100) spans 97 to 105 across and 95 to 105 down.
    const float a = R16(o[kObjX] + 5.0f * s), b = R16(o[kObjY] + 5.0f * s);
    if (!gPreviewing) {
        BoxCanvas& box = *dc.box;
        box.SetForeColor(ObjectColor(o));
        box.SetDrawWidth(o[kObjSize]);
        box.SetDrawMode(vbCopyPen);
        box.Line(a, b, a - 8 * s, b - 10 * s);
        box.Line(a - 8 * s, b, a, b - 10 * s);
        return;
    }
    ImageCanvas& sf = *dc.surface;
    sf.SetPenColor(ObjectColor(o));
    sf.SetPenWidth(SurfacePenWidth(o[kObjSize]));
    sf.SetPenMode(pmCopy);
    sf.DrawLine(R32(a), R32(b), R32(a - 8 * s), R32(b - 10 * s));
    sf.DrawLine(R32(a - 8 * s), R32(b), R32(a), R32(b - 10 * s));
}

void doOneTriangObj(RinkDraw& dc, bool whiteBackground) {
    NoteProc("doOneTriangObj");
    const ObjectRecord& o = dc.Object();
    const int32_t fill = whiteBackground ? kWhite : ObjectColor(o);
    if (!gPreviewing) {
        BoxCanvas& box = *dc.box;
        const Triangle t = TriangleAt(o, gRinkScale);
        box.SetDrawMode(vbCopyPen);
        // The outline is black because the flood fill stops at colour 0; in another colour the
        // fill would run out over the rink.
        box.SetForeColor(0);
        box.SetDrawWidth(o[kObjSize]);
        box.SetFillStyle(vbFSSolid);
        box.SetFillColor(fill);
        BoxOutline(box, t);
        box.SetForeColor(fill);
        box.FloodFill(int(t.fx), int(t.fy), 0);
        // The marker's own colour may replace the black outline only once the fill is done. A
        // triangle filled with its colour keeps the black one.
        if (whiteBackground) {
            box.SetForeColor(ObjectColor(o));
            BoxOutline(box, t);
        }
        return;
    }
    ImageCanvas& sf = *dc.surface;
    const Triangle t = TriangleAt(o, PreviewScale(dc));
    sf.SetPenMode(pmCopy);
    sf.SetPenColor(0);
    sf.SetPenStyle(psSolid);
    sf.SetPenWidth(SurfacePenWidth(o[kObjSize]));
    SurfaceOutline(sf, t);
    const bool antialias = sf.Antialias();
    if (antialias) {
        // Smoothing leaves blended pixels that are not pure black, which the fill would not take
        // as border. The hard second pass closes the outline before FloodFill.
        sf.SetAntialias(false);
        SurfaceOutline(sf, t);
        sf.SetAntialias(true);
    }
    sf.SetFloodFillStyle(fsBorder);
    sf.SetFloodFillColor(0);
    sf.SetBrushStyle(bsSolid);
    sf.SetBrushColor(fill);
    sf.FloodFill(R32(t.fx), R32(t.fy));
    if (antialias) {
        // Greys the left side P1-P3 over the black. On a white triangle the coloured outline that
        // follows covers it again.
        sf.SetPenColor(0x757575);
        sf.SetAntialias(false);
        sf.DrawLine(R32(t.x[0]), R32(t.y[0]), R32(t.x[2]), R32(t.y[2]));
        if (whiteBackground) {
            sf.SetPenColor(ObjectColor(o));
            SurfaceOutline(sf, t);
            // A thin outline gets one more smooth pass over the hard one to soften its steps;
            // other sizes keep the hard edge.
            if (o[kObjSize] == 1) {
                sf.SetAntialias(true);
                SurfaceOutline(sf, t);
            }
        }
        sf.SetAntialias(true);
    } else if (whiteBackground) {
        sf.SetPenColor(ObjectColor(o));
        SurfaceOutline(sf, t);
    }
}

}  // namespace pf
