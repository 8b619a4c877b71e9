// The defensive-pressure end on the printed page: a half ellipse across the
// line's end, its middle reaching back along the line.
#include "core/call_trace.h"
#include "print/printed_ends.h"
#include "render/line_geometry.h"

#include <vector>

namespace pf {
using namespace cols;

void PrintHalfEllipse(PrintDraw& pd, PagePt b, PagePt a, PagePt q) {
    // The half ellipse of a curve line, sampled one point a page unit in whole
    // units: a dot at its first sample, then one polyline on to its end.
    const CurveFrame f = CurveFrameOf(b.x, b.y, a.x, a.y, q.x, q.y, 0);
    const float step = f.len != 0 ? 2.0f / f.len : 1.0f;
    static std::vector<PagePt> run;
    run.clear();
    for (float t = -1.0f; t <= 1.0f; t += step) {
        const QPointF s = CurveSample(f, t, true);
        const PagePt p{float(s.x()), float(s.y())};
        if (run.empty()) pd.page.PSet(p.x, p.y, DrawColor());
        run.push_back(p);
    }
    run.push_back({f.bx, f.by});
    pd.page.Polyline(run, DrawColor());
}

void PrintDefPresEnd(PrintDraw& pd, int16_t c) {
    ProcTrace trace("PrintDefPresEnd");
    SetLinePen(pd);
    const PagePt end = StoredPoint(pd, c - 2);
    PagePt a, b;
    PrintRightAngleAtPoint(pd, c, end, a, b, 2);
    const PagePt q = PrintXYfromLineEnd(pd, c, CInt(gPrint.DefPresCurve));
    PrintHalfEllipse(pd, b, a, q);
}

void PrintDefPresEndFree(PrintDraw& pd, int16_t, PagePt& q, PagePt& e) {
    ProcTrace trace("PrintDefPresEndFree");
    SetLinePen(pd);
    const PagePt through = q;
    PrintRightAngleAtPointFree(q, e, 2);
    PagePt b = q, a = e;
    if (b.x > a.x) std::swap(a, b);
    q = b;
    e = a;
    PrintHalfEllipse(pd, b, a, through);
}

void PrintDefPresAhead(PrintDraw& pd, int16_t size, PagePt aim, PagePt end) {
    PagePt ahead = end;
    PrintExtendFreeLine(size, aim, ahead);
    PrintDefPresEndFree(pd, size, end, ahead);
}

}  // namespace pf
