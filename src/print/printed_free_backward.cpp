// Free-hand backward skating and skating with the puck on the printed page:
// the point list walked back from its end, a motif at each stored point,
// alternately on one side of the line and the other.
#include "core/call_trace.h"
#include "print/printed_ends.h"
#include "print/printed_lines.h"
#include "print/printed_objects.h"
#include "render/line_geometry.h"

#include <array>
#include <cmath>
#include <span>

namespace pf {
using namespace cols;

namespace {

// The motif's anchor C, the chord point A two points further, the side.
struct MotifPlace {
    PagePt c;
    float dx, dy;  // dy > 0: A lies higher on the page
    int side;      // 1 or 2
    bool Reflected() const { return dx < 0 && dy < 0; }
};

void PrintReculMotif(PrintDraw& pd, const MotifPlace& m, bool withPuck) {
    const float kx = gPrint.ItemScaleX, ky = gPrint.ItemScaleY;
    const Placement place = PlaceFrom(m.c.x, m.c.y, m.dx, m.dy, 1.0f);
    // Which generator gives the piece on each side: the other one when reflected.
    const bool topWave = m.Reflected() ? m.side == 2 : m.side == 1;
    for (int n = 1; n <= 13; ++n) {
        ReculStep s;
        float u1, w1, u2, w2;
        if (topWave) {
            PrintNextReculPoints(float(n), s);
            u1 = s.u1, w1 = s.w1, u2 = s.u2, w2 = s.w2;
        } else {
            float count = float(n);
            PrintNextReculPointsBottom_Puck(count, s);
            u1 = s.u3, w1 = s.w3, u2 = s.u4, w2 = s.w4;
        }
        const QPointF a = place.at(u1 * kx * 0.9f, w1 * ky), b = place.at(u2 * kx * 0.9f, w2 * ky);
        Stroke(pd, {float(a.x()), float(a.y())}, {float(b.x()), float(b.y())});
        if (!topWave && withPuck && s.puck == 1) {
            const QPointF p = place.at(s.pu * kx * 0.9f, s.pw * ky);
            PrintOneSmallPuck(pd, {float(p.x()), float(p.y())});
        }
    }
}

void PrintwPuckMotif(PrintDraw& pd, const MotifPlace& m, bool withChord) {
    const float g = pd.Col(kLineWidth) > 2 ? 4.0f : 3.0f;
    // The motif from its start through its five vertices, and back to its start with the chord.
    std::array<PagePt, 7> wave{m.c};
    for (int n = 1; n <= 5; ++n) {
        const QPointF q = WaveVertex(m.c.x, m.c.y, m.dx, m.dy, 0.0f, n, g, m.side, gPrint.ItemScaleX);
        wave[size_t(n)] = {float(q.x()), float(q.y())};
    }
    wave[6] = m.c;
    pd.page.Polyline(std::span(wave).first(withChord ? 7 : 6), DrawColor());
}

// The opening and the walk both lines share: the end symbol, then a motif at
// each point from the one `start` places before the end back to the first.
template <typename Motif>
void WalkBack(PrintDraw& pd, bool restartAfterEnd, Motif motif) {
    SetLinePen(pd);
    std::vector<PagePt> points;
    if (!FreeLinePagePoints(pd, points)) return;
    const int n = int(points.size());
    const int16_t end = pd.Col(kLineEnd);
    // The anchor of the first motif: the point before the end, or the one before
    // that when an end symbol takes the last stretch.
    int first = n - 2;
    if (end >= 1 && end <= 6) {
        PagePt c = points[n - 2], e = points[n - 1];
        PrintFreeEnd(pd, c, e, 1.0f);
        if (!(restartAfterEnd && (end == 1 || end == 3 || end == 6))) first = n - 3;
    }
    int side = 1;
    for (int i = first; i >= 0; --i) {
        const PagePt c = points[i], a = points[std::min(i + 2, n - 1)];
        motif(MotifPlace{c, a.x - c.x, c.y - a.y, side});
        side = side == 1 ? 2 : 1;
    }
}

}  // namespace

void PrintOneReculFree(PrintDraw& pd, bool withPuck) {
    ProcTrace trace("PrintOneReculFree");
    WalkBack(pd, false, [&](const MotifPlace& m) { PrintReculMotif(pd, m, withPuck); });
}

void PrintOnewPuckFree(PrintDraw& pd, bool withChord) {
    ProcTrace trace("PrintOnewPuckFree");
    WalkBack(pd, true, [&](const MotifPlace& m) { PrintwPuckMotif(pd, m, withChord); });
}

}  // namespace pf
