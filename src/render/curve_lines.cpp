// Curve lines: half an ellipse from a start to an end point through an apex,
// drawn with its end symbol, traced as a rubber band or hit-tested.
#include "core/call_trace.h"
#include "render/line_bodies.h"
#include "render/line_ends.h"
#include "render/line_geometry.h"
#include "render/line_pen.h"

#include <array>
#include <cmath>

namespace pf {

namespace {
QPoint Rounded(QPointF p) { return QPoint(Nearest(p.x()), Nearest(p.y())); }

// The end symbol of a curve, pointing from `from` to `tip`.
void CurveSymbol(int symbol, QPoint from, QPoint tip) {
    int16_t fx = int16_t(from.x()), fy = int16_t(from.y()), tx = int16_t(tip.x()),
            ty = int16_t(tip.y());
    const float S = gRinkScale;
    switch (symbol) {
    case 1:
    case 2:
        doArrowEndCurve(fx, fy, tx, ty, symbol == 2, Nearest(float(gLineEnds.ArrowHeadLength * S)),
                        Nearest(gLineEnds.ArrowHeadLength * S / 0.8));
        break;
    case 3: {
        const int16_t size = Nearest(float(gLineEnds.DefPresCurve * S));
        int16_t cx = tx, cy = ty;
        extendFreeLine(size, fx, fy, tx, ty);
        doDefPresEndFree(size, cx, cy, tx, ty);
        break;
    }
    case 4:
    case 5:
        doPivotEndFree(1, symbol == 5, fx, fy, tx, ty, true);
        break;
    default:
        break;
    }
}
}  // namespace

bool traceCurveLine(CurveTrace how, int16_t hitX, int16_t hitY) {
    ProcTrace trace("traceCurveLine");
    LineCanvas& t = Tgt();
    const bool rubberBand = how == CurveTrace::RubberBand;
    if (rubberBand) {
        if (t.isBox()) t.DrawMode = vbXorPen;
        else t.PenMode = pmXor;
    }
    const CurveFrame f = CurveFrameOf(*gDrawnLine);
    float step = 1.0f;
    if (f.len != 0) step = 0.01f;
    if (rubberBand && 0.1f > step) step = 0.1f;
    const bool drawing = how != CurveTrace::HitTest;
    const bool symbols = drawing && !rubberBand && f.symbol != 0;
    std::array<QPoint, 5> history{};  // H1 (newest) .. H5
    QPointF prev;
    bool first = true;
    int count = 0;
    for (float tt = -1.0f; tt <= 1.0f; tt += step) {
        if (tt > -0.7f && tt < 0.7f) tt += step;
        if (tt > -0.4f && tt < 0.4f) tt = tt + step + step;
        const QPointF cur = CurveSample(f, tt);
        if (!drawing) {
            const float x = float(cur.x()), y = float(cur.y());
            if (x - 3 < hitX && hitX < x + 3 && y - 3 < hitY && hitY < y + 3) return true;
        } else {
            CurvePoint(t, prev, cur, first);
        }
        // The history starts from the first sample rather than the origin, so a
        // curve of fewer than six samples points its end symbol from its start.
        if (first) {
            prev = cur;
            history.fill(Rounded(cur));
        }
        for (int k = 4; k > 0; --k) history[k] = history[k - 1];
        history[0] = Rounded(prev);
        prev = cur;
        first = false;
        ++count;
        if (symbols && count == 5 && f.side == 1) CurveSymbol(f.symbol, Rounded(cur), history[4]);
    }
    if (!drawing) return false;
    if (t.isBox()) t.Line(float(prev.x()), float(prev.y()), f.bx, f.by);
    else t.DrawLine(Nearest(prev.x()), Nearest(prev.y()), int(f.bx), int(f.by));
    if (symbols && f.side == 0) CurveSymbol(f.symbol, history[4], Rounded(prev));
    return false;
}

void doOneCurveLine() {
    ProcTrace trace("doOneCurveLine");
    SetUpBodyPen();
    traceCurveLine(CurveTrace::Drawn);
}

}  // namespace pf
