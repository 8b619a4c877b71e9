// Straight lines on the printed page: skating, pass, shot and side step, each
// with its end symbol drawn first and its last segment pulled back for it.
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "platform/colors.h"
#include "print/printed_ends.h"
#include "print/printed_lines.h"

#include <algorithm>

namespace pf {
using namespace cols;

namespace {

// The shot line's outer and inner pens by width (times the pen factor).
struct ShotPens {
    // The white inner stroke is laid over the coloured outer one, so half their difference stays
    // visible on each side: {5, 3} leaves 1 and {8, 2} leaves 3, before the pen factor.
    int16_t outer, inner;
};
// Widths outside 1 to 3 take the nearest row, so the index stays inside the table: width 5 is
// clamped to 3 and reads {8, 2}.
ShotPens ShotPensOf(int16_t width) {
    static const ShotPens kPens[] = {{5, 3}, {6, 2}, {8, 2}};
    return kPens[std::clamp<int>(width, 1, 3) - 1];
}

void SetPen(PrintDraw& pd, int32_t color, int16_t width) {
    pd.page.SetForeColor(color);
    pd.page.SetDrawWidth(CInt(width * gPrint.PenFactor));
}
}  // namespace

float LoopStep(float step) { return step > 0 ? step : 1.0f; }

int16_t PrintStraightEnd(PrintDraw& pd, int16_t c, float arrowFactor, bool shotHead) {
    const float k = gPrint.ItemScaleX;
    // Stays 0 for a line with no end symbol, so its last segment runs right up to the stored end
    // point.
    int16_t s = 0;
    switch (pd.Col(kLineEnd)) {
        case 1:
            if (shotHead) {
                s = CInt(gPrint.ArrowHeadLength);
                // The shot head takes the line width, not s, so s here only sets how far the
                // segment is pulled back.
                PrintShootArrowEnd(pd, c, false, pd.Col(kLineWidth));
            } else {
                s = CInt(gPrint.ArrowHeadLength * arrowFactor);
                // s is passed by reference, so any change the arrow makes to it also changes the
                // pull-back.
                PrintArrowEnd(pd, c, false, s, 0);
            }
            break;
        case 2:
            s = CInt(gPrint.ArrowHeadLength);
            PrintArrowEnd(pd, c, true, s, 0);
            break;
        case 3:
            s = CInt(gPrint.DefPresCurve);
            PrintDefPresEnd(pd, c);
            break;
        case 4:
        case 5:
            s = CInt(gLineEnds.PivotEndSize * k);
            PrintPivotEnd(pd, c, pd.Col(kLineEnd) == 5);
            break;
        case 6:
            s = CInt(gLineEnds.DropPuckSize * k);
            // The figure takes its spacing from the full size and may change s through the
            // reference; half of what comes back is the pull-back.
            PrintDropPuckEnd(pd, c, s);
            s = CInt(s / 2.0);
            break;
        default:
            break;
    }
    return s;
}

void PrintOneNormalLine(PrintDraw& pd) {
    ProcTrace trace("PrintOneNormalLine");
    SetLinePen(pd);
    const int16_t c = LastColumn(pd);
    const int16_t s = PrintStraightEnd(pd, c, 1.0f, false);
    // c is the column of the end mark and points take two columns each from 7, so n names the
    // segment from n - 4 to n - 2. With three points c is 13, and the loop draws 9 to 11, then 7
    // to 9.
    for (int n = c; n >= 11; n -= 2) {
        const PagePt a = StoredPoint(pd, n - 4);
        const PagePt b = n == c ? PrintXYfromLineEnd(pd, c, s) : StoredPoint(pd, n - 2);
        Stroke(pd, a, b);
    }
}

void PrintOneDashLine(PrintDraw& pd) {
    ProcTrace trace("PrintOneDashLine");
    SetLinePen(pd);
    const int16_t c = LastColumn(pd);
    const int16_t s = PrintStraightEnd(pd, c, 0.85f, false);
    const float k = gPrint.ItemScaleX;
    float on = CInt(gLineEnds.DashOnLength * k);
    float gap = CInt(k * 0.6f * gLineEnds.DashOffLength * 7);
    // A pattern that would not advance is drawn a page unit at a time.
    if (on + gap <= 0) on = 1, gap = 0;
    // Lets a segment's last dash run past its start by up to two pixels instead of being dropped.
    const float overshoot = 2.0f * MainWindow().TwipsPerPixel().width();
    for (int i = kLinePoints; i <= kLineLastX; i += 2) {
        if (pd.Col(i + 2) == kPointEnd) break;
        const int n = i + 4;
        float len = Length(StoredPoint(pd, i), StoredPoint(pd, i + 2));
        if (len == 0) len = 1;
        const bool last = pd.Col(n) == kPointEnd;
        PagePt cur = last ? PrintXYfromLineEnd(pd, n, s) : StoredPoint(pd, i + 2);
        // Distances count back from the segment's end, and the pattern restarts on each segment.
        // With len 20, on 6, gap 4 and no end symbol, dashes cover 0 to 6 and 10 to 16; the next
        // would end at 26 and is left out unless the overshoot reaches it.
        float d = last ? float(s) : 0.0f;
        d += on;
        while (d <= len + overshoot) {
            Stroke(pd, cur, PrintXYfromLineEnd(pd, n, d));
            d += gap;
            cur = PrintXYfromLineEnd(pd, n, d);
            d += on;
        }
    }
}

void PrintOneShootLine(PrintDraw& pd) {
    ProcTrace trace("PrintOneShootLine");
    SetLinePen(pd);
    const int16_t c = LastColumn(pd);
    // The end symbol must come before the loop, while the line's own pen is still set; SetPen
    // replaces it from the first segment on.
    const int16_t s = PrintStraightEnd(pd, c, 1.0f, true);
    const float k = gPrint.ItemScaleX;
    const int16_t width = pd.Col(kLineWidth);
    const ShotPens pens = ShotPensOf(width);
    const int32_t color = DrawColor();
    // Going from the last segment to the first, each earlier white stroke ends on the joint and so
    // is drawn over the coloured start of the segment after it.
    for (int n = c; n >= 11; n -= 2) {
        const PagePt a = StoredPoint(pd, n - 4);
        if (n == c) {
            const float d1 = s + (width > 2 ? 2 * k : 0.0f);
            SetPen(pd, color, pens.outer);
            Stroke(pd, a, PrintXYfromLineEnd(pd, c, d1));
            // The white reaches further toward the head than the colour, which leaves the double
            // line open there. With k 1, s 12 and width 3, the colour stops 14 before the end and
            // the white 9.
            const PagePt e2 = PrintXYfromLineEnd(pd, c, s - 3 * k);
            const PagePt s2 = PrintXYfromLineStart(pd, c, -(width * k));
            SetPen(pd, kWhite, pens.inner);
            pd.page.Line(e2.x, e2.y, s2.x, s2.y, kWhite);
        } else {
            const PagePt b = StoredPoint(pd, n - 2);
            SetPen(pd, color, pens.outer);
            Stroke(pd, a, b);
            const PagePt centre = PrintShootLineCenterStart(pd, n, CInt(k));
            SetPen(pd, kWhite, pens.inner);
            pd.page.Line(centre.x, centre.y, b.x, b.y, kWhite);
        }
    }
}

void PrintOneSideStepLine(PrintDraw& pd) {
    ProcTrace trace("PrintOneSideStepLine");
    SetLinePen(pd);
    const int16_t c = LastColumn(pd);
    int16_t s = PrintStraightEnd(pd, c, 1.0f, false);
    const float k = gPrint.ItemScaleX;
    // These ends replace the returned size with one that leaves room for a 6 k shaft. With k 1 and
    // a head length of 10, an arrow gives 16 and an arrow with stop 21.
    switch (pd.Col(kLineEnd)) {
        case 1: s = CInt(6 * k + gPrint.ArrowHeadLength); break;
        case 2: s = CInt(6 * k + 1.5f * gPrint.ArrowHeadLength); break;
        case 3: s = CInt(6 * k + gPrint.DefPresCurve); break;
        default: break;
    }
    const float step = LoopStep(6 * k);
    for (int n = c; n >= 11; n -= 2) {
        const float len = Length(StoredPoint(pd, n - 4), StoredPoint(pd, n - 2));
        // Stopping at 1 keeps an inner segment from ticking its end point, which the next segment
        // ticks as its own start. A length of 18 with step 6 gives ticks at 18, 12 and 6, not at
        // 0.
        const float limit = n == c ? float(s) : 1.0f;
        for (float d = len; d >= limit; d -= step) {
            PagePt e1, e2;
            PrintRightAngleAtPoint(pd, n, PrintXYfromLineEnd(pd, n, d), e1, e2, 1);
            Stroke(pd, e1, e2);
        }
    }
    // The shaft fills the room between the last possible tick and the symbol: with s 16 and k 1 it
    // runs from 16 to 10 before the end.
    if (s != 0) Stroke(pd, PrintXYfromLineEnd(pd, c, s), PrintXYfromLineEnd(pd, c, s - 6 * k));
}

// ---- The line table ---------------------------------------------------------------

namespace {
// Free-hand types are the straight type plus 50, and types 5 and 7 have no such partner. Renderers
// that need a flag are wrapped in lambdas without captures, which convert to the plain function
// pointer.
const struct {
    int16_t type;
    PrintLineRenderer renderer;
} kPrintLines[] = {
    {1, PrintOneNormalLine},
    {2, PrintOneDashLine},
    {3, [](PrintDraw& pd) { PrintOneReculLine(pd, false); }},
    {4, [](PrintDraw& pd) { PrintOnewPuckLine(pd, false); }},
    {5, PrintOneShootLine},
    {6, PrintOneSideStepLine},
    {7, PrintOneCurveLine},
    {9, [](PrintDraw& pd) { PrintOneReculLine(pd, true); }},
    {10, [](PrintDraw& pd) { PrintOnewPuckLine(pd, true); }},
    {51, PrintOneNormalFree},
    {52, PrintOneDashFree},
    {53, [](PrintDraw& pd) { PrintOneReculFree(pd, false); }},
    {54, [](PrintDraw& pd) { PrintOnewPuckFree(pd, false); }},
    {56, PrintOneSideStepFree},
    {59, [](PrintDraw& pd) { PrintOneReculFree(pd, true); }},
    {60, [](PrintDraw& pd) { PrintOnewPuckFree(pd, true); }},
};
}  // namespace

PrintLineRenderer PrintLineRendererOf(int16_t lineType) {
    for (const auto& row : kPrintLines)
        if (row.type == lineType) return row.renderer;
    return nullptr;
}

bool PrintableLine(const PrintDraw& pd) {
    const int16_t type = pd.Col(kLineType);
    // The point text is not checked here; FreeLinePagePoints rejects a malformed or too short list
    // when the line is drawn.
    if (type >= kFirstFreeHandType) return true;
    // Two points at least before the end mark; a curve keeps three.
    const int16_t c = LastColumn(pd);
    // Two points fill the columns from 7 to 10, so the end mark is at 11 or later; a curve also
    // reads the point at 11, which moves the mark to 13.
    return c >= (type == 7 ? 13 : 11);
}

}  // namespace pf
