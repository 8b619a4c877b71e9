// The drawing frame of the printer renderers (see print_draw.h).
#include "print/print_draw.h"

#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/run_time_error.h"
#include "render/line_geometry.h"

#include <cmath>
#include <limits>

namespace pf {
using namespace cols;

namespace {

// The two page points of the segment ending in column n.
void SegmentEndingIn(const PrintDraw& pd, int n, PagePt& a, PagePt& b) {
    // A point takes two columns, x then y, and n is the column just after the second point. With n
    // = 20 the segment runs from columns 16 and 17 to columns 18 and 19.
    a = StoredPoint(pd, n - 4);
    b = StoredPoint(pd, n - 2);
}

// For callers that divide by the length. When both points coincide the differences are zero too,
// so dividing by 1 leaves the point where it was.
float LengthOrOne(PagePt a, PagePt b) {
    const float len = Length(a, b);
    return len == 0.0f ? 1.0f : len;
}

// The directions 80 degrees either side of the back direction, as the ticks
// and stop bars take them.
void TickDirections(PagePt a, PagePt b, float& first, float& second) {
    const float h = DirectionDeg(a, b);
    if (LeftwardOrVertical(a, b)) {
        first = h + 80.0f;
        second = h - 80.0f;
    } else {
        // The back direction is h + 180 here, so these are that direction plus and minus 80. A
        // line running right with h = 0 gives 260 and 100, either side of 180.
        first = h + 260.0f;
        second = h + 100.0f;
    }
}
}  // namespace

int16_t PrintDraw::Col(int c) const {
    // Column numbers are often computed by subtraction from n, so one outside the row raises an
    // error instead of reading a neighbouring row.
    if (c < 0 || c >= kLineColumns) throw RunTimeError::SubscriptOutOfRange();
    return Line()[c];
}

int16_t CInt(double v) { return Nearest(v); }
// Rounds down below zero as well: -1.5 gives -2, not -1.
float Int(double v) { return float(std::floor(v)); }

// Sheet units in, page units out. With ScaleX 30 and OriginX 60, an x of 10 lands at 360.
PagePt PageOf(float x, float y) {
    return {float(x * gPrint.ScaleX + gPrint.OriginX), float(y * gPrint.ScaleY + gPrint.OriginY)};
}

PagePt StoredPoint(const PrintDraw& pd, int c) { return PageOf(pd.Col(c), pd.Col(c + 1)); }

// The colour is kept as a float. Whole numbers up to 16777216 are exact in one, so a 24-bit colour
// comes back unchanged.
int32_t DrawColor() { return int32_t(std::nearbyint(gLineState.DrawColor)); }

void SetLinePen(PrintDraw& pd) {
    const LineRow& l = pd.Line();
    pd.page.SetDrawMode(vbCopyPen);
    // Stroke takes its colour from here and not from the page's fore colour, so both are set.
    gLineState.DrawColor = float(RgbColor(l[kLineRed], l[kLineGreen], l[kLineBlue]));
    pd.page.SetForeColor(DrawColor());
    pd.page.SetDrawWidth(CInt(l[kLineWidth] * gPrint.PenFactor));
}

// Finds the column of the end mark, which is one past the last point and so fits the n of
// SegmentEndingIn. 0 means that the row has no mark.
int16_t LastColumn(const PrintDraw& pd) {
    for (int c = kLinePoints; c <= kLineLastX; ++c)
        if (pd.Line()[c] == kPointEnd) return int16_t(c);
    return 0;
}

float DirectionDeg(PagePt a, PagePt b) { return SegmentDegrees(a.x, a.y, b.x, b.y); }

bool LeftwardOrVertical(PagePt a, PagePt b) { return float(a.x - b.x) >= 0.0f; }

// The direction from b back to a. The angle already points that way for a leftward or vertical
// segment; for one running right it is turned round, 30 becoming 210.
float BackDirectionDeg(PagePt a, PagePt b) {
    const float h = DirectionDeg(a, b);
    return LeftwardOrVertical(a, b) ? h : h + 180.0f;
}

namespace {
// The point at distance r from c in the direction of the sine and cosine.
PagePt PointAt(PagePt c, float r, double sine, double cosine) { return {Int(c.x + r * cosine), Int(c.y - r * sine)}; }
}  // namespace

// Angles run counter-clockwise while y grows down the page, so PointAt subtracts the sine:
// distance 10 at 90 degrees from (100, 100) is (100, 90). Both coordinates are rounded down to
// whole units.
PagePt AtDistance(PagePt c, float r, float g) {
    // Ticks and stop bars come in pairs of directions, tick after tick along
    // a line: the angles of the last two points serve again.
    struct Direction {
        // A NaN equals nothing, not even itself, so an entry not yet filled cannot match an angle.
        float degrees = std::numeric_limits<float>::quiet_NaN();
        double sine = 0, cosine = 0;
    };
    static Direction last[2];
    static int older = 0;
    Direction* d = last[0].degrees == g ? &last[0] : last[1].degrees == g ? &last[1] : nullptr;
    if (!d) {
        d = &last[older];
        // The two entries are refilled in turn, so a miss replaces the one filled longer ago. A
        // pair of ticks thus keeps both its angles.
        older = 1 - older;
        d->degrees = g;
        SinCos(double(g) * kDeg, d->sine, d->cosine);
    }
    return PointAt(c, r, d->sine, d->cosine);
}

// Appends n + 1 points at distances 0 to n, and keeps what the vector already holds; a negative n
// adds none. The sine and cosine are taken once for the whole run.
void PointsAlong(PagePt c, float g, int n, std::vector<PagePt>& points) {
    double sine = 0, cosine = 0;
    SinCos(double(g) * kDeg, sine, cosine);
    for (int d = 0; d <= n; ++d) points.push_back(PointAt(c, float(d), sine, cosine));
}

float Length(PagePt a, PagePt b) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return float(std::sqrt(dx * dx + dy * dy));
}

