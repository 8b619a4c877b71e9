// Curve lines on the printed page: half an ellipse on the chord between the
// two ends, bowing toward the third point, sampled one point a page unit,
// with the end symbol at the end the record names.
#include "core/call_trace.h"
#include "print/printed_ends.h"
#include "print/printed_lines.h"
#include "render/line_geometry.h"

#include <array>
#include <vector>

namespace pf {
using namespace cols;

namespace {

// The end symbol of type t with its tip at v, aimed from f.
void CurveEndSymbol(PrintDraw& pd, int t, PagePt f, PagePt v) {
    const float k = gPrint.ItemScaleX;
    switch (t) {
        case 1:
        case 2: {
            int16_t head = CInt(gLineEnds.ArrowHeadLength * k);
            PrintArrowEndCurve(pd, f, v, t == 2, head, CInt(gLineEnds.ArrowHeadLength * k / 0.8));
            break;
        }
        case 3:
            PrintDefPresAhead(pd, CInt(gLineEnds.DefPresCurve * k), f, v);
            break;
        case 4:
        case 5:
            PrintPivotEndFree(pd, 1, t == 5, f, v, true);
            break;
        default:
            break;  // a puck drop has no curve form
    }
}

void PrintTraceCurveLine(PrintDraw& pd) {
    ProcTrace trace("PrintTraceCurveLine");
    const PagePt e1 = StoredPoint(pd, 7), e2 = StoredPoint(pd, 9), m = StoredPoint(pd, 11);
    const CurveFrame frame = CurveFrameOf(e1.x, e1.y, e2.x, e2.y, m.x, m.y, pd.Col(kLineEnd));
    const int symbol = frame.symbol;
    const bool atStart = frame.side == 1;
    const float step = frame.len != 0 ? 2.0f / frame.len : 1.0f;
    // The last six samples, newest first; the first one fills two places.
    std::array<PagePt, 6> history{};
    PagePt first, last;
    int count = 0;
    // The strokes from sample to sample go to the page as one polyline.
    static std::vector<PagePt> run;
    run.clear();
    for (float t = -1.0f; t <= 1.0f; t += step) {
        const QPointF q = CurveSample(frame, t, true);
        const PagePt p{float(q.x()), float(q.y())};
        if (count == 0) pd.page.PSet(p.x, p.y, DrawColor());
        run.push_back(p);
        std::move_backward(history.begin(), history.end() - 1, history.end());
        history[0] = p;
        if (count == 0) history[1] = p, first = p;
        last = p;
        ++count;
        if (count == 5 && symbol != 0 && atStart) {
            pd.page.Polyline(run, DrawColor());
            run.assign(1, p);
            CurveEndSymbol(pd, symbol, p, first);
        }
    }
    run.push_back({frame.bx, frame.by});
    pd.page.Polyline(run, DrawColor());
    // A curve of fewer than five samples aims its end from its first one.
    if (symbol != 0 && !atStart) CurveEndSymbol(pd, symbol, count >= 5 ? history[5] : first, last);
}

}  // namespace

void PrintOneCurveLine(PrintDraw& pd) {
    ProcTrace trace("PrintOneCurveLine");
    SetLinePen(pd);
    PrintTraceCurveLine(pd);
}

}  // namespace pf
