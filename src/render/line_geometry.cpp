// Geometry of the line renderers (see line_geometry.h).
#include "render/line_geometry.h"

#include "core/call_trace.h"
#include "model/number_text.h"
#include "core/run_time_error.h"

#include <cmath>

namespace pf {

namespace {

// Computes where the parts of a line lie, from the columns or the point text of its record, and
// leaves the drawing to its callers. The functions for straight segments take the column c of the
// end mark and read the four columns before it through LineColumn, which uses the print item's
// line while printing, if one is set, and otherwise gDrawnLine. The free-hand ones work on points
// passed in and write results back into them. Arches and waves are computed along and across the
// travel, then turned by TravelAngle's direction; curves are sampled from a CurveFrame.
const LineRecord& GeometryLine() {
    if (Printing() && LineDrawing().gPrintItemLine) return *LineDrawing().gPrintItemLine;
    return *gDrawnLine;
}

// The four values of the segment ending before column c, mapped to the page
// while printing.
struct Seg {
    int16_t x1, y1, x2, y2;
};
Seg SegmentBefore(int c) {
    // With the end mark in column 11 this reads columns 7 to 10. A c below 5, such as the 0
    // EndMarkColumn returns for no mark, makes LineColumn throw.
    Seg s{LineColumn(c - 4), LineColumn(c - 3), LineColumn(c - 2), LineColumn(c - 1)};
    if (Printing()) {
        s.x1 = Nearest(float(s.x1 * gPrint.ScaleX + gPrint.OriginX));
        s.y1 = Nearest(float(s.y1 * gPrint.ScaleY + gPrint.OriginY));
        s.x2 = Nearest(float(s.x2 * gPrint.ScaleX + gPrint.OriginX));
        s.y2 = Nearest(float(s.y2 * gPrint.ScaleY + gPrint.OriginY));
    }
    return s;
}

float LengthOf(double dx, double dy) {
    float len = float(std::sqrt(dx * dx + dy * dy));
    // Two equal points count as length 1, so the divisions by the length stay defined and the
    // offsets come out as 0.
    return len == 0.0f ? 1.0f : len;
}
}  // namespace

int16_t EndMarkColumn(const LineRecord& line) {
    for (int c = 7; c <= 75; ++c)
        if (line.col[c] == kLineEndMark) return int16_t(c);
    return 0;
}

bool HasFreePoints(LineRecord& line) {
    if (!line.freePoints.isEmpty()) return true;
    // The type is changed in the caller's record, so the line stays empty after this drawing too.
    line.LineType() = 0;
    return false;
}

int16_t LineColumn(int c) {
    // Column 0 exists in the record but is refused like any other column outside 1..75.
    if (c < 1 || c > 75) throw RunTimeError::SubscriptOutOfRange();
    return GeometryLine().col[c];
}

void XYfromLineEnd(int16_t c, int16_t& d, int16_t& x, int16_t& y) {
    NoteProc("XYfromLineEnd");
    Seg s = SegmentBefore(c);
    // The caller's own d is scaled, so it comes back in page units; a second call with the same
    // variable would scale it again.
    if (Printing()) d = Nearest(float(d * gPrint.ScaleX));
    float len = LengthOf(s.x1 - s.x2, s.y1 - s.y2);
    // Moves back from the end by d: for (0,0) to (30,40) the length is 50, and d = 10 gives
    // (24,32).
    x = Nearest(s.x2 - double(d) * (s.x2 - s.x1) / double(len));
    y = Nearest(s.y2 - double(d) * (s.y2 - s.y1) / double(len));
}

void XYfromLineStart(int16_t c, int16_t d, int16_t& x, int16_t& y) {
    NoteProc("XYfromLineStart");
    // The segment is mapped to the page here but d is not, so while printing d counts in page
    // units.
    Seg s = SegmentBefore(c);
    float len = LengthOf(s.x1 - s.x2, s.y1 - s.y2);
    x = Nearest(s.x1 + double(d) * (s.x2 - s.x1) / double(len));
    y = Nearest(s.y1 + double(d) * (s.y2 - s.y1) / double(len));
}

// Moves b away from a by d, on the coordinates as given and without print mapping: (0,0) to
// (30,40) with d = 10 ends at (36,48).
void extendFreeLine(int16_t d, int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb) {
    NoteProc("extendFreeLine");
    float len = LengthOf(xa - xb, ya - yb);
    int16_t nx = Nearest(xb + double(d) * (xb - xa) / double(len));
    int16_t ny = Nearest(yb + double(d) * (yb - ya) / double(len));
    xb = nx;
    yb = ny;
}

namespace {
template <typename T>
void EndFree(double d, T& xa, T& ya, T& xb, T& yb, bool fromStart) {
    // While printing, both points are mapped and written back below, so the caller holds page
    // coordinates afterwards and must not pass them through here again.
    double ax = xa, ay = ya, bx = xb, by = yb;
    if (Printing()) {
        ax = float(ax * gPrint.ScaleX + gPrint.OriginX);
        ay = float(ay * gPrint.ScaleY + gPrint.OriginY);
        bx = float(bx * gPrint.ScaleX + gPrint.OriginX);
        by = float(by * gPrint.ScaleY + gPrint.OriginY);
        d = d * gPrint.ScaleX;
    }
    float len = LengthOf(ax - bx, ay - by);
    // The moved point replaces b in both cases. For (0,0) to (30,40) and d = 10, b becomes (6,8)
    // from the start and (24,32) from the end.
    double nx = fromStart ? ax + d * (bx - ax) / len : bx - d * (bx - ax) / len;
    double ny = fromStart ? ay + d * (by - ay) / len : by - d * (by - ay) / len;
    if constexpr (std::is_integral_v<T>) {
        xa = Nearest(ax);
        ya = Nearest(ay);
        xb = Nearest(nx);
        yb = Nearest(ny);
    } else {
        xa = T(ax);
        ya = T(ay);
        xb = T(nx);
        yb = T(ny);
    }
}
}  // namespace

void XYfromLineEndFree(double d, int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb) {
    NoteProc("XYfromLineEndFree");
    EndFree(d, xa, ya, xb, yb, false);
}
void XYfromLineEndFree(double d, float& xa, float& ya, float& xb, float& yb) {
    NoteProc("XYfromLineEndFree");
    EndFree(d, xa, ya, xb, yb, false);
}
void XYfromLineStartFree(double d, float& xa, float& ya, float& xb, float& yb) {
    NoteProc("XYfromLineStartFree");
    EndFree(d, xa, ya, xb, yb, true);
}

// Positions are those of the text counted from 1; p = 0 is before the first
// number. A text without its final comma ends at its last number.
void NextPointOf(const QString& text, int32_t& p, int16_t& x, int16_t& y) {
    // In "10,20," the position goes from 0 to 3 after x and to 6 after y.
    const int length = int(text.size());
    for (int16_t* v : {&x, &y}) {
        // At the end of the text x and y keep their old values, so the caller has to watch p to
        // know when to stop.
        if (p >= length) return;
        int comma = int(text.indexOf(QLatin1Char(','), p));
        *v = ReadInt16(QStringView(text).mid(p));
        p = comma < 0 ? length : comma + 1;
    }
}

void PrevPointOf(const QString& text, int32_t& p, int16_t& x, int16_t& y) {
    // Walking backwards meets y before x, hence the reversed order.
    for (int16_t* v : {&y, &x}) {
        if (p <= 1) return;
        // The search starts at p - 2 to step over the comma that ends the wanted number. In
        // "10,20," p = 6 finds the comma at index 2 and reads 20, then p = 3 finds none and reads
        // 10 from index 0.
        int comma = p - 2 >= 0 ? int(text.lastIndexOf(QLatin1Char(','), p - 2)) + 1 : 0;
        *v = ReadInt16(QStringView(text).mid(comma));
        p = comma;
    }
}

void nextFreePoint(int32_t& p, int16_t& x, int16_t& y) {
    ProcTrace trace("nextFreePoint");
    // The text comes from the drawn line even while printing, unlike the columns read by
    // LineColumn.
    NextPointOf(gDrawnLine->freePoints, p, x, y);
}

void nextFreePointRev(int32_t& p, int16_t& x, int16_t& y) {
    ProcTrace trace("nextFreePointRev");
    PrevPointOf(gDrawnLine->freePoints, p, x, y);
}

float SegmentDegrees(float x1, float y1, float x2, float y2) {
    if (x1 == x2) return y1 < y2 ? 90.0f : 270.0f;
    // The arc tangent covers half a turn, so a segment and its reverse get the same angle: (0,0)
    // to (10,10) and back both give -45. TickEnds adds the missing 180 degrees.
    float at = float(std::atan(double(float(y2 - y1)) / double(float(x1 - x2))));
    return float(double(at * 180.0f) / kPi);
}

float TravelAngle(float dx, float dy) {
    if (dx == 0 && dy < 0) return float(9.42477796077 / 2);
    if (dx == 0 && dy > 0) return float(kPi / 2);
    if (dy == 0 && dx < 0) return 3.1415927f;
    if (dy == 0) return 0.0f;
    // The size of the angle is taken first and then moved to its quadrant. With dx and dy both
    // negative it stays as it is, so (-3,-4) gets the angle of (3,4); Placement::at and WaveVertex
    // test for that case and change signs themselves.
    float theta = float(std::fabs(std::atan(double(float(dy / dx)))));
    if (dx < 0 && dy > 0) theta = float(kPi - theta);
    if (dx > 0 && dy < 0) theta = float(6.28318530718 - theta);
    return theta;
}

namespace {
float TickHalf(int16_t kind, double width, bool withWidthKind) {
    float h = 0;
    // Any other kind leaves the half length at 0, and both tick ends fall on the point itself.
    if (kind == 1) h = 4;
    else if (kind == 2) h = 8;
    else if (kind == 3 && withWidthKind) h = float(width / 2.0);
    if (Printing()) h = h * gPrint.ScaleX;
    return h * gRinkScale;
}

void TickEnds(int x1, int y1, int x2, int y2, int px, int py, float h, int16_t& ox1, int16_t& oy1,
              int16_t& ox2, int16_t& oy2) {
    float ang = SegmentDegrees(x1, y1, x2, y2);
    // After this turn ang + e points from the segment's end back to its start. The two ends lie 80
    // degrees to either side, so the tick leans 10 degrees backwards: for a segment to the right
    // the angles are 260 and 100.
    float e = x1 < x2 ? 180.0f : 0.0f;
    double a1 = double(float(float(ang + 80.0f) + e)) * kDeg;
    double a2 = double(float(float(ang - 80.0f) + e)) * kDeg;
    ox1 = Nearest(px + h * std::cos(a1));
    oy1 = Nearest(py - h * std::sin(a1));
    ox2 = Nearest(px + h * std::cos(a2));
    oy2 = Nearest(py - h * std::sin(a2));
}
}  // namespace

void rightAngleAtPoint(int16_t c, int16_t px, int16_t py, int16_t& x1, int16_t& y1, int16_t& x2,
                       int16_t& y2, int16_t kind) {
    NoteProc("rightAngleAtPoint");
    // These columns stay unmapped because TickEnds uses just their direction; px and py must
    // already be in the target's coordinates.
    int16_t sx1 = LineColumn(c - 4), sy1 = LineColumn(c - 3), sx2 = LineColumn(c - 2),
            sy2 = LineColumn(c - 1);
    float h = TickHalf(kind, LineColumn(3), true);
    TickEnds(sx1, sy1, sx2, sy2, px, py, h, x1, y1, x2, y2);
}

void rightAngleAtPointFree(int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb, int16_t kind) {
    NoteProc("rightAngleAtPointFree");
    float h = TickHalf(kind, 0, false);
    int16_t ax = xa, ay = ya, bx = xb, by = yb;
    // The tick is centred on b and its ends overwrite both points, so a caller that still needs
    // the segment must keep a copy.
    TickEnds(ax, ay, bx, by, bx, by, h, xa, ya, xb, yb);
}

// ---- Arches of backward skating -------------------------------------------------------

namespace {
// Half a sine wave spans 14 steps: the arches are 0 at k = 0 and 14 and reach 4 at k = 7, ReculLow
// with a minus sign.
const float kArchA = float(kPi / 14);
}

float ReculLow(int k) { return float(4.0 * std::sin(double(k) * double(kArchA) + kPi)); }
float ReculHigh(int k) { return float(4.0 * std::sin(double(k) * double(kArchA))); }

void ReculPiecesAt(int r, int base, bool shorten, ReculStep& s) {
    int k = r;
    if (r >= 14) {
        // The lower arch is finished here, so the first piece becomes a short stroke at 6, within
        // the part already passed.
        s.u1 = 6, s.w1 = ReculLow(6), s.u2 = 6, s.w2 = ReculLow(7);
    } else {
        // Shortening jumps over phases 6 to 9 while u still advances by one: r = 5 has k = 5, r =
        // 6 has k = 10, and from r = 10 to 13 k stays at 14.
        if (shorten) k = std::min(r > 5 ? r + 4 : r, 14);
        s.u1 = float(r), s.w1 = ReculLow(k), s.u2 = float(r + 1), s.w2 = ReculLow(k + 1);
    }
    // The upper arch starts at k = 10 and runs past the period's end. Unshortened, k = 19 ends at
    // ReculHigh(11), and k = 1 to 3 of the next period carry it on to ReculHigh(14), which is 0.
    if (k <= 3) {
        s.u3 = float(k), s.u4 = float(k + 1);
        s.w3 = ReculHigh(shorten ? 14 : k + 10), s.w4 = ReculHigh(shorten ? 15 : k + 11);
    } else if (k <= 9) {
        // Between two upper arches the second piece has no length.
        s.u3 = 1, s.w3 = ReculHigh(11), s.u4 = 1, s.w4 = ReculHigh(11);
    } else {
        // Shortened upper arches skip the same phases as the lower ones: k = 14 ends at
        // ReculHigh(6) and k = 15 starts at ReculHigh(10).
        const int back = (shorten && k >= 15) ? 5 : 9;
        s.u3 = float(k), s.w3 = ReculHigh(k - back), s.u4 = float(k + 1), s.w4 = ReculHigh(k - back + 1);
    }
    s.u1 += base, s.u2 += base, s.u3 += base, s.u4 += base;
}

namespace {
void ReculPieces(int16_t n, ReculStep& s, int16_t& side, int baseShift) {
    // side carries the request in and the result out. It must be read before it is overwritten
    // below, and the caller has to set kShortenArches again for each step.
    const bool shorten = side == kShortenArches;
    // The phase runs from 1 to 19, not from 0: 19 stays 19, 20 becomes 1 and 38 becomes 19 again.
    int r = n <= 19 ? n : n % 19;
    if (n > 19 && r == 0) r = 19;
    side = (r >= 5 && r <= 13) ? 1 : 0;
    ReculPiecesAt(r, n - r - baseShift, shorten, s);
}
}  // namespace

void NextReculPoints(int16_t n, ReculStep& s, int16_t& side) {
    NoteProc("NextReculPoints");
    ReculPieces(n, s, side, 0);
}

void NextReculPointsBottom(int16_t& n, ReculStep& s, int16_t& side) {
    NoteProc("NextReculPointsBottom");
    // The bottom row runs 9 phases ahead, and the shift of 9 takes that out of the position: step
    // 1 becomes n = 10 with base -9, so u1 is 1 again. The caller gets the raised n back.
    n = int16_t(n + 9);
    ReculPieces(n, s, side, 9);
}

void NextReculPoints_Puck(int16_t n, ReculStep& s, int16_t& side) {
    NoteProc("NextReculPoints_Puck");
    int r = n <= 19 ? n : n % 19;
    if (n > 19 && r == 0) r = 19;
    const int base = n - r;
    side = (r >= 5 && r <= 13) ? 1 : 0;
    s.puck = 0;
    // True at n = 16, 35, 54 and so on. For n from 8 to 12 the remainder is negative and does not
    // match.
    if (n > 7 && (n - 13) % 19 == 3) {
        s.puck = 1;
        s.pu = float(n);
        s.pw = 0;
    }
    if (r >= 2 && r <= 11) {
        s.u1 = float(r), s.w1 = ReculLow(r), s.u2 = float(r + 1), s.w2 = ReculLow(r + 1);
    } else {
        s.u1 = 6, s.w1 = ReculLow(6), s.u2 = 6, s.w2 = ReculLow(7);
    }
    s.u1 += base, s.u2 += base;
    // The second piece is not used by any caller: a piece of length 0 at the first.
    s.u3 = s.u4 = s.u1;
    s.w3 = s.w4 = s.w1;
}

void NextReculPointsBottom_wPuck(int16_t& n, ReculStep& s, int16_t& side) {
    NoteProc("NextReculPointsBottom_wPuck");
    n = int16_t(n + 9);
    ReculPieces(n, s, side, 9);
    s.puck = 0;
    // n is already raised by 9, so this is the caller's step 7, where the sine is at its peak of
    // 1.
    if (n == 16) {
        s.puck = 1;
        s.pu = 7;
        s.pw = float(std::sin(7.0 * double(kArchA)));
    }
}

// In the mirrored case the angle is that of the opposite direction, so u changes sign but w does
// not. The arches therefore bow to the other side of the travel than a half turn would put them.
QPointF Placement::at(float u, float w) const {
    if (mirrored)
        return QPointF(float(x1 - s * u * co + s * w * si), float(y1 + s * w * co + s * u * si));
    return QPointF(float(x1 + s * u * co + s * w * si), float(y1 + s * w * co - s * u * si));
}

Placement PlaceFrom(float x1, float y1, float dx, float dy, float s) {
    float theta = TravelAngle(dx, dy);
    return Placement{x1, y1, float(std::cos(theta)), float(std::sin(theta)), s, dx < 0 && dy < 0};
}

// ---- Wave of skating with the puck -------------------------------------------------------

QPointF WaveVertex(float x0, float y0, float dx, float dy, float t, int i, float amp, int side,
                   float s) {
    // Offsets along and across for one half-wave: with t = 6 and amp = 5 the vertices are (7,3),
    // (8,5), (10,5), (11,3) and (12,0), back on the axis.
    static const float kA[] = {1, 2, 4, 5, 6};
    static const float kB[] = {0.6f, 1, 1, 0.6f, 0};
    const int v = std::clamp(i, 1, 5) - 1;
    const float theta = TravelAngle(dx, dy);
    const float co = float(std::cos(theta)), si = float(std::sin(theta));
    const float along = t + kA[v], across = kB[v] * amp;
    const float sgn = side == 1 ? -1.0f : 1.0f;
    // Both parts change sign here, a true half turn, so the wave keeps its side of the travel.
    if (dx < 0 && dy < 0)
        return QPointF(float(x0 - along * co * s - sgn * si * across * s),
                       float(along * si * s + y0 - sgn * co * across * s));
    return QPointF(float(along * co * s + x0 + sgn * si * across * s),
                   float(y0 - along * si * s + sgn * co * across * s));
}

// ---- Curve lines ------------------------------------------------------------------------

namespace {
// The angle rule of the curve: nothing (false) when neither value is 0.
bool AxisAngle(float p, float q, float& angle) {
    // Two zeros give angle 0, so callers that get false can divide by p.
    if (p == 0 && q < 0) angle = float(9.42477796077 / 2);
    else if (p == 0 && q > 0) angle = float(kPi / 2);
    else if (q == 0 && p < 0) angle = 3.1415927f;
    else if (q == 0) angle = 0;
    else return false;
    return true;
}
}  // namespace

CurveFrame CurveFrameOf(const LineRecord& line) {
    return CurveFrameOf(line.col[7], line.col[8], line.col[9], line.col[10], line.col[11], line.col[12],
                        line.col[2]);
}

CurveFrame CurveFrameOf(float ax, float ay, float bx, float by, float cx, float cy, int endType) {
    CurveFrame f{};
    f.side = endType > 100 ? 1 : 0;
    f.symbol = endType > 100 ? endType - 100 : endType;
    // Ordering the ends left to right keeps dx from being negative, so the arc tangent needs no
    // quadrant correction. The side flips along with the ends to keep the symbol at its own point.
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
        if (endType != 0) f.side = 1 - f.side;
    }
    f.ax = ax, f.ay = ay, f.bx = bx, f.by = by;
    const float dx = bx - ax, dy = by - ay;
    f.len = dx * dx + dy * dy;
    if (f.len != 0) f.len = float(std::sqrt(double(f.len)));
    if (!AxisAngle(dx, dy, f.theta)) f.theta = float(std::atan(double(dy) / double(dx)));
    // h is the signed distance of c from the chord, positive above a level one: for (0,0), (10,0)
    // and c = (5,-4) it is 4. How far along the chord c lies has no effect.
    f.h = float((dy / 2.0 + ay - cy) * std::cos(double(f.theta)));
    f.h = float(f.h + (dx / 2.0 + ax - cx) * std::sin(double(f.theta) + kPi));
    SinCos(double(f.theta), f.sinTheta, f.cosTheta);
    return f;
}

