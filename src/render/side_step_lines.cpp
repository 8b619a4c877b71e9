// Side-step lines: rows of ticks across the path, one every 6 pixels.
#include "core/call_trace.h"
#include "render/line_bodies.h"
#include "render/line_ends.h"
#include "render/line_geometry.h"
#include "render/line_pen.h"

#include <cmath>

namespace pf {

void doOneSideStepLine() {
    ProcTrace trace("doOneSideStepLine");
    LineRecord& line = *gDrawnLine;
    const int16_t c = EndMarkColumn(line);
    SetUpBodyPen();
    if (c < 11) return;
    const int16_t H = gLineEnds.ArrowHeadLength;
    // The arrows take the head length unscaled; the pull-back g has its own table.
    const int16_t type = line.EndType();
    int16_t size = type == 1 || type == 2 ? H : ScaledEndSize(type);
    DrawEndSymbol(c, type, size);
    // g is how far before the end of the line the ticks stop. With H = 10 type 1 gives 16 and type
    // 2 gives 21; a type not listed keeps 0 and is ticked up to its end.
    int16_t g = 0;
    switch (type) {
    case 1: g = int16_t(H + 6); break;
    case 2: g = Nearest(H * 1.5 + 6); break;
    case 3: g = int16_t(gLineEnds.DefPresCurve + 6); break;
    case 5: g = Scaled(H); break;
    case 6: g = size; break;
    default: break;
    }
    LineCanvas& t = Tgt();
    for (int b = c; b >= 11; b -= 2) {
        const int x1 = line.col[b - 4], y1 = line.col[b - 3], x2 = line.col[b - 2], y2 = line.col[b - 1];
        const int len = Nearest(std::sqrt(double(x1 - x2) * (x1 - x2) + double(y1 - y2) * (y1 - y2)));
        const bool last = line.col[b] == kLineEndMark;
        // Distances count back from the segment's end, so the first tick is at its start: len 20
        // gives 20, 14, 8 and 2. An inner segment stops at 1, because its end point is ticked as
        // the start of the next one.
        for (int dist = len; dist >= (last ? g : 1); dist -= 6) {
            int16_t dd = int16_t(dist), px, py, ax, ay, bx, by;
            XYfromLineEnd(int16_t(b), dd, px, py);
            rightAngleAtPoint(int16_t(b), px, py, ax, ay, bx, by, 1);
            Segment(t, ax, ay, bx, by);
        }
        // A short stem along the path, from g to 6 units nearer the end, joins the ticked part to
        // the end symbol.
        if (last && g != 0) {
            int16_t dq = int16_t(g - 6), dr = g, qx, qy, rx, ry;
            XYfromLineEnd(int16_t(b), dq, qx, qy);
            XYfromLineEnd(int16_t(b), dr, rx, ry);
            Segment(t, rx, ry, qx, qy);
        }
    }
}

void doOneSideStepFree() {
    ProcTrace trace("doOneSideStepFree");
    LineRecord& line = *gDrawnLine;
    SetUpBodyPen();
    if (!HasFreePoints(line)) return;
    const QString& text = line.freePoints;
    const int32_t L = int32_t(text.size());
    int32_t p = L;
    int16_t xb = 0, yb = 0;
    nextFreePointRev(p, xb, yb);
    int16_t xa = xb, ya = yb;
    nextFreePointRev(p, xa, ya);
    // Two points have been read from the back by now, so p4 marks where the last pair begins in
    // the text. End types 1, 2, 4 and 5 stop the ticks there and leave the rest to the symbol.
    const int32_t p4 = p;
    const int16_t endType = line.EndType();
    DrawFreeEndSymbol(endType, Nearest(Scaled(gLineEnds.ArrowHeadLength) / 2.0), xa, ya, xb, yb);
    const int32_t m = (endType == 1 || endType == 2 || endType == 4 || endType == 5) ? p4 : L;
    LineCanvas& t = Tgt();
    int32_t q = 0;
    int16_t x = 0, y = 0;
    nextFreePoint(q, x, y);
    while (q < L) {
        const int16_t px = x, py = y;
        nextFreePoint(q, x, y);
        int16_t ax = px, ay = py, bx = x, by = y;
        rightAngleAtPointFree(ax, ay, bx, by, 1);
        Segment(t, ax, ay, bx, by);
        // The test follows the stroke, so even a text of just two points gets its one tick.
        if (q >= m) break;
    }
}

}  // namespace pf
