// Arrow, arrow-and-stop, defensive-pressure, pivot and puck-drop ends, and the
// pen helpers they share with the bodies.
#include "render/line_ends.h"

#include "core/call_trace.h"
#include "render/line_geometry.h"
#include "render/line_pen.h"

#include <cmath>

namespace pf {

namespace {

// Draws the symbols at the ends of lines on the canvas that Tgt() returns, with separate branches
// for the box and the surface. The straight forms read the last segment of the drawn line from the
// four columns before end-mark column c; the free forms take the segment as arguments and move its
// end as they go. An end type picks the symbol in DrawEndSymbol or DrawFreeEndSymbol. The canvas
// pen is shared state: a symbol takes the line's width from it, narrows it for thin outlines and
// puts it back, so the line's pen must be set before a symbol is drawn.
int32_t ColorOfLine() { return int32_t(LineColor()); }

// Back corners of a head of length L and half-angle A at tip (tx, ty), coming
// from (x1, y1), and the fill point between them.
struct Corners {
    QPoint p1, p2, fill;
};
// The angle phi + turn points from the tip back towards the start, and A opens the head to both
// sides of it; sines are subtracted because y grows downwards. With x1 < tx, phi 0, L 10 and A 30
// the angles are 210 and 150 degrees, so the corners land at (tx - 9, ty + 5) and (tx - 9, ty -
// 5).
Corners HeadCorners(int x1, int y1, int tx, int ty, float L, float A) {
    const float phi = SegmentDegrees(x1, y1, tx, ty);
    const float turn = x1 < tx ? 180.0f : 0.0f;
    const double b1 = double(float(float(A + phi) + turn)) * kDeg;
    const double b2 = double(float(float(phi - A) + turn)) * kDeg;
    Corners c;
    c.p1 = QPoint(Nearest(L * std::cos(b1) + tx), Nearest(ty - L * std::sin(b1)));
    c.p2 = QPoint(Nearest(L * std::cos(b2) + tx), Nearest(ty - L * std::sin(b2)));
    int fx = Nearest((tx + c.p1.x()) / 2.0), fy = Nearest((ty + c.p1.y()) / 2.0);
    c.fill = QPoint(Nearest((fx + c.p2.x()) / 2.0), Nearest((fy + c.p2.y()) / 2.0));
    return c;
}

void Triangle(LineCanvas& t, QPoint p1, QPoint p2, QPoint tip) {
    Segment(t, p1, p2);
    Segment(t, p2, tip);
    Segment(t, tip, p1);
}

// The display-scale factor of every filled head.
void ScaleHead(float& L, float& A) {
    // Length and angle shrink together, so a reduced head also gets narrower. At scale 1.5 a head
    // of 10 at 30 degrees becomes 7 at 21 degrees; at exactly 1.2 the factor is still 0.9. Callers
    // with a minimum length apply it after this step.
    const double f = gRinkScale > 1.2f ? 0.7 : 0.9;
    L = float(L * f);
    A = float(A * f);
}
}  // namespace

// Puts the drawn line's colour, width and copy mode on whichever pen the canvas kind uses. The box
// takes the line's width as it is, the surface takes SurfacePen() rounded. The end symbols derive
// their head sizes from this width, so a pen left over from another line would change their size
// as well as their thickness.
void SetUpBodyPen() {
    LineCanvas& t = Tgt();
    const int32_t color = ColorOfLine();
    if (t.isBox()) {
        t.ForeColor = color;
        t.DrawWidth = gDrawnLine->Width();
        t.DrawMode = vbCopyPen;
    } else {
        t.PenColor = color;
        t.PenWidth = Nearest(SurfacePen());
        t.PenMode = pmCopy;
    }
}

// Expects h.width to hold the line's width, since callers have already narrowed the pen to 1 by
// now. It returns with the pen at h.width and h.color, which the stop bars and shafts drawn after
// a head rely on. Fill or brush settings are not put back.
void PaintArrowHead(const HeadPaint& h) {
    LineCanvas& t = Tgt();
    // The head is filled as a polygon rather than flooded from a point, so the
    // fill can never run out of a head too thin to hold it.
    const QVector<QPoint> corners{h.p1, h.p2, h.tip};
    if (t.isBox()) {
        t.DrawMode = vbCopyPen;
        t.DrawWidth = 1;
        t.ForeColor = 0;
        Triangle(t, h.p1, h.p2, h.tip);
        t.FillStyle = 0;
        t.FillColor = h.color;
        t.FillPolygon(corners, h.color);
        // The outline is drawn again in the head's colour so that no black edge from the first
        // pass remains.
        t.ForeColor = h.color;
        Triangle(t, h.p1, h.p2, h.tip);
        t.DrawWidth = h.width;
        return;
    }
    const bool antialias = t.Antialias;
    t.PenMode = pmCopy;
    t.PenWidth = 1;
    t.PenColor = 0;
    Triangle(t, h.p1, h.p2, h.tip);
    // Smoothing is off for this outline and the fill, which keeps their edges hard; the caller's
    // setting returns for the coloured outline that goes on last.
    t.Antialias = false;
    if (h.blackTwice) t.PenColor = 0;
    Triangle(t, h.p1, h.p2, h.tip);
    t.FloodFillStyle = fsBorder;
    t.FloodFillColor = 0;
    t.BrushStyle = bsSolid;
    t.BrushColor = h.color;
    // On the surface the fill depends on gQuickPreview being non-zero; at zero this function draws
    // just the outlines. The box branch fills unconditionally.
    if (gQuickPreview != 0) t.FillPolygon(corners, h.color);
    t.Antialias = antialias;
    t.PenColor = h.color;
    Triangle(t, h.p1, h.p2, h.tip);
    t.PenWidth = h.width;
}

// ---- Arrow and stop ---------------------------------------------------------------------

void doArrowEnd(int16_t c, bool withStop, int16_t& head, int16_t ext) {
    ProcTrace trace("doArrowEnd");
    LineCanvas& t = Tgt();
    const int32_t color = ColorOfLine();
    int16_t x1 = LineColumn(c - 4), y1 = LineColumn(c - 3), x2 = LineColumn(c - 2),
            y2 = LineColumn(c - 1);
    if (ext != 0) extendFreeLine(ext, x1, y1, x2, y2);
    // Measured after the extension but before the stop inset, so the short-line test below sees
    // the extended segment and ignores the stop bars.
    const int16_t len = Nearest(std::pow(double(y1 - y2) * (y1 - y2) + double(x1 - x2) * (x1 - x2), 0.5));
    // The width has to be read before the pen goes down to 1, because both the head size and the
    // later restore depend on it.
    const int16_t w = PenWidthOf(t);
    SetPenWidth(t, 1);
    if (withStop) {
        int16_t inset = Scaled(gLineEnds.ArrowInset);
        XYfromLineEnd(c, inset, x2, y2);
    }
    // Thicker lines get longer and wider heads. With head 8, width 2 and scale 1 the length is 2 +
    // 8 = 10; with ArrowAngle 24 the angle is 4 + 24 = 28 degrees.
    float L = float(head * w / 8.0 + float(head * gRinkScale));
    float A = float(gLineEnds.ArrowAngle * w / 12.0 + gLineEnds.ArrowAngle);
    gLineState.ArrowHeadLineType = gDrawnLine->LineType();
    // For line types 1 and 2 a segment shorter than four heads gets a stubbier head. With head 8
    // and a length below 32, head drops to 6, L from 10 to 5 and A from 28 to 47.6. L was computed
    // from the full head beforehand, so the two reductions do not multiply.
    if ((gDrawnLine->LineType() == 1 || gDrawnLine->LineType() == 2) && len < 4 * head) {
        head = Nearest(head * 0.8);
        L = float(L * 0.5);
        A = float(A * 1.7);
    }
    ScaleHead(L, A);
    if (L < 2) L = 2;
    const Corners k = HeadCorners(x1, y1, x2, y2, L, A);
    PaintArrowHead({k.p1, k.p2, QPoint(x2, y2), color, w, false, true});
    // The bars come after the head because PaintArrowHead has by then restored the line's width
    // and colour. One bar stands at the line's end, the other at ArrowInset - 2 back from it,
    // which leaves the tip two rink units behind the inner bar.
    if (withStop) {
        int16_t d = 0, sx = 0, sy = 0;
        XYfromLineEnd(c, d, sx, sy);
        oneStopLine(c, sx, sy);
        d = Scaled(gLineEnds.ArrowInset - 2);
        XYfromLineEnd(c, d, sx, sy);
        oneStopLine(c, sx, sy);
    }
}

// Unlike doArrowEnd this form has no short-line reduction, so head is taken by value. The end
// point is changed for the caller: on return (xb, yb) is the arrow's tip, after the extension and
// any stop inset, and the pivot continuation draws its shaft to that point.
void doArrowEndFree(int16_t ext, bool withStop, int16_t head, int16_t& xa, int16_t& ya,
                    int16_t& xb, int16_t& yb) {
    ProcTrace trace("doArrowEndFree");
    LineCanvas& t = Tgt();
    SetCopyMode(t);
    const int32_t color = ColorOfLine();
    extendFreeLine(ext, xa, ya, xb, yb);
    // The bars must be drawn before the pen is narrowed to 1 for the head. The first stands at the
    // end as given; the end is then moved back, so the second bar and the arrow's tip share the
    // same point.
    if (withStop) {
        oneStopLineFree(xa, ya, xb, yb);
        XYfromLineEndFree(Scaled(gLineEnds.ArrowInset - 2), xa, ya, xb, yb);
        oneStopLineFree(xa, ya, xb, yb);
    }
    const int16_t w = PenWidthOf(t);
    SetPenWidth(t, 1);
    float L = float(head * w / 8.0 + float(head * gRinkScale));
    float A = float(gLineEnds.ArrowAngle * w / 12.0 + gLineEnds.ArrowAngle);
    gLineState.ArrowHeadLineType = gDrawnLine->LineType();
    ScaleHead(L, A);
    if (L < 2) L = 2;
    const Corners k = HeadCorners(xa, ya, xb, yb, L, A);
    PaintArrowHead({k.p1, k.p2, QPoint(xb, yb), color, w, true, true});
}

namespace {
// A stop bar at (x, y) across the segment (x1, y1) to (x2, y2), drawn there
// and back so that both end pixels are set.
void StopBar(int x1, int y1, int x2, int y2, int x, int y) {
    const float phi = SegmentDegrees(x1, y1, x2, y2);
    const float half = 4.0f * gRinkScale;
    const float turn = x1 < x2 ? 180.0f : 0.0f;
    const double b1 = double(float(float(phi + 80.0f) + turn)) * kDeg;
    const double b2 = double(float(float(phi - 80.0f) + turn)) * kDeg;
    const QPoint q1(Nearest(half * std::cos(b1) + x), Nearest(y - half * std::sin(b1)));
    const QPoint q2(Nearest(half * std::cos(b2) + x), Nearest(y - half * std::sin(b2)));
    LineCanvas& t = Tgt();
    Segment(t, q1, q2);
    if (!Printing()) Segment(t, q2, q1);
}
}  // namespace

// The segment's columns give just the direction; the bar itself is placed at (x, y), which callers
// have worked out as a distance from the line's end.
void oneStopLine(int16_t c, int16_t x, int16_t y) {
    ProcTrace trace("oneStopLine");
    StopBar(gDrawnLine->col[c - 4], gDrawnLine->col[c - 3], gDrawnLine->col[c - 2],
            gDrawnLine->col[c - 1], x, y);
}

void oneStopLineFree(int16_t xa, int16_t ya, int16_t xb, int16_t yb) {
    ProcTrace trace("oneStopLineFree");
    StopBar(xa, ya, xb, yb, xb, yb);
}

// ---- Defensive pressure -----------------------------------------------------------------

namespace {
// The bowed bar from B through C to A (A.x >= B.x).
void BowedBar(QPoint a, QPoint b, QPoint c) {
    const float dx = float(a.x() - b.x()), dy = float(a.y() - b.y());
    float D = dx * dx + dy * dy;
    if (D != 0) D = float(std::sqrt(double(D)));
    float phi;
    if (dx == 0 && dy < 0) phi = float(9.42477796077 / 2);
    else if (dx == 0 && dy > 0) phi = float(kPi / 2);
    else if (dy == 0) phi = 0;
    else phi = float(std::atan(double(dy) / double(dx)));
    // The signed height of the bow, measured from C to the chord's middle at right angles to the
    // chord; sin(phi + pi) is -sin(phi). For B (0, 0), A (10, 0) and C (5, 4), phi is 0 and P is
    // -4, so the sign tells on which side C lies.
    float P = float((dy / 2.0 + b.y() - c.y()) * std::cos(double(phi)) +
                    (dx / 2.0 + b.x() - c.x()) * std::sin(double(phi) + kPi));
    const CurveFrame f = ChordFrame(float(b.x()), float(b.y()), D, phi, P);
    const std::vector<QPointF> pts = CurveSamples(f, D != 0 ? 0.01f : 1.0f);
    LineCanvas& t = Tgt();
    // The first sample has no predecessor and is passed as its own, with the last argument marking
    // the start.
    for (size_t i = 0; i < pts.size(); ++i) CurvePoint(t, i ? pts[i - 1] : pts[i], pts[i], i == 0);
    const QPointF last = pts.back();
    // A closing line runs from the last sample to A, so the bar reaches A even if the sampling
    // stops short of it.
    if (t.isBox()) t.Line(float(last.x()), float(last.y()), float(a.x()), float(a.y()));
    else t.DrawLine(Nearest(last.x()), Nearest(last.y()), a.x(), a.y());
}
}  // namespace

void doDefPresEnd(int16_t c) {
    ProcTrace trace("doDefPresEnd");
    int16_t ex = LineColumn(c - 2), ey = LineColumn(c - 1);
    int16_t x1, y1, x2, y2;
    rightAngleAtPoint(c, ex, ey, x1, y1, x2, y2, 2);
    QPoint a(x1, y1), b(x2, y2);
    int16_t d = Scaled(gLineEnds.DefPresCurve), cx, cy;
    XYfromLineEnd(c, d, cx, cy);
    // BowedBar needs its first point not to lie left of its second. Equal x values stay unswapped,
    // and its two vertical cases cover either order.
    if (b.x() > a.x()) std::swap(a, b);
    BowedBar(a, b, QPoint(cx, cy));
}

void doDefPresEndFree(int16_t size, int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb) {
    ProcTrace trace("doDefPresEndFree");
    LineCanvas& t = Tgt();
    gLineState.DrawColor = LineColor();
    if (t.isBox()) {
        t.ForeColor = int32_t(gLineState.DrawColor);
        t.DrawMode = vbCopyPen;
        t.DrawWidth = gDrawnLine->Width();
    } else {
        t.PenColor = int32_t(std::nearbyint(gLineState.DrawColor));
        t.PenMode = pmCopy;
        t.PenWidth = Nearest(SurfacePen());
    }
    // The incoming start point is the one the bar bows through, so it is saved before
    // rightAngleAtPointFree overwrites the segment with the bar's two ends. The caller's
    // references hold those ends afterwards, ordered by x.
    const QPoint c(xa, ya);
    rightAngleAtPointFree(xa, ya, xb, yb, 2);
    if (xa > xb) {
        std::swap(xa, xb);
        std::swap(ya, yb);
    }
    BowedBar(QPoint(xb, yb), QPoint(xa, ya), c);
}

// ---- Pivot ------------------------------------------------------------------------------

namespace {
struct LoopVertex {
    float l, f;  // across, along (rink units)
};
// The box and surface loops have 14 and 15 vertices, and DrawPivotLoop repeats those counts, so a
// change here must be made there too. The last two entries set the direction of the loop's arrow
// head: from 3 to 1 along the line, thus backwards.
const LoopVertex kBoxLoop[] = {{0, 0},  {0, 0},  {2, 1},  {2, 2},  {2, 3},  {2, 4},  {2, 5},
                               {1, 6},  {-1, 7}, {-5, 5}, {-5, 5}, {-6, 4}, {-6, 3}, {-6, 1}};
const LoopVertex kSurfaceLoop[] = {{0, 0},  {0, 0},  {2, 1},  {2, 2},  {2, 3},
                                   {2, 4},  {2, 5},  {1, 6},  {-1, 7}, {-2, 7},
                                   {-4, 6}, {-5, 5}, {-6, 4}, {-6, 3}, {-6, 1}};
}  // namespace

// Turns f units along and l units across into pixels around (x2, y2). The branches differ just in
// the sign of the along part, so f runs forward in either direction while l stays on the same side
// of the screen. With scale 1, angle 0, f 1, l 2 and point (100, 50), a line going right gives
// (101, 52) and one going left (99, 52).
void doPivotEnd_CalcNext(float f, float l, float a, float& x, float& y, int16_t x1, int16_t x2,
                         int16_t y2) {
    const float s = gRinkScale;
    if (x1 < x2) {
        x = Nearest(x2 - s * f * std::cos((a + 180.0) * kDeg) + s * l * std::sin(a * kDeg));
        y = Nearest(y2 - s * l * std::cos((a + 180.0) * kDeg) - s * f * std::sin(a * kDeg));
    } else {
        x = Nearest(x2 - s * f * std::cos(a * kDeg) + s * l * std::sin(a * kDeg));
        y = Nearest(y2 + s * l * std::cos(a * kDeg) + s * f * std::sin(a * kDeg));
    }
}

namespace {

// The last two vertices of the pivot's loop: its own arrow head sits there.
struct LoopEnd {
    QPointF before, last;
};

// The loop from the pivot point (px, py), vertex by vertex, each smoothed into
// its neighbours; `ang` is the line's direction, `kx1` its start's x.
LoopEnd DrawPivotLoop(LineCanvas& t, int32_t color, float ang, int16_t kx1, int16_t px, int16_t py) {
    const bool box = t.isBox();
    const bool antialias = t.Antialias;
    float vx, vy;
    // The path begins five units before the pivot point on the line's axis, so the first stroke
    // joins the loop to the line.
    doPivotEnd_CalcNext(-5, 0, ang, vx, vy, kx1, px, py);
    QPointF prev(vx, vy), before(vx, vy);
    const LoopVertex* table = box ? kBoxLoop : kSurfaceLoop;
    const int count = box ? 14 : 15;
    if (!box) t.Antialias = false;
    for (int i = 0; i < count; ++i) {
        doPivotEnd_CalcNext(table[i].f, table[i].l, ang, vx, vy, kx1, px, py);
        if (box) {
            // The point is set before AntiAliasPoint because that call returns the colour now at
            // the vertex, and the stroke from the previous vertex is drawn in it. Outside the
            // picture this is -1, for which Line uses ForeColor.
            t.PSet(vx, vy);
            const int32_t smoothed = AntiAliasPoint(vx, vy);
            t.Line(float(prev.x()), float(prev.y()), vx, vy, smoothed);
        } else {
            t.DrawLine(int(vx), int(vy), int(vx) + 1, int(vy) + 1);
            AntiAliasPoint(vx, vy);
            t.PenColor = color;
            t.DrawLine(int(prev.x()), int(prev.y()), int(vx), int(vy));
        }
        before = prev;
        prev = QPointF(vx, vy);
    }
    if (!box) t.Antialias = antialias;
    return {before, prev};
}

// The loop's own arrow head, pointing back along the line, drawn with the
// loop's pen width and filled in the line's colour; `w` is the line's width.
void DrawPivotLoopHead(LineCanvas& t, int32_t color, const LoopEnd& loop, int16_t loopWidth, int16_t w) {
    const bool box = t.isBox();
    const bool antialias = t.Antialias;
    const int16_t L0 = gLineEnds.ArrowHeadLength, A0 = gLineEnds.ArrowAngle;
    const float s = gRinkScale;
    int16_t hx1 = int16_t(loop.before.x()), hy1 = int16_t(loop.before.y()), tx = int16_t(loop.last.x()),
            ty = int16_t(loop.last.y());
    // Pushes the tip past the last vertex so that the head sits beyond the end of the loop's
    // stroke instead of on top of it.
    extendFreeLine(Nearest(L0 * s / 1.7), hx1, hy1, tx, ty);
    const float aHead = SegmentDegrees(hx1, hy1, tx, ty);
    // Half the length of a normal arrow head and 1.2 times its angle. With ArrowHeadLength 8,
    // ArrowAngle 24, loop width 2 and scale 1 that is 0.5 * (8 + 2) = 5 and 1.2 * (24 + 4) = 33.6
    // degrees.
    const float H = float(0.5 * (L0 * s + loopWidth * L0 / 8.0));
    const float B = float(1.2 * (A0 + loopWidth * A0 / 12.0));
    const float turn = hx1 < tx ? 180.0f : 0.0f;
    const double b1 = double(float(float(B + aHead) + turn)) * kDeg;
    const double b2 = double(float(float(aHead - B) + turn)) * kDeg;
    const QPoint p1(Nearest(H * std::cos(b1) + tx), Nearest(ty - H * std::sin(b1)));
    const QPoint p2(Nearest(H * std::cos(b2) + tx), Nearest(ty - H * std::sin(b2)));
    const QPoint tip(tx, ty);
    const QVector<QPoint> corners{p1, p2, tip};
    // Each edge is drawn in both directions, as with the stop bars, so that the pixels at both
    // ends are set.
    auto sixLines = [&] {
        Segment(t, p1, p2);
        Segment(t, p2, tip);
        Segment(t, tip, p1);
        Segment(t, p2, p1);
        Segment(t, tip, p2);
        Segment(t, p1, tip);
    };
    if (box) {
        t.DrawMode = vbCopyPen;
        t.DrawWidth = 1;
        t.ForeColor = 0;
        Triangle(t, p1, p2, tip);
        t.FillStyle = 0;
        t.FillColor = color;
        t.FillPolygon(corners, color);
        t.ForeColor = color;
        sixLines();
    } else {
        t.Antialias = false;
        t.PenMode = pmCopy;
        t.PenWidth = 1;
        t.PenColor = 0;
        Triangle(t, p1, p2, tip);
        t.FloodFillStyle = fsBorder;
        t.FloodFillColor = 0;
        t.BrushStyle = bsSolid;
        t.BrushColor = color;
        if (gQuickPreview != 0) t.FillPolygon(corners, color);
        // The pen stays at this width for the continuation; doPivotEndFree restores the line's own
        // width after that.
        t.PenWidth = w == 2 ? 2 : 1;
        t.PenColor = color;
        sixLines();
        t.Antialias = antialias;
    }
}

// From the far end of the loop on the line's axis, the line goes on past the
// pivot point (px, py): plain, or to an arrow head. (x1, y1) is the line's
// start; x2, y2 are left where the continuation ends.
void DrawPivotContinuation(LineCanvas& t, int16_t c, bool arrow, bool freeHand, int16_t& x1, int16_t& y1,
                           int16_t& x2, int16_t& y2, int16_t px, int16_t py) {
    const bool box = t.isBox();
    const int16_t L0 = gLineEnds.ArrowHeadLength;
    const float s = gRinkScale;
    x2 = px;
    y2 = py;
    // Seven units is the furthest the loop tables reach along the line, so the continuation starts
    // level with the loop's far side.
    extendFreeLine(Nearest(7 * s), x1, y1, x2, y2);
    const int16_t qx = x2, qy = y2;
    if (!arrow) {
        extendFreeLine(Nearest(box ? L0 / 2.0 * s : L0 / 1.5 * s), x1, y1, x2, y2);
        Segment(t, qx, qy, x2, y2);
    } else if (box) {
        int16_t head = Nearest(L0 * s);
        if (!freeHand) {
            // doArrowEnd works from the line's stored columns and leaves x2, y2 alone, so the
            // shaft's end needs its own extension below. In the free form doArrowEndFree moves x2,
            // y2 to the tip, and the shaft simply runs there.
            doArrowEnd(c, false, head, Nearest(2 * L0 * s));
            extendFreeLine(Nearest(L0 * 1.5 * s), x1, y1, x2, y2);
        } else {
            doArrowEndFree(Nearest(L0 * 1.5 * s), false, head, x1, y1, x2, y2);
        }
        Segment(t, qx, qy, x2, y2);
    } else {
        int16_t head = Nearest(L0 * s * 0.85);
        int16_t rx = px, ry = py;
        if (!freeHand) {
            doArrowEnd(c, false, head, Nearest(2 * L0 * s));
            extendFreeLine(Nearest(2 * L0 * s), x1, y1, rx, ry);
        } else {
            doArrowEndFree(Nearest(L0 * 2.5 * s), false, head, x1, y1, rx, ry);
        }
        Segment(t, qx, qy, rx, ry);
    }
}

}  // namespace

// Works on copies of the columns, so the end-point changes made by doPivotEndFree are dropped here
// and the stored line is untouched.
void doPivotEnd(int16_t c, bool withArrow) {
    ProcTrace trace("doPivotEnd");
    int16_t x1 = LineColumn(c - 4), y1 = LineColumn(c - 3), x2 = LineColumn(c - 2),
            y2 = LineColumn(c - 1);
    doPivotEndFree(c, withArrow, x1, y1, x2, y2, false);
}

// With freeHand false, c must be a valid end-mark column, since the pull-back and the arrow are
// taken from it; with freeHand true it is not used. The start point is put back before returning,
// while x2, y2 stay moved.
void doPivotEndFree(int16_t c, bool withArrow, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    bool freeHand) {
    ProcTrace trace("doPivotEndFree");
    LineCanvas& t = Tgt();
    const int32_t color = ColorOfLine();
    SetPenColor(t, color);
    const int16_t kx1 = x1, ky1 = y1;
    const int16_t w = PenWidthOf(t);
    const float ang = SegmentDegrees(x1, y1, x2, y2);
    const bool antialias = t.Antialias;
    // The loop is drawn at most 2 wide, as a heavier pen would close up its small shape. At width
    // 2 AntiAliasPoint leaves the neighbours alone, so smoothing applies to the thinner pen.
    if (w > 2) SetPenWidth(t, 2);
    const int16_t loopWidth = w > 2 ? 2 : w;
    const float s = gRinkScale;

    // The pivot point: back from the line's end by part of the pivot's size.
    if (!freeHand) {
        // A drawn line gives up half of PivotEndSize, a free one a fifth: with size 20 and scale 1
        // that is 10 and 4 pixels.
        int16_t d = Nearest(float(gLineEnds.PivotEndSize / 2.0f * s));
        XYfromLineEnd(c, d, x2, y2);
    } else {
        XYfromLineEndFree(double(float(gLineEnds.PivotEndSize * 0.2f * s)), x1, y1, x2, y2);
    }
    const int16_t px = x2, py = y2;

    const LoopEnd loop = DrawPivotLoop(t, color, ang, kx1, px, py);
    DrawPivotLoopHead(t, color, loop, loopWidth, w);
    x1 = kx1;
    y1 = ky1;
    DrawPivotContinuation(t, c, withArrow, freeHand, x1, y1, x2, y2, px, py);
    if (!t.isBox()) t.Antialias = antialias;
    SetPenWidth(t, w);
    x1 = kx1;
    y1 = ky1;
}

// ---- Puck drop --------------------------------------------------------------------------

namespace {
// The puck-drop head: length H s s + H w / 8, no lower limit.
void DropHead(int xa, int ya, int tx, int ty, int16_t w, int32_t color, bool freeForm) {
    // The scale enters squared here, so this head grows faster than the plain arrow's. With length
    // 8, scale 1.5 and width 2 it is 18 + 2 = 20 before ScaleHead, where the plain arrow has 12 +
    // 2 = 14.
    float L = float(gLineEnds.ArrowHeadLength * gRinkScale * gRinkScale + gLineEnds.ArrowHeadLength * w / 8.0);
    float B = float(gLineEnds.ArrowAngle * w / 12.0 + gLineEnds.ArrowAngle);
    ScaleHead(L, B);
    const Corners k = HeadCorners(xa, ya, tx, ty, L, B);
    PaintArrowHead({k.p1, k.p2, QPoint(tx, ty), color, w, freeForm, true});
}

// Draws a solid puck when PuckRing is 1, otherwise a ring in two passes: a filled circle with a
// wide outline, then a thin unfilled outline on top. Colour and width are handed back as passed
// in, because callers go on drawing with the same pen.
void PuckOrRing(float x, float y, int16_t w, int32_t color) {
    LineCanvas& t = Tgt();
    const float s = gRinkScale;
    if (t.isBox()) {
        if (gLineEnds.PuckRing == 1) {
            t.DrawWidth = 1, t.FillStyle = 0, t.FillColor = 0, t.ForeColor = 0;
            t.Circle(x, y, 2 * s);
        } else {
            t.DrawWidth = 2, t.FillStyle = 0, t.FillColor = 16777215, t.ForeColor = 15651782;
            t.Circle(x, y, 2.5f * s);
            t.DrawWidth = 1, t.FillStyle = 1, t.ForeColor = 16711680;
            t.Circle(x, y, 2.5f * s);
        }
        t.ForeColor = color;
        t.DrawWidth = w;
        return;
    }
    t.PenMode = pmCopy;
    if (gLineEnds.PuckRing == 1) {
        t.PenColor = 0, t.PenWidth = 1, t.BrushStyle = bsSolid, t.BrushColor = 0;
        t.Ellipse(Nearest(x - 1.2 * s), Nearest(y - 1.4 * s), Nearest(x + 1.6 * s), Nearest(y + 1.9 * s));
    } else {
        t.PenColor = 15651782, t.PenWidth = 2, t.BrushStyle = bsSolid, t.BrushColor = 16777215;
        const int x1 = Nearest(x - 2.5 * s), y1 = Nearest(y - 2.5 * s), x2 = Nearest(x + 3.0 * s),
                  y2 = Nearest(y + 3.0 * s);
        t.Ellipse(x1, y1, x2, y2);
        t.PenColor = 16711680, t.PenWidth = 1, t.BrushStyle = bsClear;
        t.Ellipse(x1, y1, x2, y2);
    }
    t.PenColor = color;
    t.PenWidth = w;
}
}  // namespace

// The extensions run forward from the line's end and the XYfromLineEnd distances run back from it.
// With size 20, width 2, scale 1 and ArrowHeadLength 8, the shaft ends 7 and the tip 16 pixels
// past the end, while the bars stand 19 and 11 pixels before it with the puck between them at 16.
void doDropPuckEnd(int16_t c, int16_t size) {
    ProcTrace trace("doDropPuckEnd");
    LineCanvas& t = Tgt();
    const int32_t color = ColorOfLine();
    int16_t x1 = LineColumn(c - 4), y1 = LineColumn(c - 3), x2 = LineColumn(c - 2),
            y2 = LineColumn(c - 1);
    const int16_t w = PenWidthOf(t);
    SetPenWidth(t, 1);
    const float s = gRinkScale;
    const int H = gLineEnds.ArrowHeadLength;
    extendFreeLine(Nearest((H + w) * 0.7 * s), x1, y1, x2, y2);
    const QPoint m(x2, y2);
    extendFreeLine(Nearest((H + w) * 0.9 * s), x1, y1, x2, y2);
    DropHead(x1, y1, x2, y2, w, color, false);
    int16_t d1 = Nearest(size - w / 2.0), sx, sy;
    XYfromLineEnd(c, d1, sx, sy);
    oneStopLine(c, sx, sy);
    int16_t d2 = Nearest(size - (w + 7) * double(s));
    XYfromLineEnd(c, d2, sx, sy);
    oneStopLine(c, sx, sy);
    // The shaft starts at the second bar, whose position sx, sy still holds, so this must precede
    // the next XYfromLineEnd call.
    Segment(t, sx, sy, m.x(), m.y());
    int16_t d3 = Nearest(size - (w / 2.0 + 3.4) * double(s));
    XYfromLineEnd(c, d3, sx, sy);
    PuckOrRing(sx, sy, w, color);
}

// Builds the symbol outwards from the stroke's end, each step starting where the last one stopped.
// With width 2, scale 1 and ArrowHeadLength 8 the first bar is at 1, the puck at 5, the second bar
// at 10, the shaft's end at 15 and the tip at 24. The caller's end point is left at the tip.
void doDropPuckEndFree(int16_t, int16_t, int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb) {
    ProcTrace trace("doDropPuckEndFree");
    LineCanvas& t = Tgt();
    const int32_t color = ColorOfLine();
    SetCopyMode(t);
    const int16_t w = PenWidthOf(t);
    const double s = gRinkScale;
    extendFreeLine(Nearest((w - 1) * s), xa, ya, xb, yb);
    oneStopLineFree(xa, ya, xb, yb);
    extendFreeLine(Nearest((w / 2.0 + 3) * s), xa, ya, xb, yb);
    PuckOrRing(xb, yb, w, color);
    extendFreeLine(Nearest((w / 2.0 + 4) * s), xa, ya, xb, yb);
    oneStopLineFree(xa, ya, xb, yb);
    const QPoint q1(xb, yb);
    extendFreeLine(Nearest((w / 2.0 + 4) * s), xa, ya, xb, yb);
    const QPoint q2(xb, yb);
    extendFreeLine(Nearest((w / 2.0 + gLineEnds.ArrowHeadLength) * s), xa, ya, xb, yb);
    DropHead(xa, ya, xb, yb, w, color, true);
    Segment(t, q1, q2);
}

// ---- Curve arrow ------------------------------------------------------------------------

void doArrowEndCurve(int16_t xa, int16_t ya, int16_t& xb, int16_t& yb, bool withStop, int16_t head,
                     int16_t ext) {
    ProcTrace trace("doArrowEndCurve");
    LineCanvas& t = Tgt();
    const int32_t color = ColorOfLine();
    if (ext != 0) extendFreeLine(ext, xa, ya, xb, yb);
    const int16_t w = PenWidthOf(t);
    SetPenWidth(t, 1);
    float L = float(head * w / 8.0 + float(head * gRinkScale));
    float B = float(gLineEnds.ArrowAngle * w / 12.0 + gLineEnds.ArrowAngle);
    ScaleHead(L, B);
    if (L < 2) L = 2;
    const Corners k = HeadCorners(xa, ya, xb, yb, L, B);
    PaintArrowHead({k.p1, k.p2, QPoint(xb, yb), color, w, false, true});
    // Here the tip stays at the curve's end and the second bar goes beyond it, whereas the other
    // arrow forms pull the tip back behind the bars. On return (xb, yb) is the outer bar's
    // position.
    if (withStop) {
        oneStopLineFree(xa, ya, xb, yb);
        extendFreeLine(Scaled(gLineEnds.ArrowInset - 2), xa, ya, xb, yb);
        oneStopLineFree(xa, ya, xb, yb);
    }
}

// ---- Shared end-symbol tables of the bodies ---------------------------------------------

int16_t ScaledEndSize(int16_t endType) {
    switch (endType) {
    case 1: case 2: return Scaled(gLineEnds.ArrowHeadLength);
    case 3: return Scaled(gLineEnds.DefPresCurve);
    case 4: case 5: return Scaled(gLineEnds.PivotEndSize);
    case 6: return Scaled(gLineEnds.DropPuckSize);
    default: return 0;
    }
}

void DrawEndSymbol(int16_t c, int16_t endType, int16_t& size) {
    switch (endType) {
    case 1: case 2: doArrowEnd(c, endType == 2, size, 0); break;
    case 3: doDefPresEnd(c); break;
    case 4: case 5: doPivotEnd(c, endType == 5); break;
    case 6: doDropPuckEnd(c, size); break;
    default: break;
    }
}

// The size must be read after drawing: on a short line of type 1 or 2, doArrowEnd lowers the
// arrow's pull-back, for example from 8 to 6.
int16_t DrawStraightEndSymbol(int16_t c, int16_t endType) {
    int16_t d = ScaledEndSize(endType);
    DrawEndSymbol(c, endType, d);
    return d;
}

void DrawFreeEndSymbol(int16_t endType, int16_t arrowExt, int16_t xa, int16_t ya, int16_t xb,
                       int16_t yb) {
    const int16_t h = Scaled(gLineEnds.ArrowHeadLength);
    switch (endType) {
    case 1:
    case 2:
        extendFreeLine(arrowExt, xa, ya, xb, yb);
        // The extension has already been applied to the local end point, so 0 is passed to avoid
        // pushing it twice.
        doArrowEndFree(0, endType == 2, h, xa, ya, xb, yb);
        break;
    case 3: {
        const int16_t z = Scaled(gLineEnds.DefPresCurve);
        // Replaces the segment by one from the stroke's end to a point z further on. The bar then
        // crosses that further point and bows through the stroke's end.
        const int16_t kx = xb, ky = yb;
        extendFreeLine(z, xa, ya, xb, yb);
        xa = kx;
        ya = ky;
        doDefPresEndFree(z, xa, ya, xb, yb);
        break;
    }
    case 4:
    case 5:
        doPivotEndFree(0, endType == 5, xa, ya, xb, yb, true);
        break;
    case 6: {
        const int16_t z = Scaled(gLineEnds.DropPuckSize);
        doDropPuckEndFree(z, z, xa, ya, xb, yb);
        break;
    }
    default:
        break;
    }
}

// ---- Smoothing and the small puck -------------------------------------------------------

int32_t AverageColor(float x, float y) {
    LineCanvas& t = Tgt();
    const int cx = Nearest(x), cy = Nearest(y);
    int own[3] = {0, 0, 0}, sum[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int32_t c = std::max(0, t.Point(cx + dx, cy + dy));
            const int ch[3] = {std::min(255, c % 256), std::min(255, (c / 256) % 256),
                               std::min(255, c / 65536)};
            for (int k = 0; k < 3; ++k) (dx == 0 && dy == 0 ? own[k] : sum[k]) += ch[k];
        }
    int out[3];
    for (int k = 0; k < 3; ++k) out[k] = int(std::nearbyint((own[k] + sum[k] / 8.0) / 2.0));
    return out[0] + 256 * out[1] + 65536 * out[2];
}

// Smooths the eight pixels around the point when the pen is thinner than 2, and returns the colour
// at the centre, which it does not smooth. The neighbours are rewritten one by one, so later
// averages already include earlier results and the loop order affects the outcome.
int32_t AntiAliasPoint(float x, float y) {
    LineCanvas& t = Tgt();
    const int cx = Nearest(x), cy = Nearest(y);
    if (PenWidthOf(t) < 2) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const int32_t c = AverageColor(float(cx + dx), float(cy + dy));
                if (t.isBox()) {
                    t.PSet(float(cx + dx), float(cy + dy), c);
                } else {
                    const int32_t keep = t.PenColor;
                    t.PenColor = c;
                    // The surface interface has no single-point call, so a one-step diagonal line
                    // stands in for it, with the pen colour swapped in and restored around it.
                    t.DrawLine(cx + dx, cy + dy, cx + dx + 1, cy + dy + 1);
                    t.PenColor = keep;
                }
            }
    }
    return t.Point(cx, cy);
}

