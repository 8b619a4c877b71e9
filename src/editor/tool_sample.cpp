// The tool sample: fixed pixel art of the current line kind with its end, or
// of the current object kind with its colour, size and letters, drawn in the
// small box beside the palette whatever the rink's scale or drawing settings.
#include "editor/tool_sample.h"

#include "core/views.h"
#include "editor/palette_view.h"
#include "editor/editor_state.h"

#include "core/call_trace.h"
#include "model/number_text.h"
#include "platform/colors.h"
#include "render/line_state.h"
#include "render/object_renderers.h"
#include "render/rink_fonts.h"

#include <QPainter>
#include <array>
#include <vector>

namespace pf {

namespace {

// Draws a preview of the armed tool and gives it to the palette. DisplayCurrentMode takes the
// box's place from the palette, and DrawToolSample clears the canvas and goes by edit state to
// LineSample or ObjectSample. For a line, LineBody draws the stroke and answers the point where
// DisplayLineEndType attaches the end symbol. The current kind, colour, width, end type and
// letters are read from the editor's shared state at each drawing, so they must be set before the
// call. Sizes are set before centring, since Centre reads the new width.
constexpr int32_t kTireDark = 0x000002;

// The last sample at one pixel a point, replaced at every DisplayCurrentMode and a null image
// before the first.
QImage gOLEPicture;

int32_t CurrentColour() { return RGB(gCurColorR, gCurColorG, gCurColorB); }

struct Pt {
    int x, y;
};

// The sample's drawing calls, in the picture box's terms.
struct Pen {
    // Width, colour and fill are kept by the canvas and not by the Pen, so a second Pen on the
    // same box goes on with them. DisplayLineEndType relies on this for the line's colour.
    BoxCanvas& b;
    void Width(int w) { b.SetDrawWidth(int16_t(w)); }
    void Colour(int32_t c) { b.SetForeColor(c); }
    void Line(int x1, int y1, int x2, int y2) { b.Line(float(x1), float(y1), float(x2), float(y2)); }
    void Dot(int x, int y) { b.PSet(float(x), float(y)); }
    // Joins each point to the one before it. A single point draws nothing.
    void Chain(std::initializer_list<Pt> points) {
        const Pt* prev = nullptr;
        for (const Pt& p : points) {
            if (prev) Line(prev->x, prev->y, p.x, p.y);
            prev = &p;
        }
    }
    // A circle outlined in `outline` with the pen width in force; filled with
    // `fill` unless it is negative.
    void Circle(int x, int y, int r, int32_t outline, int32_t fill) {
        b.SetFillStyle(fill < 0 ? vbFSTransparent : vbFSSolid);
        if (fill >= 0) b.SetFillColor(fill);
        b.Circle(float(x), float(y), float(r), outline);
    }
    // The black puck of the drop-puck end and of the backward skating with the puck.
    void Puck(int x, int y) {
        // Leaves the pen at width 1, so a caller that goes on drawing must set its own width
        // again.
        Width(1);
        Circle(x, y, 2, kBlack, kBlack);
    }
};

// --- Box size and place ---

void SetSize(ToolSampleBox& box, int width, int height) {
    // With an unchanged size the canvas is left alone, including what is drawn on it.
    if (box.width == width && box.height == height) return;
    box.width = width, box.height = height;
    box.canvas.Resize(width, height);
}

// Moves the box sideways only; the top stays as it was. A frame at 100 of width 70 puts a box of
// width 40 at 100 + 30 / 2 = 115.
void Centre(ToolSampleBox& box, const ToolSampleFrame& frame) {
    box.left = Nearest(float(frame.left) + float(frame.width - box.width) / 2.0f);
}

// --- Line ends (every kind but the curve, which ends going down) ---

void Arrow(Pen& p, int x, int w) {
    p.Width(w);
    p.Dot(x + 8, 8);
    p.Line(x + 7, 7, x + 7, 10);
    p.Line(x + 6, 6, x + 6, 10);
    p.Line(x + 5, 5, x + 5, 11);
    p.Line(x + 4, 4, x + 4, 12);
    if (gCurKind == 5) {
        p.Line(x + 3, 6, x - 3, 6);
        p.Line(x + 3, 10, x - 3, 10);
    } else {
        p.Line(x + 3, 8, x - 2, 8);
    }
}

// Draws with the pen width the body left behind, so a body that can take this end must finish with
// width w. The symbol reaches ten rows above y: for kind 1, y is 10 and its top is on row 0. The
// last chain carries the line on to x + 18.
void Pivot(Pen& p, int x, int y) {
    p.Chain({{x, y}, {x + 1, y}, {x + 2, y + 1}, {x + 3, y + 2}, {x + 4, y + 2}, {x + 5, y + 2},
             {x + 6, y + 1}, {x + 7, y}, {x + 8, y - 2}, {x + 7, y - 6}});
    p.Chain({{x + 6, y - 6}, {x + 5, y - 6}, {x + 4, y - 7}, {x + 1, y - 7}});
    p.Chain({{x, y - 10}, {x, y - 5}, {x - 1, y - 10}, {x - 1, y - 4}, {x - 2, y - 9}, {x - 2, y - 5},
             {x - 3, y - 8}, {x - 3, y - 5}});
    p.Chain({{x - 4, y - 7}, {x - 4, y - 6}});
    p.Chain({{x + 8, y}, {x + 18, y}});
}

// The distance between the two bars grows with the pen, so thick bars leave room for the puck.
// With x = 35 and w = 2 the bars are at 36 and 46, the puck is centred on 41 and the arrow tip is
// at 39 + 16 = 55.
void DropPuck(Pen& p, int x, int w, int y) {
    p.Width(w);
    const int c = x + 2 * w;
    p.Line(x + 1, 3, x + 1, 14);
    p.Line(c + 7, 3, c + 7, 14);
    p.Line(c + 7, y, c + 13, y);
    p.Dot(c + 16, 8);
    p.Line(c + 15, 7, c + 15, 10);
    p.Line(c + 14, 6, c + 14, 11);
    p.Line(c + 13, 5, c + 13, 12);
    p.Line(c + 12, 4, c + 12, 13);
    p.Colour(kBlack);
    p.Puck(x + w + 4, 8);
}

void StraightEnd(Pen& p, int x, int w, int y) {
    switch (NextDrawing().gCurEndType) {
    case 1: Arrow(p, x, w); break;
    case 2:
        p.Width(w);
        // The two bars stand beyond the arrow tip, w + 2 columns apart. With x = 35 and w = 2 they
        // are at 49 and 45, and the tip is at 43.
        p.Line(x + w + 12, 3, x + w + 12, 13);
        p.Line(x + 10, 3, x + 10, 13);
        Arrow(p, x, w);
        break;
    case 3:
        p.Width(w);
        for (Pt d : {Pt{4, 3}, {3, 3}, {2, 4}, {1, 5}, {0, 6}, {0, 7}, {1, 7}, {0, 8}, {1, 9}, {2, 10},
                     {3, 11}, {4, 11}})
            p.Dot(x + w + d.x, d.y);
        break;
    case 4: Pivot(p, x, y); break;
    case 5:
        // The arrowhead is set on the pivot's outgoing line, with its tip where that line ends at
        // x + 18.
        Pivot(p, x, y);
        p.Dot(x + 18, y);
        p.Line(x + 17, y - 1, x + 17, y + 2);
        p.Line(x + 16, y - 2, x + 16, y + 2);
        p.Line(x + 15, y - 3, x + 15, y + 3);
        p.Line(x + 14, y - 4, x + 14, y + 4);
        p.Line(x + 13, y, x + 8, y);
        break;
    case 6: DropPuck(p, x, w, y); break;
    default: break;
    }
}

// --- Line ends of the curve ---

void CurveArrow(Pen& p, int x, int y) {
    p.Dot(x - 1, y);
    p.Line(x - 2, y - 1, x, y - 1);
    p.Line(x - 3, y - 2, x + 1, y - 2);
    p.Line(x - 4, y - 3, x + 2, y - 3);
    p.Line(x - 5, y - 4, x + 3, y - 4);
}

// Uses pen 1 whatever the line width. Each row of kHatch is one stroke, x1, y1, x2, y2, counted
// from (x, y).
void CurvePivot(Pen& p, int x, int y) {
    p.Width(1);
    p.Chain({{x + 5, y - 7}, {x + 5, y - 6}, {x + 6, y - 5}, {x + 7, y - 4}, {x + 7, y - 3}});
    p.Chain({{x + 7, y - 2}, {x + 6, y - 2}});
    p.Chain({{x + 6, y - 1}, {x + 5, y - 1}});
    p.Chain({{x + 5, y}, {x + 3, y + 1}, {x - 1, y}});
    p.Chain({{x - 1, y - 1}, {x - 1, y - 2}, {x - 2, y - 3}, {x - 2, y - 6}});
    static constexpr int kHatch[8][4] = {{10, -6, 2, -5}, {9, -6, 3, -5}, {8, -6, 3, -6}, {8, -7, 4, -6},
                                         {6, -7, 3, -6},  {6, -8, 3, -7}, {5, -8, 2, -5}, {5, -9, 2, -5}};
    for (const auto& h : kHatch) p.Line(x + h[0], y + h[1], x + h[2], y + h[3]);
}

void CurveEnd(Pen& p, int x, int w, int y) {
    switch (NextDrawing().gCurEndType) {
    case 1:
        p.Width(w);
        CurveArrow(p, x, y);
        break;
    case 2:
        p.Width(w);
        // The bars take the rows under the curve, so the arrow is drawn two rows higher. With y =
        // 13 and w = 1 the bars are on rows 15 and 13, and the tip is on row 11.
        p.Line(x + w + 2, y + 2, x + w - 7, y + 2);
        p.Line(x + w + 2, y + 1 - w, x + w - 7, y + 1 - w);
        CurveArrow(p, x, y - 2);
        break;
    case 3:
        p.Width(w);
        for (Pt d : {Pt{-5, 0}, {-5, -1}, {-4, -2}, {-3, -3}, {-2, -4}, {-1, -4}, {-1, -3}, {0, -4}, {1, -3},
                     {2, -2}, {3, -1}, {3, 0}})
            p.Dot(x + d.x, y + d.y);
        break;
    case 4: CurvePivot(p, x, y); break;
    case 5:
        // Raised five rows to make room for the stem and the arrowhead below it, which are drawn
        // with the pivot's pen 1.
        CurvePivot(p, x, y - 5);
        p.Line(x - 2, y + 1, x + 1, y + 1);
        p.Line(x - 3, y, x + 1, y);
        p.Line(x - 4, y - 1, x + 2, y - 1);
        p.Line(x - 5, y - 2, x + 3, y - 2);
        p.Line(x - 1, y - 3, x - 1, y - 5);
        break;
    case 6: DropPuck(p, x, w, y); break;
    default: break;
    }
}

// --- Line bodies ---

// One layer of an arch of a wave: its first dot index and its row offsets.
struct Layer {
    // Dot i lies in column start + first + i. The rows are offsets from the middle row, negative
    // ones above it.
    int first;
    std::vector<int> rows;
};
struct Arch {
    // The outer layer runs one row further from the middle than the inner one, so the two together
    // make a stroke two dots thick.
    Layer inner, outer;
};
struct WaveShape {
    int s;  // the lower arch starts s columns after the upper one
    Arch upper, lower;
};

// A period is twice s: here the lower arch starts 7 columns after the upper one and the next upper
// arch 7 after that, which gives the starts 3 and 17. The lists passed to Wave must keep this
// step, or the arches no longer interlock.
const WaveShape kBackwardWave{7,
                              {{0, {0, -1, -2, -3, -3, -3, -3, -3, -2, -1, 0}},
                               {0, {-1, -2, -3, -4, -4, -4, -4, -4, -3, -2, -1}}},
                              {{0, {0, 1, 2, 3, 3, 3, 3, 3, 2, 1, 0}}, {0, {1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1}}}};
const WaveShape kPuckWave{6,
                          {{0, {0, -1, -2, -2, -2, -1, 0}}, {0, {-1, -2, -3, -3, -3, -2, -1}}},
                          {{0, {0, 1, 2, 2, 2, 1, 0}}, {0, {1, 2, 3, 3, 3, 2, 1}}}};
// The lower arch lies one row deeper than in kBackwardWave, with its inner layer down to 4 instead
// of 3. This leaves space for the puck of radius 2 on the middle row.
const WaveShape kBackwardPuckWave{7,
                                  {{1, {-1, -2, -3, -3, -3, -3, -3, -2}}, {2, {-3, -4, -4, -4, -4, -4, -3}}},
                                  {{1, {2, 3, 4, 4, 4, 4, 4, 3}}, {1, {3, 4, 5, 5, 5, 5, 5, 4, 3}}}};

// For the inner upper arch of kPuckWave with start 3 and r 7, the dots go from (3, 7) up to row 5
// in columns 5 to 7 and back to (9, 7).
void DrawLayer(Pen& p, const Layer& layer, int start, int r) {
    for (size_t i = 0; i < layer.rows.size(); ++i) p.Dot(start + layer.first + int(i), r + layer.rows[i]);
}

// The inner layer is drawn for widths 1 and 2 with pen 1, the outer one for
// widths 2 and 3 with pen w - 1; the backward skating with the puck carries a
// puck in each period, between the lower arch's two layers.
void DrawArch(Pen& p, const Arch& arch, int start, int r, int w, bool puck) {
    // A width outside 1 to 3 draws neither layer.
    if (w == 1 || w == 2) {
        p.Width(1);
        DrawLayer(p, arch.inner, start, r);
    }
    if (puck) {
        p.Puck(start + 5, r);
        p.Width(w);
    }
    if (w == 2 || w == 3) {
        p.Width(w - 1);
        DrawLayer(p, arch.outer, start, r);
    }
}

void Wave(Pen& p, const WaveShape& shape, std::initializer_list<int> periods, int r, int w, bool pucks) {
    for (int x0 : periods) {
        DrawArch(p, shape.upper, x0, r, w, false);
        DrawArch(p, shape.lower, x0 + shape.s, r, w, pucks);
    }
    // The arches change the pen, so the width is put back for the line end that may follow.
    p.Width(w);
}

// Skating with the puck (with its straight line for kind 10); with a pivot end
// the wave is a period shorter and joined to the symbol.
void PuckSkating(Pen& p, int w, int b, bool withLine) {
    const int r = 7 + 2 * b;
    // With b = 2 the last lower arch starts at 15 + 6 = 21 and ends in column 27, where the
    // joining line below begins. It passes through the end point near (35, 11).
    if (b == 2) Wave(p, kPuckWave, {3, 15}, r, w, false);
    else Wave(p, kPuckWave, {3, 15, 27}, r, w, false);
    if (withLine) {
        const int xe = b == 2 ? 27 : 39;
        const int q = w == 3 ? r + 1 : r;
        p.Width(w == 1 ? 1 : w - 1);
        // The line is 40 long and starts left of the box, at -1 or -13, so it enters at the very
        // edge.
        p.Line(xe - 40, q, xe, q);
        p.Width(w);
    }
    if (b == 2) {
        p.Width(w);
        p.Line(27, 10, 37, 11);
    }
}

void CurveBody(Pen& p, int w) {
    static constexpr Pt kArch[] = {{7, 13},  {7, 12},  {7, 11},  {8, 10},  {8, 9},   {8, 8},   {8, 7},
                                   {9, 6},   {9, 5},   {9, 4},   {10, 3},  {10, 2},  {11, 2},  {12, 1},
                                   {13, 1},  {14, 0},  {15, 0},  {16, 0},  {17, 0},  {18, 0},  {19, 0},
                                   {20, 0},  {21, 1},  {22, 1},  {23, 2},  {24, 2},  {24, 3},  {25, 4},
                                   {25, 5},  {25, 6},  {26, 7},  {26, 8},  {26, 9}};
    static constexpr Pt kFoot[] = {{26, 10}, {27, 11}, {27, 12}, {27, 13}};
    p.Width(w);
    for (const Pt& d : kArch) p.Dot(d.x, d.y);
    // The foot is left out when there is an end symbol, which takes the same rows above the end
    // point (27, 13).
    if (NextDrawing().gCurEndType == 0)
        for (const Pt& d : kFoot) p.Dot(d.x, d.y);
}

// Draws the body of gCurKind and answers its end point.
Pt LineBody(Pen& p, int w, int b) {
    switch (gCurKind) {
    case 1:
        p.Width(w);
        p.Line(5, 8 + b, 35, 8 + b);
        return {35, 8 + b};
    case 2:
        p.Width(w);
        // Dashes of 5 with gaps of 5. The last one ends at 30, a gap before the end symbol at 35.
        for (int x = 5; x <= 25; x += 10) p.Line(x, 8 + b, x + 5, 8 + b);
        return {35, 8 + b};
    // The last lower arch starts at 17 + 7 = 24 and ends in column 34, next to the end point.
    case 3: Wave(p, kBackwardWave, {3, 17}, 7 + b, w, false); return {35, 10};
    case 4: PuckSkating(p, w, b, false); return {35, b == 2 ? 11 : 10};
    case 5:
        p.Width(w);
        p.Line(5, 6 + b, 35, 6 + b);
        p.Line(5, 10 + b, 35, 10 + b);
        return {35, 8 + b};
    case 6:
        p.Width(w);
        for (int x = 5; x <= 35; x += 6) p.Line(x, 4 + b, x, 11 + b);
        return {35, 6 + b};
    case 7: CurveBody(p, w); return {27, 13};
    case 8:
        // A single bar 13 thick. Its answer is not used, since LineSample gives this kind no end
        // symbol.
        p.Width(13);
        p.Line(6, 8 + b, 34, 8 + b);
        return {0, 0};
    case 9: Wave(p, kBackwardPuckWave, {3, 17}, 7 + b, w, true); return {35, 10};
    case 10: PuckSkating(p, w, b, true); return {35, b == 2 ? 11 : 10};
    default: return {0, 0};
    }
}

void LineSample(ToolSampleBox& box, const ToolSampleFrame& frame) {
    // The extra 15 columns hold the end symbol. The two tests below override this width for kinds
    // 7 and 8, and the height stays the one the box came with.
    int width = NextDrawing().gCurEndType == 0 ? 47 : 62;
    if (gCurKind == 7) width = 35;
    if (gCurKind == 8) width = 40;
    SetSize(box, width, box.height);
    Centre(box, frame);
    Pen p{box.canvas};
    p.Colour(CurrentColour());
    const int b = NextDrawing().gCurEndType == 4 || NextDrawing().gCurEndType == 5 ? 2 : 0;
    const int w = NextDrawing().gCurWidth;
    const Pt end = LineBody(p, w, b);
    if (gCurKind != 8 && gCurKind >= 1 && gCurKind <= 10)
        DisplayLineEndType(box, int16_t(end.x), int16_t(w), int16_t(end.y));
}

// --- Objects ---

struct LetterStep {
    const char* font;
    double size;
    int x, y;
    int limit;  // the next step when the code is wider; 0 for the last step
};
struct LetterSet {
    Pt single;
    std::array<LetterStep, 4> steps;
};

// Circles (set A), the triangle with a coloured background (B) and the one
// with a white background (C): a single character at one place, two
// characters in smaller fonts until they fit.
const LetterSet kLettersA{{5, 2},
                          {{{"MS sans serif", 8, 4, 2, 11}, {"small fonts", 7, 4, 3, 11},
                            {"small fonts", 6, 3, 4, 12}, {"small fonts", 5, 3, 4, 0}}}};
const LetterSet kLettersB{{8, 5},
                          {{{"MS sans serif", 8, 4, 5, 12}, {"small fonts", 7, 5, 7, 12},
                            {"small fonts", 6, 5, 7, 13}, {"small fonts", 5, 4, 8, 0}}}};
const LetterSet kLettersC{{7, 7},
                          {{{"MS sans serif", 8, 4, 7, 12}, {"small fonts", 7, 4, 9, 12},
                            {"small fonts", 6, 4, 9, 13}, {"small fonts", 5, 5, 10, 0}}}};

void PrintAt(BoxCanvas& b, const char* font, double size, int x, int y, const QString& text) {
    b.SetFont(RinkFont(QString::fromLatin1(font), size));
    b.SetCurrentXY(float(x), float(y));
    b.Print(text);
}

// No letter or one letter goes to the single place. Longer codes take the first step they fit: in
// set A a width of 12 at size 8 is over 11, so size 7 is tried next. The font must be set before
// TextWidth for the measure to apply to it. The limit 0 of the last step ends the search however
// wide the code is.
void Letters(BoxCanvas& b, const LetterSet& set) {
    b.SetForeColor(kBlack);
    if (NextDrawing().gCurLetters.size() <= 1) {
        PrintAt(b, "MS sans serif", 8, set.single.x, set.single.y, NextDrawing().gCurLetters);
        return;
    }
    for (const LetterStep& step : set.steps) {
        b.SetFont(RinkFont(QString::fromLatin1(step.font), step.size));
        if (step.limit == 0 || b.TextWidth(NextDrawing().gCurLetters) <= float(step.limit)) {
            PrintAt(b, step.font, step.size, step.x, step.y, NextDrawing().gCurLetters);
            return;
        }
    }
}

void ColouredTriangle(Pen& p) {
    p.Width(1);
    p.Colour(kBlack);
    p.Line(0, 17, 22, 17);
    p.Line(0, 17, 10, 0);
    p.Line(10, 0, 13, 0);
    p.Line(22, 17, 13, 0);
    p.Colour(CurrentColour());
    // Both tables are indexed by row: row 16 is filled from 2 to 21 and row 0 from 11 to 14. Row
    // 17 is not filled, so the black base line stays.
    static constexpr int kFrom[17] = {11, 10, 10, 9, 9, 8, 7, 7, 6, 5, 5, 4, 4, 3, 3, 2, 2};
    static constexpr int kTo[17] = {14, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20, 21, 21};
    for (int y = 16; y >= 0; --y) p.Line(kFrom[y], y, kTo[y], y);
}

void Cone(Pen& p) {
    p.Width(2);
    p.Colour(kConeColor);
    p.Line(1, 17, 18, 17);
    p.Line(3, 17, 9, 3);
    p.Line(9, 3, 11, 3);
    p.Line(11, 3, 16, 17);
    // The strokes start near the slanted sides and run down to the base, which fills the outline.
    for (Pt s : {Pt{10, 5}, {8, 6}, {12, 9}, {14, 10}, {6, 9}}) p.Line(s.x, s.y, s.x, 17);
}

void PuckPile(Pen& p, bool pucks) {
    p.Width(1);
    for (Pt c : {Pt{5, 3}, {5, 11}, {14, 3}, {14, 11}, {9, 7}})
        p.Circle(c.x, c.y, 2, pucks ? kBlack : kBlue, pucks ? kBlack : kWhite);
}

void Goal(ToolSampleBox& box, int16_t kind) {
    static constexpr int kSizes[4][4] = {{10, 20, 9, 20}, {11, 20, 10, 20}, {22, 12, 21, 11}, {22, 12, 21, 11}};
    // Relies on the four goal kinds being consecutive from kObjGoalLeft; another kind would read
    // outside the table. A row holds the box width and height, then the picture width and height.
    const int* s = kSizes[kind - kObjGoalLeft];
    SetSize(box, s[0], s[1]);
    box.canvas.Cls();
    box.canvas.PaintPicture(OrientationPicture(kind).scaled(s[2], s[3]), 0, 0);
}

void ObjectSample(ToolSampleBox& box, const ToolSampleFrame& frame) {
    // The default size for kinds that set none of their own. A case that changes it must call
    // Centre again, as the place depends on the width.
    SetSize(box, 20, 17);
    Centre(box, frame);
    BoxCanvas& b = box.canvas;
    Pen p{b};
    const int32_t colour = CurrentColour();
    switch (gCurKind) {
    case 1:
        p.Width(1);
        p.Circle(9, 8, 8, kBlack, colour);
        Letters(b, kLettersA);
        break;
    case 3:
        p.Width(NextDrawing().gCurWidth);
        p.Colour(colour);
        p.Line(3, 14, 15, 2);
        p.Line(3, 2, 15, 14);
        break;
    case 4:
        if (gLineEnds.PuckRing == 1) {
            p.Width(1);
            p.Circle(10, 8, 3, kBlack, kBlack);
        } else {
            p.Width(2);
            p.Circle(10, 8, 4, kRingPale, kWhite);
            // A thin blue outline over the pale one. It has no fill, so the white middle stays.
            p.Width(1);
            p.Circle(10, 8, 4, kBlue, -1);
        }
        break;
    case 5:
        SetSize(box, 23, 18);
        Centre(box, frame);
        ColouredTriangle(p);
        Letters(b, kLettersB);
        break;
    case 7:
        p.Width(NextDrawing().gCurWidth);
        p.Circle(9, 8, 8, colour, -1);
        Letters(b, kLettersA);
        break;
    case 8:
        SetSize(box, 21, 20);
        Centre(box, frame);
        Cone(p);
        break;
    case 9:
        // The box widens with the pen: width 3 gives 26 columns.
        SetSize(box, NextDrawing().gCurWidth + 23, 20);
        Centre(box, frame);
        p.Width(NextDrawing().gCurWidth);
        p.Colour(colour);
        p.Line(-1, 20, 10, 2);
        p.Line(0, 19, 21, 19);
        p.Line(21, 19, 12, 2);
        p.Line(12, 2, 9, 2);
        Letters(b, kLettersC);
        break;
    case 10: PuckPile(p, gLineEnds.PuckRing == 1); break;
    case 11:
        // This kind draws nothing in the box. It passes the current colour on to the palette, and
        // only while the object is armed, not during a drag.
        if (gEditState == c_ModeObjectArmed) View<PaletteView>().SetRinkTextColour(gCurColorR, gCurColorG, gCurColorB);
        break;
    case 12: case 13: case 14: case 15: Goal(box, gCurKind); break;
    case 17:
        p.Width(3);
        p.Circle(10, 8, 5, kTireGrey, kWhite);
        p.Width(2);
        p.Circle(10, 8, 5, kTireDark, -1);
        break;
    default: break;
    }
}

// The sample box of the window and its frame, or the editor's own when there
// is no window.
ToolSampleBox gOwnSample;

}  // namespace

// Can be repeated on the same box, because back colour, draw mode and content are reset first. In
// an edit state not listed here the sample is an empty white box.
void DrawToolSample(ToolSampleBox& box, const ToolSampleFrame& frame) {
    box.canvas.SetBackColor(kWhite);
    box.canvas.SetDrawMode(vbCopyPen);
    box.canvas.Cls();
    switch (gEditState) {
    case c_ModeLineArmed: case c_ModeDrawing: case c_ModeDrawingFree: LineSample(box, frame); break;
    case c_ModeDragStart: case c_ModeObjectArmed: case c_ModeDragModify: ObjectSample(box, frame); break;
    default: break;
    }
}

// Only adds the end symbol at (x, y). The line colour must already be set on the canvas, as
// LineSample does before the body.
void DisplayLineEndType(ToolSampleBox& box, int16_t x, int16_t w, int16_t y) {
    ProcTrace trace("DisplayLineEndType");
    Pen p{box.canvas};
    if (gCurKind == 7) CurveEnd(p, x, w, y);
    else StraightEnd(p, x, w, y);
}

QImage OrientationPicture(int16_t goalKind) {
    // Drawn as the left goal and turned for the others.
    QImage img(13, 31, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything is drawn.
    img.fill(Qt::white);
    {
        // The block ends the painter before the image is mirrored or turned.
        QPainter painter(&img);
        painter.setPen(QColor(150, 150, 150));
        for (int y = 4; y < 28; y += 3) painter.drawLine(2, y, 12, y);
        for (int x = 4; x < 13; x += 3) painter.drawLine(x, 2, x, 28);
        painter.setPen(QPen(QColor(220, 0, 0), 2, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(1, 1, 12, 1);
        painter.drawLine(1, 1, 1, 29);
        painter.drawLine(1, 29, 12, 29);
    }
    QTransform turn;
    switch (goalKind) {
    case kObjGoalRight: return img.mirrored(true, false);
    // A clockwise quarter turn brings the closed left side to the top, and the opposite turn
    // brings it to the bottom. Width and height change places, from 13 by 31 to 31 by 13.
    case kObjGoalTop: turn.rotate(90); break;
    case kObjGoalBottom: turn.rotate(-90); break;
    default: return img;
    }
    return img.transformed(turn);
}

// The reference shows whatever the latest DisplayCurrentMode drew, so a caller that needs a
// lasting picture must copy it.
const QImage& OLEPicturePicture() { return gOLEPicture; }

void DisplayCurrentMode(SampleVisibility visibility) {
    ProcTrace trace("DisplayCurrentMode");
    PaletteView& palette = View<PaletteView>();
    const std::optional<ToolSamplePlace> place = palette.ToolSample();
    ToolSampleBox& box = gOwnSample;
    ToolSampleFrame frame;
    if (place) {
        box.left = place->box.x(), box.top = place->box.y();
        // The palette's size is restored at each call because the previous sample may have changed
        // it, and LineSample keeps the height it finds.
        SetSize(box, place->box.width(), place->box.height());
        frame = {place->frameLeft, place->frameWidth};
        if (visibility == SampleVisibility::Hidden) palette.HideToolSample();
    }
    DrawToolSample(box, frame);
    // The picture a drag carries keeps one pixel a point; the sample shown is
    // drawn again at its screen's pixels.
    gOLEPicture = box.canvas.Picture();
    // Without a place in the palette the picture for a drag has still been renewed, and nothing
    // more is done.
    if (!place) return;
    QImage shown = gOLEPicture;
    if (place->pixelRatio > 1) {
        // The pixel ratio is set on a copy, so it does not carry over to the box used by the next
        // call.
        ToolSampleBox sharp = box;
        sharp.canvas.SetPixelRatio(place->pixelRatio);
        DrawToolSample(sharp, frame);
        shown = sharp.canvas.Picture();
    }
    palette.SetToolSample(QRect(box.left, box.top, box.width, box.height), shown);
}

}  // namespace pf
