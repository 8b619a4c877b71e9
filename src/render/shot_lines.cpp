// Shot lines: a wide stroke in the line colour with a white core, finished by
// a hollow arrow head of its own.
#include "core/call_trace.h"
#include "platform/colors.h"
#include "render/line_bodies.h"
#include "render/line_ends.h"
#include "render/line_geometry.h"
#include "render/line_pen.h"

#include <cmath>

namespace pf {

namespace {

struct ShotWidths {
    int16_t outer, inner;
};
// The pen width rounded to a whole number picks the pair: class 2 gives 6 and 2, so 2 units of
// colour show on each side of the core. Another class gives 0 and 0, which a preview raises to 1
// and 1.
ShotWidths WidthsOfClass(int16_t k) {
    static const ShotWidths kTable[] = {{5, 3}, {6, 2}, {8, 2}};
    ShotWidths w = (k >= 1 && k <= 3) ? kTable[k - 1] : ShotWidths{0, 0};
    if (gPreviewing) {
        w.outer = std::max<int16_t>(1, Nearest(float(w.outer * gLineState.PenScale)));
        w.inner = std::max<int16_t>(1, Nearest(float(w.inner * gLineState.PenScale)));
    }
    return w;
}

// A stroke there and back in the colour and width; on the surface outside the
// quick preview only the colour strokes are drawn, one pixel wide.
void ShotStroke(QPoint a, QPoint b, int32_t color, int16_t width, bool white, bool twice) {
    LineCanvas& t = Tgt();
    if (t.isBox()) {
        t.ForeColor = color;
        t.DrawWidth = width;
    } else {
        t.PenColor = color;
        t.PenWidth = gQuickPreview != 0 ? width : 1;
        if (white && gQuickPreview == 0) return;
    }
    Segment(t, a, b);
    if (twice) Segment(t, b, a);
}
}  // namespace

// Gives the point dist away from the start of the segment in columns e - 4 to e - 1, nearly square
// to it. With h = 0 and x1 < x2, t is 260 degrees, so dist 1 moves the point by (-0.17, +0.98),
// which rounds to one unit down.
void shootLineCenterStart(int16_t e, int16_t dist, int16_t& x, int16_t& y) {
    NoteProc("shootLineCenterStart");
    int16_t x1 = LineColumn(e - 4), y1 = LineColumn(e - 3), x2 = LineColumn(e - 2),
            y2 = LineColumn(e - 1);
    if (Printing()) {
        x1 = Nearest(float(x1 * gPrint.ScaleX + gPrint.OriginX));
        y1 = Nearest(float(y1 * gPrint.ScaleY + gPrint.OriginY));
        x2 = Nearest(float(x2 * gPrint.ScaleX + gPrint.OriginX));
        y2 = Nearest(float(y2 * gPrint.ScaleY + gPrint.OriginY));
    }
    const float h = SegmentDegrees(x1, y1, x2, y2);
    const double t = x1 < x2 ? (h + 80.0 + 180.0) * kDeg : (h - 80.0) * kDeg;
    x = Nearest(x1 + dist * std::cos(t));
    y = Nearest(y1 - dist * std::sin(t));
}

// Builds the head from its tip and two base corners and hands back its rounded length in len. With
// a stop the tip moves back by ArrowInset and two bars are added beyond it.
void doShotArrowEnd(int16_t c, bool withStop, int16_t, int16_t& len) {
    ProcTrace trace("doShotArrowEnd");
    LineCanvas& t = Tgt();
    const int16_t xa = LineColumn(c - 4), ya = LineColumn(c - 3);
    int16_t xb = LineColumn(c - 2), yb = LineColumn(c - 1);
    if (withStop) {
        int16_t inset = gLineEnds.ArrowInset;
        XYfromLineEnd(c, inset, xb, yb);
    }
    const float h = (xa == xb && ya < yb) ? 89.8f : SegmentDegrees(xa, ya, xb, yb);
    const int16_t p = gPreviewing ? t.PenWidth : LineDrawing().gRinkBoxCanvas->DrawWidth;
    float a = 0, L = 0;
    if (p == 1) {
        a = float(gLineEnds.ArrowAngle * 1.2), L = float(gLineEnds.ArrowHeadLength * 1.6);
    } else if (p == 2) {
        a = float(gLineEnds.ArrowAngle * 2), L = float(gLineEnds.ArrowHeadLength);
    } else if (p == 3) {
        a = float(gLineEnds.ArrowAngle * 2), L = float(gLineEnds.ArrowHeadLength * 1.2);
        // This changes the pen of the shared rink box for the outline; doOneShootLine sets the
        // width again before it draws the body.
        LineDrawing().gRinkBoxCanvas->DrawWidth = std::max<int16_t>(Nearest(float(2 * gRinkScale)), 1);
    }
    if (gPreviewing && gQuickPreview == 0) {
        a = a * gRinkScale;
        L = L * gRinkScale;
    }
    // len is taken before the lower limits below: a width outside 1 to 3 hands back 0, while the
    // head is drawn 9 long with a half-angle of 20 degrees.
    len = Nearest(L);
    if (L < 2) L = 9;
    if (a < 20) a = 20;
    // The half turn puts the corners behind the tip of a line running right: with h = 0 and a = 30
    // the angles are 210 and 150, both with a negative cosine, so both corners lie left of the
    // tip.
    const double g = xa < xb ? 180.0 : 0.0;
    const double b1 = (double(float(h + a)) + g) * kDeg, b2 = (double(float(h - a)) + g) * kDeg;
    const QPoint p1(Nearest(xb + L * std::cos(b1)), Nearest(yb - L * std::sin(b1)));
    const QPoint p2(Nearest(xb + L * std::cos(b2)), Nearest(yb - L * std::sin(b2)));
    const QPoint tip(xb, yb);
    Segment(t, p1, p2);
    Segment(t, p2, p1);
    Segment(t, p1, tip);
    Segment(t, p2, tip);
    Segment(t, tip, p1);
    Segment(t, tip, p2);
    if (withStop) {
        int16_t d = 0, sx, sy;
        XYfromLineEnd(c, d, sx, sy);
        oneStopLine(c, sx, sy);
        // The second bar sits 2 units nearer the end of the line than the arrow tip, which is at
        // ArrowInset.
        d = int16_t(gLineEnds.ArrowInset - 2);
        XYfromLineEnd(c, d, sx, sy);
        oneStopLine(c, sx, sy);
    }
}

void doOneShootLine() {
    ProcTrace trace("doOneShootLine");
    LineRecord& line = *gDrawnLine;
    LineCanvas& t = Tgt();
    const int16_t c = EndMarkColumn(line);
    const float w = t.isBox() ? float(line.Width()) : SurfacePen();
    const int32_t color = int32_t(LineColor());
    if (t.isBox()) {
        t.ForeColor = color, t.DrawWidth = Nearest(w), t.DrawMode = vbCopyPen;
    } else {
        t.PenColor = color, t.PenWidth = Nearest(w), t.PenMode = pmCopy;
    }
    const int16_t k = Nearest(w);
    // The first segment takes columns 7 to 10, so an end mark before column 11 means there is no
    // whole segment to draw.
    if (c < 11) return;
    int16_t d = 0;
    switch (line.EndType()) {
    case 1:
        d = gLineEnds.ArrowHeadLength;
        doShotArrowEnd(c, false, k, d);
        break;
    case 2:
        d = gLineEnds.ShotArrowInset;
        doShotArrowEnd(c, true, k, d);
        d = int16_t(gLineEnds.ArrowHeadLength + 6);
        break;
    default:
        // The defensive pressure pulls a shot back by its size, not scaled.
        d = line.EndType() == 3 ? gLineEnds.DefPresCurve : ScaledEndSize(line.EndType());
        DrawEndSymbol(c, line.EndType(), d);
        break;
    }
    SetPenWidth(t, Nearest(w));
    // Neighbouring segments share a point: with c = 13, e = 13 takes columns 9 to 12 and e = 11
    // takes 7 to 10. Going backwards lays each earlier segment over the start of the next.
    for (int e = c; e >= 11; e -= 2) {
        const ShotWidths sw = WidthsOfClass(k);
        const QPoint start(line.col[e - 4], line.col[e - 3]), end(line.col[e - 2], line.col[e - 1]);
        if (line.col[e] == kLineEndMark) {
            int16_t tt = int16_t(w > 2 ? d + 2 : d), ex, ey;
            XYfromLineEnd(c, tt, ex, ey);
            ShotStroke(start, QPoint(ex, ey), color, sw.outer, false, true);
            // The core is cut 3 units less than d, the colour 2 units more when w > 2. With d = 10
            // and w = 3 the colour stops 12 short of the end and the core 7 short, so the white
            // reaches on into the head.
            int16_t back = int16_t(d - 3), px, py, qx, qy;
            XYfromLineEnd(c, back, px, py);
            XYfromLineStart(c, int16_t(-Nearest(w + 1)), qx, qy);
            ShotStroke(QPoint(px, py), QPoint(qx, qy), kWhite, sw.inner, true, true);
        } else {
            ShotStroke(start, end, color, sw.outer, false, false);
            int16_t cx, cy;
            shootLineCenterStart(int16_t(e), 1, cx, cy);
            ShotStroke(QPoint(cx, cy), end, kWhite, sw.inner, true, false);
        }
    }
}

}  // namespace pf
