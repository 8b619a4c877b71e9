// The puck-drop end on the printed page: a stop bar, the puck (or ring), a
// second bar, a shaft and a filled head, spaced along the line.
#include "core/call_trace.h"
#include "platform/colors.h"
#include "print/printed_ends.h"

#include <cmath>

namespace pf {
using namespace cols;

namespace {

// The spacing step of the figure for the size s it was called with.
struct DropSpacing {
    float w, k, s;
    int16_t operator()(double f) const { return CInt((((w - 1) / 2.0) * k + s / 2.0) * f); }
};

// The puck (or the ring) at p, then the line's pen again.
void PuckOrRing(PrintDraw& pd, PagePt p) {
    const float k = gPrint.ItemScaleX, pf = gPrint.PenFactor;
    PageCanvas& page = pd.page;
    if (gLineEnds.PuckRing == 1) {
        page.SetDrawWidth(CInt(pf));
        page.SetFillStyle(vbFSSolid);
        page.SetFillColor(0);
        page.SetForeColor(0);
        page.Circle(p.x, p.y, 1.5f * k, 0);
    } else {
        page.SetDrawWidth(CInt(pf * 1.5));
        page.SetFillStyle(vbFSSolid);
        page.SetFillColor(kWhite);
        page.SetForeColor(kBlue);
        page.Circle(p.x, p.y, 2.0f * k, kBlue);
    }
    page.SetForeColor(DrawColor());
    page.SetDrawWidth(CInt(pd.Col(kLineWidth) * pf));
}

PagePt Rounded(PagePt p) { return {float(CInt(p.x)), float(CInt(p.y))}; }

// From the puck on: the second bar, the shaft and the head; `bar` draws a bar
// around a point of the figure. Answers the head's tip.
template <typename Bar>
PagePt DropFigureRest(PrintDraw& pd, PagePt p1, PagePt end, const DropSpacing& e, int16_t& s, Bar bar) {
    PuckOrRing(pd, end);
    PrintExtendFreeLine(e(1.2), p1, end);
    const PagePt c = Rounded(end);
    bar(end);
    PrintExtendFreeLine(e(1.5), p1, end);
    const PagePt d = Rounded(end);
    PrintExtendFreeLine(CInt((pd.Col(kLineWidth) - 1 + gLineEnds.ArrowHeadLength) * gPrint.ItemScaleX * 0.5), p1, end);
    float a;
    ShortHeadRule(pd, Length(p1, end), s, a);
    PrintFilledHead(pd, end, BackDirectionDeg(p1, end), s, a, CInt(a));
    Stroke(pd, d, c);
    return end;
}
}  // namespace

void PrintDropPuckEnd(PrintDraw& pd, int16_t c, int16_t& s) {
    ProcTrace trace("PrintDropPuckEnd");
    const PagePt p1 = StoredPoint(pd, c - 4);
    PagePt end = StoredPoint(pd, c - 2);
    const DropSpacing e{float(pd.Col(kLineWidth)), gPrint.ItemScaleX, float(s)};
    PrintoneStopLine(pd, c, PrintXYfromLineEnd(pd, c, float(s / 3.0)), false);
    PrintExtendFreeLine(e(0.4), p1, end);
    DropFigureRest(pd, p1, end, e, s, [&](PagePt at) { PrintoneStopLine(pd, c, at, false); });
}

void PrintDropPuckEndFree(PrintDraw& pd, int16_t& s, PagePt& p1, PagePt& p2) {
    ProcTrace trace("PrintDropPuckEndFree");
    const DropSpacing e{float(pd.Col(kLineWidth)), gPrint.ItemScaleX, float(s)};
    PrintoneStopLineFree(pd, p1, p2);
    PrintExtendFreeLine(e(1), p1, p2);
    p2 = DropFigureRest(pd, p1, p2, e, s, [&](PagePt at) { PrintoneStopLineFree(pd, p1, at); });
}

}  // namespace pf