CurveFrame ChordFrame(float ax, float ay, float len, float theta, float h) {
    // b stays at 0, since CurveSample works from a, the length, the angle and h.
    CurveFrame f{ax, ay, 0, 0, len, theta, h, 0, 0, 1, 0};
    SinCos(double(theta), f.sinTheta, f.cosTheta);
    return f;
}

QPointF CurveSample(const CurveFrame& f, float t, bool wholeUnits) {
    // Height of a half ellipse, 0 at both ends and 1 at t = 0. Outside -1..1 the root would be of
    // a negative number.
    float u = float(1.0 - double(t) * t);
    if (u != 0) u = float(std::sqrt(double(u)));
    const float along = float((t + 1.0) / 2.0 * f.len);
    const float perp = u * f.h;
    float x = f.ax + along, y = f.ay + perp;
    if (wholeUnits) x = std::floor(x), y = std::floor(y);
    float r = perp * perp + along * along;
    if (r != 0) r = float(std::sqrt(double(r)));
    // The sample's direction from A, turned by the chord's angle. Off the
    // chord's axes it is the angle of tangent q, turned as cos(theta + phi) =
    // (cos theta - q sin theta) / sqrt(1 + q^2), and the sine alike, which
    // the samples of a page take by the thousand without an arc tangent or a
    // sine each.
    double sine = 0, cosine = 0;
    float phi = 0;
    if (AxisAngle(along, perp, phi)) {
        SinCos(double(float(f.theta + phi)), sine, cosine);
    } else if (float(x - f.ax) == 0) {
        // A tiny step along can vanish when added to ax or rounded down; the chord's direction
        // then avoids a division by zero.
        sine = f.sinTheta, cosine = f.cosTheta;
    } else {
        const double q = double(f.ay - y) / double(x - f.ax);
        const double s = 1 / std::sqrt(1 + q * q);
        cosine = (f.cosTheta - q * f.sinTheta) * s;
        sine = (f.sinTheta + q * f.cosTheta) * s;
    }
    const float sx = float(r * cosine + f.ax), sy = float(r * sine + f.ay);
    if (wholeUnits) return QPointF(std::floor(sx), std::floor(sy));
    return QPointF(sx, sy);
}

std::vector<QPointF> CurveSamples(const CurveFrame& f, float step) {
    std::vector<QPointF> out;
    // The spacing is one step near the ends, two within 0.7 and four within 0.4, because the
    // height changes fastest near the ends. The step must be positive for the loop to finish.
    for (float t = -1.0f; t <= 1.0f; t += step) {
        if (t > -0.7f && t < 0.7f) t += step;
        if (t > -0.4f && t < 0.4f) t = t + step + step;
        out.push_back(CurveSample(f, t));
    }
    return out;
}

void CalcCurveThird() {
    ProcTrace trace("CalcCurveThird");
    CurveFrame f = CurveFrameOf(*gDrawnLine);
    // Moves C onto the middle of the arch at the same height: (0,0), (10,0) with C = (2,-4) stores
    // (5,-4).
    QPointF apex = CurveSample(f, 0.0f);
    gDrawnLine->col[11] = Nearest(apex.x());
    gDrawnLine->col[12] = Nearest(apex.y());
}

}  // namespace pf
