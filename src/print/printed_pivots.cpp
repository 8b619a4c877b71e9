// Pivot and pivot-and-arrow ends on the printed page: a turn-back loop ending
// in a small head that points back, then a stub or a forward arrow.
#include "core/call_trace.h"
#include "print/printed_ends.h"
#include "render/line_geometry.h"

#include <cmath>

namespace pf {
using namespace cols;

namespace {

// The loop in rink units from its origin: u along the line, v across it.
struct LoopVertex {
    float u, v;
};
constexpr LoopVertex kPivotLoop[19] = {
    {-6, 0}, {-1, 0}, {-1, 0}, {0, 2},  {1, 3},    {2.5f, 3}, {3, 2.5f}, {4, 2},    {4.5f, 1.5f}, {5.5f, 1},
    {6, 0},  {6, -1}, {6, -1.5f}, {5.5f, -3}, {4, -5}, {3.5f, -5.5f}, {3, -6}, {2, -6}, {-1, -6},
};
}  // namespace

PagePt PrintPivotEnd_CalcNext(float u, float v, float h, float x1, PagePt o) {
    const float k = gPrint.ItemScaleX;
    const double a = h * kDeg, back = (h + 180.0f) * kDeg;
    if (float(x1 - o.x) >= 0.0f)
        return {Int(o.x - k * u * std::cos(a) + k * v * std::sin(a)), Int(o.y + k * v * std::cos(a) + k * u * std::sin(a))};
    return {Int(o.x - k * u * std::cos(back) + k * v * std::sin(a)), Int(o.y - k * v * std::cos(back) - k * u * std::sin(a))};
}

void PrintPivotEnd(PrintDraw& pd, int16_t c, bool arrow) {
    ProcTrace trace("PrintPivotEnd");
    PagePt p1 = StoredPoint(pd, c - 4), e = StoredPoint(pd, c - 2);
    PrintPivotEndFree(pd, c, arrow, p1, e, false);
}

void PrintPivotEndFree(PrintDraw& pd, int16_t c, bool arrow, PagePt& p1, PagePt& p2, bool freeForm) {
    ProcTrace trace("PrintPivotEndFree");
    const float k = gPrint.ItemScaleX, pf = gPrint.PenFactor;
    const int16_t w = pd.Col(kLineWidth);
    const int16_t ah = gLineEnds.ArrowHeadLength;
    const PagePt keptP1 = p1, keptEnd = p2;
    const float h = DirectionDeg(p1, p2);
    if (float(2 * pf) < w) pd.page.SetDrawWidth(CInt(2 * pf));

    const PagePt origin = !freeForm ? PrintXYfromLineEnd(pd, c, float(gLineEnds.PivotEndSize / 2.0f * k)) : p2;
    PagePt vertex[19];
    for (int i = 0; i < 19; ++i) vertex[i] = PrintPivotEnd_CalcNext(kPivotLoop[i].u, kPivotLoop[i].v, h, p1.x, origin);
    pd.page.Polyline(vertex, DrawColor());

    // The loop's small head, pointing back along its return leg.
    PagePt tip = vertex[18];
    PrintExtendFreeLine(CInt(ah * k / 1.7), vertex[17], tip);
    const float phi = BackDirectionDeg(vertex[17], tip);
    const int16_t s = CInt(CInt(ah * k) * 0.5);
    const float halfAngle = float((gLineEnds.ArrowAngle / 12.0 + gLineEnds.ArrowAngle) * 1.2);
    pd.page.SetDrawWidth(CInt(pf));
    PrintFilledHead(pd, tip, phi, s, halfAngle, int(std::floor(halfAngle)));

    // The stub, or the shaft and head of the forward arrow.
    p1 = keptP1;
    p2 = keptEnd;
    PrintExtendFreeLine(CInt(4 * k), p1, p2);
    PagePt q = p2;
    if (pf < w) pd.page.SetDrawWidth(CInt(2 * pf));
    if (arrow && !freeForm) {
        int16_t head = CInt(ah * k);
        PrintArrowEnd(pd, c, false, head, CInt(ah * 1.8 * k));
        PrintExtendFreeLine(CInt(ah * k), p1, p2);
    } else if (arrow) {
        PrintExtendFreeLine(CInt(2 * k), p1, p2);
        q = p2;
        PrintArrowEndFree(pd, CInt(ah * 1.5 * k), false, CInt(ah * k), p1, p2);
    } else {
        if (freeForm) {
            PrintExtendFreeLine(CInt(2 * k), p1, p2);
            q = p2;
        }
        PrintExtendFreeLine(CInt(ah / 2.0 * k), p1, p2);
    }
    Stroke(pd, q, p2);
    pd.page.SetDrawWidth(CInt(w * pf));
}

}  // namespace pf
