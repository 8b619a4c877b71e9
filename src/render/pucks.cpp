// Pucks, puck piles and the small puck of backward skating with the puck, as
// hockey pucks or rings by gLineEnds.PuckRing.
#include "core/call_trace.h"
#include "platform/colors.h"
#include "render/object_renderers.h"
#include "render/surface_services.h"

namespace pf {
using namespace cols;

namespace {

// Centres of the pile's five pucks, in scale units from the object's point.
constexpr float kPileBox[5][2] = {{-3, -4}, {-3, 3}, {3, -3}, {3, 2}, {-1, 0}};
constexpr float kPileSurface[5][2] = {{-3, -4}, {-4, 4}, {3, -3}, {3, 3}, {-1, 0}};

void BoxDisc(BoxCanvas& box, float x, float y, float r, int32_t color) {
    box.SetForeColor(color);
    box.SetFillColor(color);
    box.Circle(x, y, r);
}

// A puck on the surface: a black disc, or a ring whose blue outline of radius
// r about (x, y) is drawn over a pale wider one, its inside painted with
// `outlineBrush`.
void SurfacePuck(ImageCanvas& sf, float x, float y, float r, bool hockey, int16_t outlineBrush) {
    const int x1 = R32(x - (r + 1)), y1 = R32(y - (r + 1)), x2 = R32(x + r), y2 = R32(y + r);
    sf.SetPenMode(pmCopy);
    sf.SetBrushStyle(bsSolid);
    if (hockey) {
        sf.SetPenColor(0);
        sf.SetPenWidth(1);
        sf.SetBrushColor(0);
        sf.Ellipse(x1, y1, x2, y2);
        return;
    }
    sf.SetPenColor(kRingPale);
    sf.SetPenWidth(2);
    sf.SetBrushColor(kWhite);
    sf.Ellipse(x1, y1, x2, y2);
    sf.SetPenColor(kBlue);
    sf.SetPenWidth(1);
    sf.SetBrushStyle(outlineBrush);
    sf.Ellipse(x1, y1, x2, y2);
}

// A puck or ring of radius r about (x, y): the single puck and the small puck
// differ only in their radii.
void DrawOnePuck(RinkDraw& dc, float x, float y, float rimRadius, float coreRadius, float ringRadius) {
    const bool hockey = gLineEnds.PuckRing == 1;
    if (!gPreviewing) {
        BoxCanvas& box = *dc.box;
        box.SetDrawMode(vbCopyPen);
        if (hockey) {
            box.SetDrawWidth(1);
            box.SetFillStyle(vbFSSolid);
            BoxDisc(box, x, y, rimRadius, kPuckGrey);
            BoxDisc(box, x, y, coreRadius, 0);
        } else {
            box.SetDrawWidth(2);
            box.SetFillStyle(vbFSSolid);
            box.SetForeColor(kRingPale);
            box.SetFillColor(kWhite);
            box.Circle(x, y, ringRadius);
            box.SetDrawWidth(1);
            box.SetFillStyle(vbFSTransparent);
            box.SetForeColor(kBlue);
            box.Circle(x, y, ringRadius);
        }
        return;
    }
    SurfacePuck(*dc.surface, x, y, hockey ? coreRadius : ringRadius, hockey, bsSolid);
}
}  // namespace

void doOnePuckObj(RinkDraw& dc) {
    NoteProc("doOnePuckObj");
    const ObjectRecord& o = dc.Object();
    const float s = gRinkScale;
    DrawOnePuck(dc, o[kObjX], o[kObjY], 2.0f * s, 1.7f * s, 3.0f * s);
}

void doOneSmallPuck(RinkDraw& dc, float x, float y) {
    NoteProc("doOneSmallPuck");
    const float s = gRinkScale;
    if (!gPreviewing) {
        BoxCanvas& box = *dc.box;
        const int16_t width = box.DrawWidth(), mode = box.DrawMode();
        const int32_t color = box.ForeColor();
        DrawOnePuck(dc, x, y, 1.5f * s, s, 1.5f * s);
        box.SetDrawWidth(width);
        box.SetDrawMode(mode);
        box.SetForeColor(color);
        return;
    }
    ImageCanvas& sf = *dc.surface;
    const int16_t width = sf.PenWidth(), mode = sf.PenMode();
    const int32_t color = sf.PenColor();
    // Unlike the single puck, the small ring's blue outline is drawn unfilled.
    SurfacePuck(sf, x, y, 1.5f * s, gLineEnds.PuckRing == 1, bsClear);
    sf.SetPenWidth(width);
    sf.SetPenMode(mode);
    sf.SetPenColor(color);
}

void doOnePuckPileObj(RinkDraw& dc) {
    NoteProc("doOnePuckPileObj");
    const ObjectRecord& o = dc.Object();
    const float x = o[kObjX], y = o[kObjY], s = gRinkScale;
    const bool hockey = gLineEnds.PuckRing == 1;
    if (!gPreviewing) {
        BoxCanvas& box = *dc.box;
        box.SetDrawMode(vbCopyPen);
        box.SetDrawWidth(1);
        box.SetFillStyle(vbFSSolid);
        if (hockey) {
            box.SetForeColor(0);
            box.SetFillColor(0);
            for (int k = 0; k < 5; ++k)
                BoxDisc(box, x + kPileBox[k][0] * s, y + kPileBox[k][1] * s, (k == 4 ? 1.3f : 1.25f) * s, kPuckGrey);
            for (int k = 0; k < 5; ++k)
                BoxDisc(box, x + kPileBox[k][0] * s, y + kPileBox[k][1] * s, (k == 4 ? 1.0f : 0.9f) * s, 0);
        } else {
            box.SetForeColor(kBlue);
            box.SetFillColor(kWhite);
            for (const auto& c : kPileBox) box.Circle(x + c[0] * s, y + c[1] * s, 2.0f * s);
        }
        return;
    }
    ImageCanvas& sf = *dc.surface;
    sf.SetPenMode(pmCopy);
    sf.SetPenWidth(1);
    sf.SetBrushStyle(bsSolid);
    auto discs = [&](float r) {
        for (const auto& c : kPileSurface) {
            const float cx = x + c[0] * s, cy = y + c[1] * s;
            sf.Ellipse(R32(cx - r), R32(cy - r), R32(cx + r), R32(cy + r));
        }
    };
    if (hockey) {
        sf.SetPenColor(kPuckGrey);
        sf.SetBrushColor(kPuckGrey);
        discs(1.8f * s);
        sf.SetPenColor(0);
        sf.SetBrushColor(0);
        discs(0.9f * s);
    } else {
        sf.SetPenColor(kBlue);
        sf.SetBrushColor(kWhite);
        discs(2.0f * s);
    }
}

}  // namespace pf
