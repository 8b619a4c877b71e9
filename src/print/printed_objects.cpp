// Objects on the printed page: circles, O, X, pucks, puck piles, triangles,
// cones and tires, drawn with lines and circles only (no flood fill on paper),
// and the letters inside the players.
#include "core/call_trace.h"
#include "platform/colors.h"
#include "platform/rich_text_format.h"
#include "print/printed_objects.h"
#include "render/object_renderers.h"

#include <array>

namespace pf {
using namespace cols;

namespace {

// Draws one object of the printed item as a figure of strokes and filled circles.
// PrintObjectRendererOf turns an object type into a renderer, which reads the current object
// through FrameOf, sets the page's pen and fill and draws. Renderers built from strokes first
// store their colour in gLineState.DrawColor, because the Line helper takes no colour of its own.
// PrintObjectText runs apart from this path and sets the letters over the players' figures. The
// page's pen and fill and the DrawColor value generally stay as the last figure left them, so a
// new renderer must set all that it needs.
struct ObjectFrame {
    PagePt c;     // centre on the page
    float u, v;   // page units per rink unit of the figure
    float p;      // pen factor
    int16_t size;
    int32_t color;
};

// Takes the scales from gPrint by value: a change to gPrint afterwards does not reach a frame
// already taken. The cone depends on this when it alters the item scales.
ObjectFrame FrameOf(const PrintDraw& pd) {
    const ObjectRecord& o = pd.Object();
    return {PageOf(o[kObjX], o[kObjY]), gPrint.ItemScaleX, gPrint.ItemScaleY, gPrint.PenFactor, o[kObjSize],
            ObjectColor(o)};
}

// The stored size is a pen width before scaling: size 2 with a pen factor of 3 gives a pen of 6.
int16_t ObjectPen(const ObjectFrame& f) { return CInt(f.size * f.p); }

// The opening of the figures drawn in the object's colour with its pen.
ObjectFrame OpenColouredObject(PrintDraw& pd) {
    pd.page.SetDrawMode(vbCopyPen);
    const ObjectFrame f = FrameOf(pd);
    // The colour travels as a float, which holds whole numbers up to 2^24 exactly, so a 24-bit
    // colour comes through unchanged.
    gLineState.DrawColor = float(f.color);
    pd.page.SetDrawWidth(ObjectPen(f));
    return f;
}

// A circle outlined in `outline`, filled with `fill`, with the pen width.
void Disc(PrintDraw& pd, PagePt c, float radius, int16_t width, int32_t outline, int32_t fill) {
    // Width, fill style and fill colour stay on the page after the call.
    pd.page.SetDrawWidth(width);
    pd.page.SetFillStyle(vbFSSolid);
    pd.page.SetFillColor(fill);
    pd.page.Circle(c.x, c.y, radius, outline);
}

void Line(PrintDraw& pd, float x1, float y1, float x2, float y2) {
    pd.page.Line(x1, y1, x2, y2, DrawColor());
}

// ---- Triangles ---------------------------------------------------------------

void TriangleOutline(PrintDraw& pd, const ObjectFrame& f, int32_t color) {
    // (px, py) is the anchor of both triangle functions, 5 units right of and 5 below the centre;
    // outline and filling must use the same one to stay aligned. With u = v = 1, size 1 and a
    // centre of (100, 100), the anchor is (105, 105), w is 1, the base runs from 89 to 108 and the
    // top lies at 90, flat from 97 to 99.
    const float px = f.c.x + 5 * f.u, py = f.c.y + 5 * f.v;
    const float w = CInt(f.size * f.u);
    const float left = px - 15 * f.u - w, right = px + 2 * f.u + w, top = py - 14 * f.v - w;
    pd.page.Line(left, py, right, py, color);
    pd.page.Line(left, py, px - 8 * f.u, top, color);
    pd.page.Line(px - 8 * f.u, top, px - 6 * f.u, top, color);
    pd.page.Line(px - 6 * f.u, top, right, py, color);
}

void TriangleFill(PrintDraw& pd, const ObjectFrame& f) {
    const float px = f.c.x + 5 * f.u, py = f.c.y + 5 * f.v;
    const float w = CInt(f.size * f.u);
    // The strokes fan out from a point under the middle of the flat top, one unit below it, to a
    // line one unit above the base, so that they stay inside the outline.
    const float fx = px - 7 * f.u, fy = py - 13 * f.v - w;
    for (int i = 0; i <= 14; ++i) Line(pd, fx, fy, px - i * f.u - w, py - f.v);
    // Starts at -size to make up for the w added to x: with size 2 and w = 2u the strokes end at
    // px, px + u, px + 2u and px + 3u.
    for (int i = -f.size; i <= 1; ++i) Line(pd, fx, fy, px + i * f.u + w, py - f.v);
    // Left and right ends of the horizontal strokes, in units left of px. Row k lies k units above
    // the base: the first runs from px - 13u to px, the last from px - 7u to px - 6u. They close
    // gaps left between the fan strokes.
    static const float kRows[13][2] = {{13, 0}, {13, 0}, {12, 1}, {12, 1}, {11, 2}, {11, 2}, {10, 3},
                                       {10, 4}, {9, 4},  {9, 5},  {8, 5},  {8, 6},  {7, 6}};
    for (int k = 1; k <= 13; ++k) Line(pd, px - kRows[k - 1][0] * f.u, py - k * f.v, px - kRows[k - 1][1] * f.u, py - k * f.v);
}

}  // namespace

void PrintOneCircleObj(PrintDraw& pd) {
    ProcTrace trace("PrintOneCircleObj");
    pd.page.SetDrawMode(vbCopyPen);
    const ObjectFrame f = FrameOf(pd);
    gLineState.DrawColor = float(f.color);
    Disc(pd, f.c, 7 * f.u, ObjectPen(f), kBlack, f.color);
}

void PrintOneOObj(PrintDraw& pd) {
    ProcTrace trace("PrintOneOObj");
    pd.page.SetDrawMode(vbCopyPen);
    const ObjectFrame f = FrameOf(pd);
    gLineState.DrawColor = float(f.color);
    // The white filling covers what was printed beneath the O.
    Disc(pd, f.c, 7 * f.u, ObjectPen(f), f.color, kWhite);
}

void PrintOneTireObj(PrintDraw& pd) {
    ProcTrace trace("PrintOneTireObj");
    pd.page.SetDrawMode(vbCopyPen);
    const ObjectFrame f = FrameOf(pd);
    // Pen and colours are fixed here; the object's stored size and colour play no part.
    Disc(pd, f.c, 4 * f.u, CInt(3 * f.p), kBlack, kWhite);
}

void PrintOnePuckObj(PrintDraw& pd) {
    ProcTrace trace("PrintOnePuckObj");
    pd.page.SetDrawMode(vbCopyPen);
    const ObjectFrame f = FrameOf(pd);
    if (gLineEnds.PuckRing == 1) Disc(pd, f.c, 1.5f * f.u, 1, kBlack, kBlack);
    else Disc(pd, f.c, 3 * f.u, CInt(1.5 * f.p), kBlue, kWhite);
}

void PrintOneSmallPuck(PrintDraw& pd, PagePt p) {
    NoteProc("PrintOneSmallPuck");
    PageCanvas& page = pd.page;
    // Disc changes the draw width, and the caller is in the middle of a line, so its settings are
    // kept here and put back at the end.
    const int16_t width = page.DrawWidth(), mode = page.DrawMode();
    const int32_t fore = page.ForeColor();
    const float u = gPrint.ItemScaleX;
    if (gLineEnds.PuckRing == 1) {
        // The grey disc must come first: the smaller black one then leaves a grey rim half a unit
        // wide. In the other order the grey would cover the black.
        Disc(pd, p, 2 * u, 1, kBlack, kPuckGrey);
        Disc(pd, p, 1.5f * u, 1, kBlack, kBlack);
    } else {
        Disc(pd, p, 2 * u, CInt(1.5 * gPrint.PenFactor), kBlue, kWhite);
    }
    page.SetDrawWidth(width);
    page.SetDrawMode(mode);
    page.SetForeColor(fore);
}

void PrintOnePuckPileObj(PrintDraw& pd) {
    ProcTrace trace("PrintOnePuckPileObj");
    pd.page.SetDrawMode(vbCopyPen);
    const ObjectFrame f = FrameOf(pd);
    const bool pucks = gLineEnds.PuckRing == 1;
    const float third = pucks ? 3.0f : 2.0f;  // the third ring sits closer
    const std::array<PagePt, 5> centres{{{f.c.x, f.c.y},
                                         {f.c.x - 3 * f.u, f.c.y - 3 * f.v},
                                         {f.c.x - third * f.u, f.c.y + third * f.v},
                                         {f.c.x + 3 * f.u, f.c.y - 3 * f.v},
                                         {f.c.x + 3 * f.u, f.c.y + 3 * f.v}}};
    // The order matters for the rings: with a radius of 2.5 units and neighbours about 4.2 apart
    // they overlap, and each white filling covers part of the rings drawn before it.
    for (const PagePt& c : centres) {
        if (pucks) Disc(pd, c, f.u, 1, kBlack, kBlack);
        else Disc(pd, c, 2.5f * f.u, CInt(f.p), kBlue, kWhite);
    }
}

void PrintOneXObj(PrintDraw& pd) {
    ProcTrace trace("PrintOneXObj");
    const ObjectFrame f = OpenColouredObject(pd);
    // The height uses u as well, so the X keeps its proportions when the two item scales differ.
    const float ax = f.c.x + 5 * f.u, ay = f.c.y + 5 * f.u;
    Line(pd, ax, ay, ax - 8 * f.u, ay - 10 * f.u);
    Line(pd, ax - 8 * f.u, ay, ax, ay - 10 * f.u);
}

void PrintOneTriangObj(PrintDraw& pd) {
    ProcTrace trace("PrintOneTriangObj");
    const ObjectFrame f = OpenColouredObject(pd);
    TriangleOutline(pd, f, kBlack);
    // The fan strokes spread with the scale. Above 7 page units per pen unit the pen is doubled to
    // close the gaps: u = 24 and p = 3 give 8, so a pen of 6 becomes 12.
    if (f.u / f.p > 7) pd.page.SetDrawWidth(int16_t(pd.page.DrawWidth() * 2));
    TriangleFill(pd, f);
    pd.page.SetDrawWidth(ObjectPen(f));
    // The filling strokes run over the first outline, so the edge is drawn again with the normal
    // pen.
    TriangleOutline(pd, f, kBlack);
}

void PrintOneTriangEmpObj(PrintDraw& pd) {
    ProcTrace trace("PrintOneTriangEmpObj");
    pd.page.SetDrawMode(vbCopyPen);
    const ObjectFrame f = FrameOf(pd);
    pd.page.SetDrawWidth(2);
    // TriangleFill draws in DrawColor, so white must be set before it and the object's colour
    // after it.
    gLineState.DrawColor = float(kWhite);
    TriangleFill(pd, f);
    gLineState.DrawColor = float(f.color);
    pd.page.SetDrawWidth(ObjectPen(f));
    pd.page.SetFillStyle(vbFSTransparent);
    pd.page.SetFillColor(kWhite);
    TriangleOutline(pd, f, f.color);
}

void PrintOnePyloObj(PrintDraw& pd) {
    ProcTrace trace("PrintOnePyloObj");
    pd.page.SetDrawMode(vbCopyPen);
    const ObjectFrame f = FrameOf(pd);
    gLineState.DrawColor = float(kConeColor);
    pd.page.SetDrawWidth(ObjectPen(f));
    pd.page.SetFillStyle(vbFSTransparent);
    pd.page.SetFillColor(kWhite);
    const float qx = f.c.x + 6 * f.u, qy = f.c.y + 3 * f.v;
    // The cone keeps its size on paper: its item scales shrink for the figure.
    const PrintScaleState kept = gPrint;
    if (gPrint.Scale > 1) {
        // With a Scale of 2 the divisor is 1.4, so 14 page units per rink unit become 10. The
        // anchor (qx, qy) was computed before and keeps its place.
        gPrint.ItemScaleX = float(f.u / (gPrint.Scale * 0.7f));
        gPrint.ItemScaleY = float(f.v / (gPrint.Scale * 0.7f));
    }
    const float u = gPrint.ItemScaleX, v = gPrint.ItemScaleY;
    if (u / f.p > 7) pd.page.SetDrawWidth(int16_t(pd.page.DrawWidth() * 2));
    // Left and right ends in units left of qx, from a base 10 units wide to a tip 1 unit wide.
    static const float kRows[12][2] = {{9.5f, -0.5f}, {9, 0},     {8.5f, 0.5f}, {8, 1},       {7.7f, 1.2f}, {7.2f, 1.7f},
                                       {7, 2},        {6.5f, 2.5f}, {6, 3},     {5.7f, 3.3f}, {5.3f, 3.7f}, {5, 4}};
    // Strokes half a unit apart, from qy + v up to qy - 10v. Two strokes in turn share a row; the
    // last, j = 22, has row 11 to itself.
    for (int j = 0; j <= 22; ++j) {
        const float* row = kRows[j / 2];
        const float y = qy + v - j * 0.5f * v;
        Line(pd, qx - row[0] * u, y, qx - row[1] * u, y);
    }
    // FrameOf reads these globals for the next object, so they must be put back before returning.
    gPrint.ItemScaleX = kept.ItemScaleX;
    gPrint.ItemScaleY = kept.ItemScaleY;
}

// ---- Letters -------------------------------------------------------------------

namespace {
struct LetterRung {
    const char* font;
    float points;
};
constexpr LetterRung kTwoLetters[] = {{"MS sans serif", 10}, {"MS sans serif", 8}, {"small fonts", 7},
                                      {"small fonts", 6},    {"small fonts", 5}};
constexpr LetterRung kOneLetter[] = {{"MS sans serif", 14}, {"MS sans serif", 12}, {"MS sans serif", 10},
                                     {"MS sans serif", 8},  {"small fonts", 7}};
}  // namespace

void PrintObjectText(PrintDraw& pd) {
    NoteProc("PrintObjectText");
    PageCanvas& page = pd.page;
    const ObjectRecord& o = pd.Object();
    page.SetDrawMode(vbCopyPen);
    page.SetForeColor(MarkerLetterColor(o));
    page.SetDrawWidth(CInt(gPrint.PenFactor));
    page.SetFillStyle(vbFSSolid);
    page.SetFillColor(kBlack);
    page.SetFontBold(false);
    page.SetFontItalic(false);
    page.SetFontUnderline(false);
    const int16_t type = o[kObjType];
    const bool circle = type == kObjCircleWhite || type == kObjCircle;
    const bool triangle = type == kObjTriangleWhite || type == kObjTriangle;
    if (!circle && !triangle) return;
    MarkStep(circle ? "circle" : "triangle");
    // Without a first letter nothing prints, even if a second one is stored.
    if (o[kObjChar1] == 0) return;
    // The cast keeps the low byte, so a code stored as -23 is read as 233, the é of Windows-1252.
    QString text = Windows1252Char(uint8_t(o[kObjChar1]));
    if (o[kObjChar2] != 0) text += Windows1252Char(uint8_t(o[kObjChar2]));

    const bool one = text.size() == 1;
    const float widthLimit = CInt(12 * gPrint.ItemScaleX), heightLimit = CInt(14 * gPrint.ItemScaleY);
    // Both ladders need the same number of rungs: arrays of different length would not form one
    // array type here, and std::size would not compile.
    const auto& ladder = one ? kOneLetter : kTwoLetters;
    // Tries the largest font first and stops at the first that fits, one letter by its height and
    // two by their width. If none fits, the last rung stays set and the text prints in it.
    for (size_t i = 0; i < std::size(ladder); ++i) {
        page.SetFontName(QString::fromLatin1(ladder[i].font));
        page.SetFontSize(gPrint.Scale * ladder[i].points);
        const bool fits = one ? page.TextHeight(text) <= heightLimit : page.TextWidth(text) <= widthLimit;
        if (fits) break;
    }
    const float tw = page.TextWidth(text), th = page.TextHeight(text);
    // The triangle lies mostly to the left of the object's centre, with its tip 2 units left of
    // it, so its letters move 2 units left too.
    const PagePt centre = PageOf(triangle ? float(o[kObjX] - 2) : float(o[kObjX]), o[kObjY]);
    page.SetCurrentXY(centre.x - tw / 2, centre.y - th / 2);
    page.SetFontTransparent(true);
    page.SetBkMode(kBkTransparent);
    page.Print(text);
}

// ---- The object table ------------------------------------------------------------

namespace {
// A type without a row here gets no renderer, so a new kind of object needs one.
const struct {
    int16_t type;
    PrintObjectRenderer renderer;
} kPrintObjects[] = {
    {kObjCircle, PrintOneCircleObj},     {kObjCross, PrintOneXObj},          {kObjPuck, PrintOnePuckObj},
    {kObjTriangle, PrintOneTriangObj},   {kObjCircleWhite, PrintOneOObj},    {kObjCone, PrintOnePyloObj},
    {kObjTriangleWhite, PrintOneTriangEmpObj}, {kObjPuckPile, PrintOnePuckPileObj}, {kObjTire, PrintOneTireObj},
};
}  // namespace

PrintObjectRenderer PrintObjectRendererOf(int16_t objType) {
    for (const auto& row : kPrintObjects)
        if (row.type == objType) return row.renderer;
    return nullptr;
}

}  // namespace pf