// Moves back from the segment's end by d page units: from (0, 0) to (100, 0) with d = 20 gives
// (80, 0). A d longer than the segment passes its start.
PagePt PrintXYfromLineEnd(const PrintDraw& pd, int n, float d) {
    ProcTrace trace("PrintXYfromLineEnd");
    PagePt a, b;
    SegmentEndingIn(pd, n, a, b);
    const float len = LengthOrOne(a, b);
    return {float(b.x - d * (b.x - a.x) / len), float(b.y - d * (b.y - a.y) / len)};
}

// The mirror of PrintXYfromLineEnd: the same segment with d = 20 gives (20, 0).
PagePt PrintXYfromLineStart(const PrintDraw& pd, int n, float d) {
    ProcTrace trace("PrintXYfromLineStart");
    PagePt a, b;
    SegmentEndingIn(pd, n, a, b);
    const float len = LengthOrOne(a, b);
    return {float(a.x + d * (b.x - a.x) / len), float(a.y + d * (b.y - a.y) / len)};
}

void PrintXYfromLineEndFree(float d, PagePt a, PagePt& b) {
    ProcTrace trace("PrintXYfromLineEndFree");
    const float len = LengthOrOne(a, b);
    // Both coordinates are computed from the old b before it is replaced.
    b = {float(b.x - d * (b.x - a.x) / len), float(b.y - d * (b.y - a.y) / len)};
}

// Pushes b outward instead of back: from (0, 0) to (100, 0) with n = 20, b becomes (120, 0).
void PrintExtendFreeLine(int16_t n, PagePt a, PagePt& b) {
    NoteProc("PrintExtendFreeLine");
    const float len = LengthOrOne(a, b);
    b = {float(b.x + n * (b.x - a.x) / len), float(b.y + n * (b.y - a.y) / len)};
}

// Here n is the column of the first point itself, not the one after the segment. The result goes
// through AtDistance, so unlike PrintXYfromLineEnd it is rounded down to whole units.
PagePt PrintXYfromXY(const PrintDraw& pd, int n, float d) {
    ProcTrace trace("PrintXYfromXY");
    const PagePt a = StoredPoint(pd, n), b = StoredPoint(pd, n + 2);
    return AtDistance(b, d, BackDirectionDeg(a, b));
}

