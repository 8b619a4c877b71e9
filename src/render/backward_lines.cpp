// Backward skating lines, without and with the puck, straight and free hand:
// chains of small arches alternating on the two sides of the path.
#include "core/call_trace.h"
#include "render/line_bodies.h"
#include "render/line_ends.h"
#include "render/line_geometry.h"
#include "render/line_pen.h"

#include <cmath>

namespace pf {

namespace {

// Draws one piece placed from the segment's start; returns its placed first end.
QPointF DrawPiece(const Placement& pl, float ua, float wa, float ub, float wb, float dyEnd = 0) {
    const QPointF a = pl.at(ua, wa);
    QPointF b = pl.at(ub, wb);
    // The shift is added after placing, so it moves the end straight up or down on the canvas,
    // whatever the direction of the line.
    b.setY(float(b.y() + dyEnd));
    SegmentF(Tgt(), a, b);
    return a;
}

// Walks each segment in steps of n through up to three runs: the main arches, the rest of the arch
// in progress, and shortened arches before the end symbol. A closing stroke then joins the last
// piece to the end. `side` carries over from one segment to the next, while the step state starts
// afresh.
void StraightRecul(bool withPuck) {
    LineRecord& line = *gDrawnLine;
    const int16_t c = EndMarkColumn(line);
    SetUpBodyPen();
    // Points are x, y pairs from column 7, so an end mark before column 11 means fewer than two
    // points and no segment to draw.
    if (c < 11) return;
    int16_t d = DrawStraightEndSymbol(c, line.EndType());
    if (line.EndType() == 2) d = int16_t(gLineEnds.ArrowHeadLength + 6);
    const float S = gRinkScale;
    int16_t side = 0;
    // The closing stroke starts from the last piece drawn; before any piece,
    // from the line's own start point (never from the origin).
    QPointF start(line.col[7], line.col[8]);
    for (int j = 7; j <= 71 && line.col[j + 2] != kLineEndMark; j += 2) {
        const int16_t x1 = line.col[j], y1 = line.col[j + 1], x2 = line.col[j + 2],
                      y2 = line.col[j + 3];
        const bool last = line.col[j + 4] == kLineEndMark;
        const float dx = float(x2 - x1), dy = float(y1 - y2);
        float len = (dx == 0 && dy == 0) ? 0.0f : float(std::sqrt(double(dx) * dx + double(dy) * dy));
        // Very short segments count as 12 long and still get pieces: at S = 1, L is 13 and the
        // main run of an inner segment ends at 9.
        if (len < 12) len = 12;
        const float L = float((len + 1) / S);
        const Placement pl = PlaceFrom(x1, y1, dx, dy, S);
        // The room left before the segment's end: 4 on inner segments; on the last one, with S = 2
        // and d = 10, it is 16, or 0 without an end symbol.
        const int16_t p = last ? (d != 0 ? Nearest(float(3 * S + d)) : 0) : 4;
        ReculStep st;
        auto puckAfter = [&](int16_t n) {
            if (!withPuck || st.puck != 1) return;
            const QPointF centre = pl.at(float(n), 0);
            doOneSmallPuck(float(centre.x()), float(centre.y()));
            // The next stroke to the end must leave from the puck and not from the piece before
            // it.
            start = centre;
        };
        int16_t n = 1;
        for (const int16_t mainEnd = Nearest(L - p); n <= mainEnd; ++n) {
            if (withPuck) NextReculPoints_Puck(n, st, side);
            NextReculPoints(n, st, side);
            start = DrawPiece(pl, st.u1, st.w1, st.u2, st.w2);
            if (n >= 11) start = DrawPiece(pl, st.u3, st.w3, st.u4, st.w4);
            puckAfter(n);
        }
        if (d != 0) {
            const int16_t held = side;
            while (n <= Nearest(L - d)) {
                if (withPuck) NextReculPoints_Puck(n, st, side);
                NextReculPoints(n, st, side);
                // A change of side means a new arch would begin, and there is no room to finish it
                // before the symbol.
                if (side != held) break;
                start = side == 1 ? DrawPiece(pl, st.u1, st.w1, st.u2, st.w2)
                                  : DrawPiece(pl, st.u3, st.w3, st.u4, st.w4);
                puckAfter(n);
                ++n;
            }
            const int16_t heldShort = side == 1 ? 1 : 0;
            while (n <= Nearest(L - 0.8 * d)) {
                // Set again before each step, because the call replaces it with the side it chose,
                // which is tested next.
                side = kShortenArches;
                NextReculPoints(n, st, side);
                if (side != heldShort) break;
                start = side == 1 ? DrawPiece(pl, st.u1, st.w1, st.u2, st.w2)
                                  : DrawPiece(pl, st.u3, st.w3, st.u4, st.w4);
                ++n;
            }
        }
        // Works on a copy, so d keeps its value for the segments that follow.
        int16_t dc = d, ex, ey;
        XYfromLineEnd(int16_t(j + 4), dc, ex, ey);
        SegmentF(Tgt(), float(start.x()), float(start.y()), float(ex), float(ey));
    }
}

void FreeRecul(bool withPuck) {
    LineRecord& line = *gDrawnLine;
    SetUpBodyPen();
    if (!HasFreePoints(line)) return;
    const QString& text = line.freePoints;
    const float S = gRinkScale;
    int32_t p = int32_t(text.size()), q = 0;
    int16_t xa = 0, ya = 0, xb = 0, yb = 0;
    // The path is read from its end backwards. With an end symbol two points are needed, since
    // they give the symbol its direction.
    if (line.EndType() == 0) {
        nextFreePointRev(p, xa, ya);
        q = p;
    } else {
        nextFreePointRev(p, xb, yb);
        q = p;
        xa = xb, ya = yb;
        nextFreePointRev(p, xa, ya);
        DrawFreeEndSymbol(line.EndType(), Scaled(gLineEnds.ArrowHeadLength), xa, ya, xb, yb);
    }
    int16_t side = 1, genSide = 0;
    const int16_t boxWidth = LineDrawing().gRinkBoxCanvas ? LineDrawing().gRinkBoxCanvas->DrawWidth : 1;
    while (p > 1) {
        nextFreePointRev(p, xa, ya);
        int16_t xh = xa, yh = ya;
        nextFreePoint(q, xh, yh);
        nextFreePoint(q, xh, yh);
        // q follows only after the two forward reads, which must start from the place of the
        // previous pass.
        q = p;
        const float dx = float(xh - xa), dy = float(ya - yh);
        const Placement pl = PlaceFrom(xa, ya, dx, dy, S);
        // A mirrored placement swaps the two sides, so the choice is swapped too and the arches
        // keep alternating.
        const bool top = (side == 1 && !pl.mirrored) || (side == 2 && pl.mirrored);
        for (int16_t n = 1; n <= 13; ++n) {
            ReculStep st;
            if (top) {
                if (withPuck) NextReculPoints_Puck(n, st, genSide);
                else NextReculPoints(n, st, genSide);
                DrawPiece(pl, st.u1, st.w1, st.u2, st.w2, boxWidth > 2 ? -1.0f : 0.0f);
            } else {
                // The loop counter must not change, whatever the call does with its argument.
                int16_t copy = n;
                if (withPuck) NextReculPointsBottom_wPuck(copy, st, genSide);
                else NextReculPointsBottom(copy, st, genSide);
                DrawPiece(pl, st.u3, st.w3, st.u4, st.w4, boxWidth > 2 ? 1.0f : 0.0f);
                // Pucks are drawn only in this branch, so on every second arch at most.
                if (withPuck && st.puck == 1) {
                    const QPointF centre = pl.at(st.pu, st.pw);
                    doOneSmallPuck(float(centre.x()), float(centre.y()));
                }
            }
        }
        side = side == 1 ? 2 : 1;
    }
}

}  // namespace

void doOneReculLine() {
    ProcTrace trace("doOneReculLine");
    StraightRecul(false);
}

void doOneReculLine_Puck() {
    ProcTrace trace("doOneReculLine_Puck");
    StraightRecul(true);
}

void doOneReculFree() {
    ProcTrace trace("doOneReculFree");
    FreeRecul(false);
}

void doOneReculFree_wPuck() {
    ProcTrace trace("doOneReculFree_wPuck");
    FreeRecul(true);
}

}  // namespace pf
