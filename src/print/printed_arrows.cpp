// Arrow, arrow-and-stop and shot heads on the printed page.
#include "core/call_trace.h"
#include "print/printed_ends.h"

#include <vector>

namespace pf {
using namespace cols;

// Builds a head from two barbs of length s, at halfAngle either side of phi, and a fan of end
// points one degree apart. With phi = 180 and rays = 20 the fan runs from 160 to 200 degrees.
void PrintFilledHead(PrintDraw& pd, PagePt tip, float phi, int16_t s, float halfAngle, int rays) {
    // The points of every stroke first: the page takes the head whole.
    static std::vector<PagePt> barb, otherBarb, ends;
    // The vectors are static and keep their contents between calls; without clearing, the previous
    // head's points would be drawn again.
    barb.clear();
    otherBarb.clear();
    ends.clear();
    PointsAlong(tip, float(phi + halfAngle), s, barb);
    PointsAlong(tip, float(phi - halfAngle), s, otherBarb);
    for (int j = 1; j <= rays; ++j) {
        ends.push_back(AtDistance(tip, s, phi + float(j)));
        ends.push_back(AtDistance(tip, s, phi - float(j)));
    }
    pd.page.FilledHead({barb, otherBarb, ends, tip}, DrawColor());
}

// Shrinks and widens the head when a line of type 1 or 2 is shorter than four head lengths. With s
// = 40 the limit is 160: a line of 150 gets s = 20, and an ArrowAngle of 20 becomes 34. halfAngle
// is set in either case, so callers may pass it uninitialised.
bool ShortHeadRule(const PrintDraw& pd, float length, int16_t& s, float& halfAngle) {
    const int16_t type = pd.Col(kLineType);
    halfAngle = float(gLineEnds.ArrowAngle);
    if ((type == 1 || type == 2) && length < 4.0f * s) {
        s = CInt(s * 0.5);
        halfAngle = float(gLineEnds.ArrowAngle * 1.7f);
        return true;
    }
    return false;
}

// Column c lies just past the last stored point, so the end is at c - 2 and the point before it at
// c - 4. A shortened head size goes back to the caller through s.
void PrintArrowEnd(PrintDraw& pd, int16_t c, bool stop, int16_t& s, int16_t ext) {
    ProcTrace trace("PrintArrowEnd");
    const float k = gPrint.ItemScaleX;
    const PagePt p1 = StoredPoint(pd, c - 4);
    PagePt tip = StoredPoint(pd, c - 2);
    if (ext != 0) PrintExtendFreeLine(ext, p1, tip);
    const float length = Length(p1, tip);
    // Length is measured before this, so the inset for the stop bars does not count towards the
    // short-head rule.
    if (stop) tip = PrintXYfromLineEnd(pd, c, float(gLineEnds.ArrowInset * k));
    const float phi = BackDirectionDeg(p1, tip);
    float a;
    const bool shortHead = ShortHeadRule(pd, length, s, a);
    PrintFilledHead(pd, tip, phi, s, a, CInt(a));
    if (stop) {
        // One bar sits at the line's end, the other just beyond the head's tip. With ArrowInset 6
        // and k = 2 the tip is 12 back and the second bar 8 back.
        PrintoneStopLine(pd, c, PrintXYfromLineEnd(pd, c, 0), shortHead);
        PrintoneStopLine(pd, c, PrintXYfromLineEnd(pd, c, float(gLineEnds.ArrowInset * k - 2 * k)), shortHead);
    }
}

void PrintArrowEndCurve(PrintDraw& pd, PagePt& p1, PagePt& tip, bool stop, int16_t& s, int16_t ext) {
    ProcTrace trace("PrintArrowEndCurve");
    const float k = gPrint.ItemScaleX;
    if (ext != 0) PrintExtendFreeLine(ext, p1, tip);
    const float length = Length(p1, tip);
    const float phi = BackDirectionDeg(p1, tip);
    float a;
    ShortHeadRule(pd, length, s, a);
    // Drawn before the stop bars because the extension below moves tip on for the second bar.
    PrintFilledHead(pd, tip, phi, s, a, CInt(a));
    if (stop) {
        PrintoneStopLineFree(pd, p1, tip);
        PrintExtendFreeLine(CInt(gLineEnds.ArrowInset * k - 2 * k), p1, tip);
        PrintoneStopLineFree(pd, p1, tip);
    }
}

// Unlike the other two arrow ends, this one draws the stop bars first and the head last, and keeps
// the full head size however short the line is.
void PrintArrowEndFree(PrintDraw& pd, int16_t ext, bool stop, int16_t s, PagePt& p1, PagePt& tip) {
    ProcTrace trace("PrintArrowEndFree");
    const float k = gPrint.ItemScaleX;
    if (ext != 0) PrintExtendFreeLine(ext, p1, tip);
    if (stop) {
        PrintoneStopLineFree(pd, p1, tip);
        PrintXYfromLineEndFree(float(gLineEnds.ArrowInset * k - 2 * k), p1, tip);
        PrintoneStopLineFree(pd, p1, tip);
    }
    const float a = float(gLineEnds.ArrowAngle);
    PrintFilledHead(pd, tip, BackDirectionDeg(p1, tip), s, a, CInt(a));
}

// Draws an open triangle from strokes instead of a filled head, its rear corners at twice
// ArrowAngle either side of the line. Width 3 makes the sides 1.2 times longer and sets its own
// pen width.
void PrintShootArrowEnd(PrintDraw& pd, int16_t c, bool stop, int16_t) {
    ProcTrace trace("PrintShootArrowEnd");
    const PagePt p1 = StoredPoint(pd, c - 4), tip = StoredPoint(pd, c - 2);
    const float phi = BackDirectionDeg(p1, tip);
    const int16_t width = pd.Col(kLineWidth);
    float a = 0, r = 0;
    if (width == 1 || width == 2) {
        a = float(gLineEnds.ArrowAngle * 2), r = gPrint.ArrowHeadLength;
    } else if (width == 3) {
        pd.page.SetDrawWidth(CInt(2 * gPrint.PenFactor));
        a = float(gLineEnds.ArrowAngle * 2), r = float(gPrint.ArrowHeadLength * 1.2f);
    }
    const PagePt pa = AtDistance(tip, r, phi + a), pb = AtDistance(tip, r, phi - a);
    Stroke(pd, pa, pb);
    Stroke(pd, pb, pa);
    Stroke(pd, pa, tip);
    Stroke(pd, pb, tip);
    Stroke(pd, tip, pa);
    Stroke(pd, tip, pb);
}

}  // namespace pf