// Can be called in the middle of a line's body, since the pen's width, mode and colour are saved
// and put back; the fill or brush settings stay changed. On the surface the box reaches one pixel
// further to the left and top: with scale 2 and x 100 the radius is 3 and the ellipse spans 96 to
// 103.
void doOneSmallPuck(float x, float y) {
    ProcTrace trace("doOneSmallPuck");
    LineCanvas& t = Tgt();
    const float s = gRinkScale, r = 1.5f * s;
    if (t.isBox()) {
        const int16_t w = t.DrawWidth, mode = t.DrawMode;
        const int32_t fore = t.ForeColor;
        t.DrawWidth = 1;
        t.DrawMode = vbCopyPen;
        t.ForeColor = 0;
        t.FillStyle = 0;
        t.FillColor = gLineEnds.PuckRing == 1 ? 0 : 16777215;
        t.Circle(x, y, r);
        if (gLineEnds.PuckRing == 1) t.Circle(x, y, s);
        t.DrawWidth = w, t.DrawMode = mode, t.ForeColor = fore;
        return;
    }
    const int16_t w = t.PenWidth, mode = t.PenMode;
    const int32_t pen = t.PenColor;
    t.PenWidth = 1;
    t.PenMode = pmCopy;
    t.PenColor = 0;
    t.BrushStyle = bsSolid;
    t.BrushColor = gLineEnds.PuckRing == 1 ? 0 : 16777215;
    t.Ellipse(Nearest(x - (r + 1)), Nearest(y - (r + 1)), Nearest(x + r), Nearest(y + r));
    t.PenWidth = w, t.PenMode = mode, t.PenColor = pen;
}

}  // namespace pf
