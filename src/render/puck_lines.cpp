// Skating lines with the puck: a wave of half-waves 6 units long swinging
// from one side of the path to the other, with or without their chords.
#include "core/call_trace.h"
#include "render/line_bodies.h"
#include "render/line_ends.h"
#include "render/line_geometry.h"
#include "render/line_pen.h"

#include <cmath>

namespace pf {

namespace {
// A wave stroke, drawn there and back.
void WaveStroke(QPointF a, QPointF b) {
    LineCanvas& t = Tgt();
    SegmentF(t, a, b);
    SegmentF(t, b, a);
}

// The width that decides the amplitude.
int16_t WidthTest(bool free) {
    // Gives the stored width on the box, but the actual pen on the surface, so the wave's height
    // follows the thickness really drawn there.
    if (Tgt().isBox()) return gDrawnLine->Width();
    return free ? Nearest(SurfacePen()) : Nearest(float(SurfacePen() * gRinkScale));
}
}  // namespace

// Draws the end symbol first, which tells how much length d to leave free, then lays half-waves
// along each segment. The wave rarely ends exactly on a stored point, so the next segment starts
// where the pen stopped and the line stays unbroken.
void doOnewPuckLine(bool withChords) {
    ProcTrace trace("doOnewPuckLine");
    LineRecord& line = *gDrawnLine;
    const int16_t c = EndMarkColumn(line);
    SetUpBodyPen();
    const int16_t wt = WidthTest(false);
    // Two points fill columns 7 to 10, so an end mark before column 11 means there is no segment
    // to draw.
    if (c < 11) return;
    const float s = gRinkScale;
    int16_t d = DrawStraightEndSymbol(c, line.EndType());
    if (line.EndType() == 2) d = int16_t(gLineEnds.ArrowHeadLength + 6);
    int side = 1;
    int16_t x0 = line.col[7], y0 = line.col[8];
    // The highest start column is 71, which keeps the look-ahead j + 4 within column 75.
    for (int j = 7; j <= 71 && line.col[j + 2] != kLineEndMark; j += 2) {
        const int16_t x1 = line.col[j + 2], y1 = line.col[j + 3];
        const bool last = line.col[j + 4] == kLineEndMark;
        const float dx = float(x1 - x0), dy = float(y0 - y1);
        float L = float(std::sqrt(double(dx) * dx + double(dy) * dy));
        if (L < 12) L = 12;
        if (!Tgt().isBox()) L = L / s;
        int16_t N;
        if (last) {
            if (d != 0) L = L - d;
            const int m = std::max<int>(1, Nearest(float(8 * s)));
            const int nl = Nearest(L);
            // Cuts the last segment down to a multiple of 8 units: at scale 1 a length of 50 gives
            // 48.
            N = Nearest(L - (nl - m * (nl / m)));
        } else {
            const int nl = Nearest(L);
            const int r = nl - 6 * (nl / 6);
            // Rounds to whole half-waves of 6: 50 leaves 2 and becomes 48, 52 leaves 4 and becomes
            // 54.
            N = r >= 4 ? Nearest(L + (6 - r)) : Nearest(L - r);
        }
        const float amp = wt > 2 ? 4.0f : 3.0f;
        int n = 5;
        QPointF pen(x0, y0);
        for (float t = 0; t <= Nearest(L); t += 6) {
            const QPointF waveStart = pen;
            for (int i = 1; i <= n; ++i) {
                const QPointF v = WaveVertex(x0, y0, dx, dy, t, i, amp, side, s);
                WaveStroke(pen, v);
                pen = v;
            }
            if (withChords) WaveStroke(waveStart, pen);
            side = side == 1 ? 2 : 1;
            // Shortens the next half-wave to what remains. At scale 1 with N = 40, after t = 30
            // there are 4 units left, so n = 4; after t = 36 it is -2, and the last segment closes
            // with a straight stroke.
            if (float(float((t + 6) * s) + float(6 * s)) >= N) n = Nearest((N - (t + 6) * s) / s);
            if (n < 2 && last) {
                int16_t dc = d, ex, ey;
                XYfromLineEnd(c, dc, ex, ey);
                SegmentF(Tgt(), float(pen.x()), float(pen.y()), float(ex), float(ey));
                break;
            }
        }
        x0 = Nearest(pen.x());
        y0 = Nearest(pen.y());
    }
}

// Works from the end of the point text backwards: p steps back to each new base point, while q
// reads forwards from the previous base to find the direction. Each step makes one half-wave, so
// the spacing of the points sets its length.
void doOnewPuckFree(bool withChords) {
    ProcTrace trace("doOnewPuckFree");
    LineRecord& line = *gDrawnLine;
    SetUpBodyPen();
    const int16_t wt = WidthTest(true);
    int side = 1;
    if (!HasFreePoints(line)) return;
    const QString& text = line.freePoints;
    const float s = gRinkScale;
    int32_t p = int32_t(text.size()), q = 0;
    int16_t bx = 0, by = 0;
    const int16_t endType = line.EndType();
    if (endType == 0) {
        nextFreePointRev(p, bx, by);
        q = p;
    } else {
        int16_t xa, ya, xb, yb;
        nextFreePointRev(p, xb, yb);
        q = p;
        xa = xb, ya = yb;
        nextFreePointRev(p, xa, ya);
        bx = xa, by = ya;
        DrawFreeEndSymbol(endType, endType == 1 ? 3 : 6, xa, ya, xb, yb);
        // The wave normally starts at the last point but one to leave room for the symbol; these
        // two types start again from the last point.
        if (endType == 3 || endType == 6) {
            p = int16_t(text.size());
            nextFreePointRev(p, bx, by);
            q = p;
        }
    }
    // Chords take up room inside the wave, so pens wider than 1 swing further: width 2 gives 4
    // with chords and 3 without.
    const float amp = (wt > 2 ? 4.0f : 3.0f) + (withChords && wt > 1 ? 1.0f : 0.0f);
    LineCanvas& t = Tgt();
    while (p > 1) {
        int16_t ax = bx, ay = by;  // the old base is the current point
        nextFreePointRev(p, bx, by);
        nextFreePoint(q, ax, ay);
        nextFreePoint(q, ax, ay);
        q = p;
        const float dx = float(ax - bx), dy = float(by - ay);
        QPointF pen(bx, by);
        const QPointF waveStart = pen;
        for (int i = 1; i <= 5; ++i) {
            const QPointF v = WaveVertex(bx, by, dx, dy, 0, i, amp, side, s);
            WaveStroke(pen, v);
            pen = v;
        }
        if (withChords) {
            if (t.isBox()) {
                SegmentF(t, pen, waveStart);
                SegmentF(t, waveStart, pen);
            } else {
                // The chord is one pixel thinner than the wave; the width must be put back before
                // the next half-wave.
                if (wt > 1) t.PenWidth = int16_t(wt - 1);
                SegmentF(t, waveStart, pen);
                SegmentF(t, pen, waveStart);
                t.PenWidth = wt;
            }
        }
        side = side == 1 ? 2 : 1;
    }
}

}  // namespace pf
