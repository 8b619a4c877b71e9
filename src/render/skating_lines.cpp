// Skating lines and passes, straight and free hand.
#include "core/call_trace.h"
#include "render/line_bodies.h"
#include "render/line_ends.h"
#include "render/line_geometry.h"
#include "render/line_pen.h"
#include "render/rink_draw.h"

#include <cmath>

namespace pf {

namespace {
// The end segment of a free-hand skating line: the third-last point to the
// last (a text of two points falls back on the points it has).
void FreeEndSegment(const QString& text, int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb) {
    // p carries the reading position from call to call, so the three reads must stay in this
    // order. Each result is seeded with the point read before it, which is what remains when the
    // text runs out.
    int32_t p = int32_t(text.size());
    nextFreePointRev(p, xb, yb);
    int16_t sx = xb, sy = yb;
    nextFreePointRev(p, sx, sy);
    xa = sx, ya = sy;
    nextFreePointRev(p, xa, ya);
}

}  // namespace

// The end symbol is drawn first because it returns the length d by which the last segment is cut;
// the segments before it keep their full length.
void doOneNormalLine() {
    ProcTrace trace("doOneNormalLine");
    LineRecord& line = *gDrawnLine;
    const int16_t c = EndMarkColumn(line);
    SetUpBodyPen();
    if (c < 11) return;
    const int16_t d = DrawStraightEndSymbol(c, line.EndType());
    LineCanvas& t = Tgt();
    for (int b = c; b >= 11; b -= 2) {
        int16_t x2 = line.col[b - 2], y2 = line.col[b - 1];
        if (line.col[b] == kLineEndMark) {
            int16_t dc = d;
            XYfromLineEnd(int16_t(b), dc, x2, y2);
        }
        Segment(t, line.col[b - 4], line.col[b - 3], x2, y2);
    }
}

void doOneDashLine() {
    ProcTrace trace("doOneDashLine");
    LineRecord& line = *gDrawnLine;
    const float s = gRinkScale;
    // The doubled length is scaled and rounded down: a DashOnLength of 4 at scale 1.3 gives 10.
    // The lower limit of 1 keeps the dash loop below moving forward at very small scales.
    const int16_t on = MaxOfTwo(int16_t(std::floor(float(int16_t(2 * gLineEnds.DashOnLength) * s))), 1);
    const int16_t off = MaxOfTwo(int16_t(std::floor(float(int16_t(2 * gLineEnds.DashOffLength) * s))), 1);
    const int16_t c = EndMarkColumn(line);
    SetUpBodyPen();
    LineCanvas& t = Tgt();
    // This must follow SetUpBodyPen, so that the scaled width is the one in force for the dashes.
    if (!t.isBox()) t.PenWidth = Nearest(float(s * SurfacePen()));
    // The gap grows with the line's width, so wide dashes stay apart.
    const int gap = line.Width() * off;
    if (c < 11) return;
    int16_t d = DrawStraightEndSymbol(c, line.EndType());
    if (line.EndType() == 4) d = 0;
    if (line.EndType() == 5) d = Scaled(gLineEnds.ArrowHeadLength);
    // Unlike the other bodies this walks from the first point forwards, and ends when the column
    // after a point holds the end mark, as no further point follows.
    for (int i = 7; i <= 71 && line.col[i + 2] != kLineEndMark; i += 2) {
        const int16_t e = int16_t(i + 4);
        const int x1 = line.col[i], y1 = line.col[i + 1], x2 = line.col[i + 2], y2 = line.col[i + 3];
        int L = Nearest(std::sqrt(double(x1 - x2) * (x1 - x2) + double(y1 - y2) * (y1 - y2)));
        if (L == 0) L = 1;
        int16_t cx = int16_t(x2), cy = int16_t(y2), p0 = 0;
        if (line.col[i + 4] == kLineEndMark) {
            p0 = d;
            int16_t dc = p0;
            XYfromLineEnd(e, dc, cx, cy);
        }
        // Dashes run from the segment's end back to its start, and the pattern begins anew in each
        // segment. With L = 20, p0 = 0, on = 4 and gap = 3 they cover 0 to 4, 7 to 11 and 14 to
        // 18; the next would reach 25, past the limit of 22.
        for (int p = p0 + on; p <= L + 2; p += on) {
            int16_t dp = int16_t(p), ex, ey;
            XYfromLineEnd(e, dp, ex, ey);
            Segment(t, cx, cy, ex, ey);
            p += gap;
            dp = int16_t(p);
            XYfromLineEnd(e, dp, cx, cy);
        }
    }
}

namespace {
// Common part of the two free-hand forms: pen, end symbol, then each stored
// segment handed to draw(index, from, to).
template <typename Draw>
void FreeSkating(Draw draw) {
    LineRecord& line = *gDrawnLine;
    SetUpBodyPen();
    if (!HasFreePoints(line)) return;
    const QString& text = line.freePoints;
    int16_t xa, ya, xb, yb;
    FreeEndSegment(text, xa, ya, xb, yb);
    DrawFreeEndSymbol(line.EndType(), Nearest(Scaled(gLineEnds.ArrowHeadLength) / 2.0), xa, ya, xb, yb);
    int32_t p = 0;
    int16_t x = 0, y = 0;
    nextFreePoint(p, x, y);
    // The first point is read before the loop, so each turn reads one more and hands over the
    // pair; a text with a single point draws no segment.
    while (p < text.size()) {
        const QPoint from(x, y);
        nextFreePoint(p, x, y);
        draw(from, QPoint(x, y));
    }
}
}  // namespace

void doOneNormalFree() {
    ProcTrace trace("doOneNormalFree");
    FreeSkating([](QPoint a, QPoint b) { Segment(Tgt(), a, b); });
}

void doOneDashFree() {
    ProcTrace trace("doOneDashFree");
    const LineCanvas& t = Tgt();
    const float w = t.isBox() ? float(gDrawnLine->Width()) : SurfacePen();
    const int skip = Nearest(w);
    int counter = 0;
    // One stored segment is drawn and the next skip segments are left out: with skip = 3 the first
    // and the fifth are drawn. The dash length therefore follows the spacing of the stored points,
    // and skip has to be at least 1 for the pattern to repeat.
    FreeSkating([&](QPoint a, QPoint b) {
        if (counter == 0) {
            Segment(Tgt(), a, b);
            counter = 1;
        } else if (counter == skip) {
            counter = 0;
        } else {
            ++counter;
        }
    });
}

}  // namespace pf