PagePt PrintShootLineCenterStart(const PrintDraw& pd, int n, int16_t r) {
    ProcTrace trace("PrintShootLineCenterStart");
    PagePt a, b;
    SegmentEndingIn(pd, n, a, b);
    const float h = DirectionDeg(a, b);
    // The two cases keep the point on the same side of the page: for a level line, -80 and 260
    // degrees both lead downward.
    return AtDistance(a, r, LeftwardOrVertical(a, b) ? h - 80.0f : h + 260.0f);
}

void PrintRightAngleAtPoint(const PrintDraw& pd, int n, PagePt p, PagePt& e1, PagePt& e2, int16_t kind) {
    NoteProc("PrintRightAngleAtPoint");
    // The stored points give the direction: the page scale is the same across and down.
    const PagePt a{float(pd.Col(n - 4)), float(pd.Col(n - 3))}, b{float(pd.Col(n - 2)), float(pd.Col(n - 1))};
    // A kind other than 1, 2 or 3 keeps length 0, and both ends fall on p. Kind 3 reaches half the
    // line's width to each side, so a width of 5 gives 2.5 units before scaling.
    float f = 0;
    if (kind == 1) f = 4;
    else if (kind == 2) f = 8;
    else if (kind == 3) f = float(pd.Col(kLineWidth) / 2.0);
    f = f * gPrint.ItemScaleX;
    float first, second;
    TickDirections(a, b, first, second);
    e1 = AtDistance(p, f, first);
    e2 = AtDistance(p, f, second);
}

// On entry a and b are the segment; on return they are the two ends of the tick centred on the old
// b. Kind 3 has no length here, as there is no stored line to take a width from.
void PrintRightAngleAtPointFree(PagePt& a, PagePt& b, int16_t kind) {
    NoteProc("PrintRightAngleAtPointFree");
    const float f = (kind == 1 ? 4.0f : kind == 2 ? 8.0f : 0.0f) * gPrint.ItemScaleX;
    float first, second;
    // The directions must be taken before a and b are overwritten.
    TickDirections(a, b, first, second);
    const PagePt centre = b;
    a = AtDistance(centre, f, first);
    b = AtDistance(centre, f, second);
}

void PrintoneStopLine(PrintDraw& pd, int n, PagePt p, bool small) {
    ProcTrace trace("PrintoneStopLine");
    PagePt a, b;
    SegmentEndingIn(pd, n, a, b);
    // The bar reaches this far to each side of p, so its full length is 6 or 8 units before
    // scaling.
    const int16_t f = CInt((small ? 3.0 : 4.0) * gPrint.ItemScaleX);
    float first, second;
    TickDirections(a, b, first, second);
    Stroke(pd, AtDistance(p, f, first), AtDistance(p, f, second));
}

// The variant for a segment that is not stored in a row; the bar is centred on b and has the
// larger size.
void PrintoneStopLineFree(PrintDraw& pd, PagePt a, PagePt b) {
    ProcTrace trace("PrintoneStopLineFree");
    const int16_t f = CInt(4.0 * gPrint.ItemScaleX);
    float first, second;
    TickDirections(a, b, first, second);
    Stroke(pd, AtDistance(b, f, first), AtDistance(b, f, second));
}

// CheckFontName runs once for each stored name in a PrintDraw; later calls find the answer in
// fontFaces.
QString PrintedFontName(PrintDraw& pd, const QString& stored) {
    auto known = pd.fontFaces.constFind(stored);
    if (known == pd.fontFaces.constEnd()) {
        QString name = stored;
        known = pd.fontFaces.insert(stored, CheckFontName(name));
    }
    return *known;
}

// Draws in the colour last put in gLineState, so SetLinePen or another setter of DrawColor has to
// come first.
void Stroke(PrintDraw& pd, PagePt a, PagePt b) { pd.page.Line(a.x, a.y, b.x, b.y, DrawColor()); }

}  // namespace pf
