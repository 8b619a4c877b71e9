// Straight backward skating and skating with the puck on the printed page: a
// small figure repeated along every segment, stopping short of the end symbol;
// and the wave points of the free-hand backward line.
#include "core/call_trace.h"
#include "print/printed_ends.h"
#include "print/printed_lines.h"
#include "print/printed_objects.h"
#include "render/line_geometry.h"

#include <array>
#include <cmath>

namespace pf {
using namespace cols;

namespace {

// A point of a figure: u along the segment in sx, v across it in sy, or in
// absolute page units when `pageV`.
struct FigurePt {
    float u, v;
    bool pageV = false;
};

// A segment's frame: its origin on the page and its direction.
struct SegmentFrame {
    PagePt o;
    float cosA, sinA;
    PagePt At(const FigurePt& p) const {
        const float u = p.u * gPrint.ItemScaleX;
        const float v = p.pageV ? p.v : p.v * gPrint.ItemScaleY;
        return {float(o.x + u * cosA - v * sinA), float(o.y + u * sinA + v * cosA)};
    }
};

template <size_t N>
void Polyline(PrintDraw& pd, const SegmentFrame& f, const FigurePt (&pts)[N]) {
    std::array<PagePt, N> points;
    for (size_t i = 0; i < N; ++i) points[i] = f.At(pts[i]);
    pd.page.Polyline(points, DrawColor());
}

// Direction of travel of a segment, y downwards.
float SegmentTheta(float dx, float dy) {
    if (dx == 0 && dy < 0) return float(3 * kPi / 2);
    if (dx == 0 && dy > 0) return float(kPi / 2);
    if (dy == 0) return dx < 0 ? 3.1415927f : 0.0f;
    const float theta = float(std::atan(double(dy) / double(dx)));
    return dx < 0 ? float(theta + kPi) : theta;
}

// The arcs of backward skating, thin (widths 1 and 3) and main (widths 2 and more).
constexpr FigurePt kArcLeftThin[] = {{0, -1.5f, true}, {3, -3}, {5, -3.5f}, {7, -3}, {10, -0.5f}};
constexpr FigurePt kArcLeftMain[] = {{0, -1}, {2, -3}, {5, -4}, {8, -3}, {10, -1, true}};
constexpr FigurePt kArcRightThin[] = {{0, 1.5f, true}, {3, 3}, {5, 3.5f}, {7, 3}, {10, 0.5f}};
constexpr FigurePt kArcRightMain[] = {{0, 1}, {2, 3}, {5, 4}, {8, 3}, {10, 1, true}};

void ReculArc(PrintDraw& pd, int16_t width, const SegmentFrame& f, const FigurePt (&thin)[5],
              const FigurePt (&main)[5]) {
    if (width == 1 || width == 3) {
        pd.page.SetDrawWidth(CInt(gPrint.PenFactor));
        Polyline(pd, f, thin);
    }
    if (width >= 2) {
        pd.page.SetDrawWidth(CInt(width * gPrint.PenFactor));
        Polyline(pd, f, main);
    }
}

void PrintReculArcLeft(PrintDraw& pd, int16_t width, const SegmentFrame& f) {
    ReculArc(pd, width, f, kArcLeftThin, kArcLeftMain);
}

void PrintReculArcRight_Puck(PrintDraw& pd, int16_t width, const SegmentFrame& f, bool withPuck) {
    ReculArc(pd, width, f, kArcRightThin, kArcRightMain);
    if (withPuck) PrintOneSmallPuck(pd, f.At({5, 1, true}));
}

// The shortened last arc: a first polyline, and a second one when wider than 1.
struct EndPiece {
    FigurePt first[4], second[4];
};
constexpr EndPiece kReculEndLeft_Rev{{{0, 0}, {5, -1}, {8, -1}, {11, 0}}, {{0, -1}, {5, -2}, {8, -2}, {11, 1}}};
constexpr EndPiece kReculEndRight_Rev{{{0, 0}, {5, 1}, {8, 1}, {11, 0}}, {{0, 1}, {5, 2}, {8, 2}, {11, -1}}};
constexpr EndPiece kReculEndLeft{{{0, 0}, {2, -1}, {5, -1}, {11, 0}}, {{0, -1}, {2, -2}, {5, -2}, {11, 1}}};
constexpr EndPiece kReculEndRight{{{0, 0}, {2, 1}, {5, 1}, {11, 0}}, {{0, 1}, {2, 2}, {5, 2}, {11, -1}}};

void PrintReculEnd(PrintDraw& pd, int16_t width, const SegmentFrame& f, const EndPiece& piece) {
    Polyline(pd, f, piece.first);
    if (width > 1) Polyline(pd, f, piece.second);
}

void PrintwPuckHalfWave(PrintDraw& pd, float remaining, bool& leftSide, const SegmentFrame& f, bool withChord) {
    if (remaining <= 3 * gPrint.ItemScaleX) return;
    const float g = pd.Col(kLineWidth) > 2 ? 4.0f : 3.0f;
    const float sign = leftSide ? -1.0f : 1.0f;
    const FigurePt wave[] = {{0, 0}, {1, sign * 0.6f * g}, {2, sign * g}, {4, sign * g}, {5, sign * 0.6f * g}, {6, 0}};
    Polyline(pd, f, wave);
    leftSide = !leftSide;
    if (withChord) Stroke(pd, f.o, f.At({6, 0}));
}

// The end symbol of both kinds and its end size e.
int16_t WaveLineEnd(PrintDraw& pd, int16_t lastCol, bool withPuckLine) {
    int16_t e = PrintStraightEnd(pd, lastCol, 1.0f, false);
    if (withPuckLine && pd.Col(kLineEnd) == 2) e = CInt(gPrint.ShotArrowInset);
    return e;
}

// Walks the segments, handing each its frame, length and whether it is the last.
template <typename Walk>
void WalkSegments(PrintDraw& pd, Walk walk) {
    for (int c = kLinePoints; c <= kLineLastX; c += 2) {
        if (pd.Col(c + 2) == kPointEnd) break;
        const PagePt p1 = StoredPoint(pd, c), p2 = StoredPoint(pd, c + 2);
        const float dx = p2.x - p1.x, dy = p2.y - p1.y;
        const float theta = SegmentTheta(dx, dy);
        walk(c, Length(p1, p2), pd.Col(c + 4) == kPointEnd, dx, float(std::cos(theta)), float(std::sin(theta)));
    }
}

}  // namespace

void PrintOneReculLine(PrintDraw& pd, bool withPuck) {
    ProcTrace trace("PrintOneReculLine");
    SetLinePen(pd);
    const int16_t e = WaveLineEnd(pd, LastColumn(pd), false);
    const int16_t width = pd.Col(kLineWidth);
    const float sx = gPrint.ItemScaleX;
    bool right = true;
    WalkSegments(pd, [&](int c, float len, bool last, float dx, float cosA, float sinA) {
        const float step = LoopStep(7 * sx);
        for (float t = 0; t <= len; t += step) {
            const SegmentFrame f{PrintXYfromXY(pd, c, len - t), cosA, sinA};
            const bool arc = last ? t < len - e - 9 * sx : t < len - 6 * sx;
            if (arc) {
                if (right) PrintReculArcRight_Puck(pd, width, f, withPuck);
                else PrintReculArcLeft(pd, width, f);
            } else if (last && t < len - e - 4 * sx) {
                if (dx < 0) PrintReculEnd(pd, width, f, right ? kReculEndRight_Rev : kReculEndLeft_Rev);
                else PrintReculEnd(pd, width, f, right ? kReculEndRight : kReculEndLeft);
            } else {
                continue;
            }
            right = !right;
        }
    });
}

void PrintOnewPuckLine(PrintDraw& pd, bool withChord) {
    ProcTrace trace("PrintOnewPuckLine");
    SetLinePen(pd);
    const int16_t e = WaveLineEnd(pd, LastColumn(pd), true);
    pd.page.SetDrawWidth(CInt(pd.Col(kLineWidth) * gPrint.PenFactor));
    const float sx = gPrint.ItemScaleX;
    bool leftSide = false;  // the first half-wave on the right
    WalkSegments(pd, [&](int c, float len, bool last, float, float cosA, float sinA) {
        const float cut = last ? float(e) : 0.0f;
        const float step = LoopStep(6 * sx);
        for (float t = 0; t <= len - cut; t += step) {
            const SegmentFrame f{PrintXYfromXY(pd, c, len - t), cosA, sinA};
            PrintwPuckHalfWave(pd, len - t - cut, leftSide, f, withChord);
        }
    });
}

// ---- Wave points of the free-hand backward line ----------------------------------------

namespace {
// The phase within the 19-unit period and where the period starts.
void ReculPhase(float count, int& h, int& base, int shift) {
    if (count > 19) {
        h = int(std::lrint(double(count))) % 19;
        if (h == 0) h = 19;
    } else {
        h = CInt(count);
    }
    base = CInt(count - h - shift);
}
}  // namespace

void PrintNextReculPoints(float count, ReculStep& s) {
    NoteProc("PrintNextReculPoints");
    int h, base;
    ReculPhase(count, h, base, 0);
    ReculPiecesAt(h, base, false, s);
    s.puck = 0;
}

void PrintNextReculPointsBottom_Puck(float& count, ReculStep& s) {
    NoteProc("PrintNextReculPointsBottom_Puck");
    count = count + 9;
    int h, base;
    ReculPhase(count, h, base, 9);
    s.puck = 0;
    if (count > 7 && int(std::lrint(double(count - 13))) % 19 == 3) {
        s.puck = 1;
        s.pu = float(h + base);
        s.pw = 0;
    }
    ReculPiecesAt(h, base, false, s);
}

}  // namespace pf
