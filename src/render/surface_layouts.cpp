/*
 * Turns the rows of a layout table into draw steps for the playing surface. RunTable drops the
 * rows whose condition the options do not meet, has StepOf resolve colours, fills and
 * option-dependent positions, and hands each step to DrawSurfStep in table order. Cropping and the
 * right-half shift work on the shared drawing state from SurfDraw, so its scale has to be set
 * before they are called.
 */
#include "render/surface_layouts.h"

#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "model/number_text.h"
#include "render/surface_layout_table.h"
#include "render/surface_services.h"

namespace pf::layout {

namespace {

bool Applies(When w, const RinkOptions& o) {
    switch (w) {
    case When::Always: return true;
    case When::CentreSpot: return o.CntrCircOff < 2 && o.RingetteFaceoff == 0;
    case When::CentreCircle: return o.CntrCircOff == 0;
    case When::HockeyFaceoff: return o.RingetteFaceoff == 0;
    case When::RingetteFaceoff: return o.RingetteFaceoff != 0;
    case When::HockeyCrease: return o.RingetteGoalCreast == 0;
    case When::RingetteCrease: return o.RingetteGoalCreast != 0;
    case When::CentreLine: return o.CenterLineOff == 0;
    case When::BlueLines: return o.ShowBlue != 0;
    case When::RingetteLines: return o.RingetteLineOn != 0;
    case When::AntiPlay: return o.LignesAntiJeu != 0;
    }
    return false;
}

int32_t ColourOf(Paint p, const Colours& c) {
    switch (p) {
    case Paint::Red: return c.red;
    case Paint::Blue: return c.blue;
    case Paint::Crease: return c.crease;
    case Paint::Ice: return c.ice;
    case Paint::Black: return c.black;
    case Paint::Lines: return c.lines;
    case Paint::Floor:
    case Paint::FloorWhenColored: return c.floor;
    case Paint::None: return 0;
    }
    return 0;
}

// FloorWhenColored fills only if the layout's colours say the floor is filled; otherwise the brush
// is clear and what lies beneath stays visible.
bool Fills(Paint p, const Colours& c) {
    if (p == Paint::None) return false;
    if (p == Paint::FloorWhenColored) return c.floorFilled;
    return true;
}

// The x of an anti-play pass: whole units in 16-bit arithmetic (an overflow
// there is a run-time error), half units in floating point.
float AntiPlayX(Vary v, float base, int16_t d) {
    switch (v) {
    // The cast drops any fraction of the base before d is added: base 171 and d 25 give 196, or
    // 146 for MinusD. The half-unit cases keep it, so 170.5 gives 195.5.
    case Vary::PlusD: return ToInt16(double(int32_t(base) + int32_t(d)));
    case Vary::MinusD: return ToInt16(double(int32_t(base) - int32_t(d)));
    case Vary::PlusDHalf: return base + float(d);
    case Vary::MinusDHalf: return base - float(d);
    default: return base;
    }
}

SurfStep StepOf(const Row& r, const Pass& pass, const RinkOptions& o, const Colours& c) {
    SurfStep s;
    s.Kind = r.kind == kFaceoffOrCircle ? (o.RingetteFaceoff != 0 ? c_StepCircle : c_StepFaceoffCircle)
                                        : r.kind;
    s.X1 = r.geo.X1; s.Y1 = r.geo.Y1; s.X2 = r.geo.X2; s.Y2 = r.geo.Y2;
    s.X3 = r.geo.X3; s.Y3 = r.geo.Y3; s.X4 = r.geo.X4; s.Y4 = r.geo.Y4;
    s.Size = r.geo.Size;
    const bool wideGap = o.CntrCircOff >= 2;
    if (r.vary == Vary::GapY1 && wideGap) s.Y1 = r.alt;
    if (r.vary == Vary::GapY2 && wideGap) s.Y2 = r.alt;
    // The comparison relies on the order of Vary, where the four anti-play values come last; a
    // value added after them would be moved too. X1 and X2 get the same x, which makes the line
    // vertical.
    if (r.vary >= Vary::PlusD) s.X1 = s.X2 = AntiPlayX(r.vary, r.geo.X1, o.LignesAntiJeuDistanc);
    // Colours travel as float, which holds every whole number up to 0xFFFFFF exactly.
    s.PenColor = float(ColourOf(r.pen, c));
    s.BrushStyle = Fills(r.fill, c) ? bsSolid : bsClear;
    s.BrushColor = Fills(r.fill, c) ? float(ColourOf(r.fill, c)) : 0.0f;
    s.PenWidth = pass.Width;
    s.Antialias = pass.Antialias;
    return s;
}

}  // namespace

void RunTable(std::span<const Row> rows, const RinkOptions& o, const Colours& colours) {
    // Table order is painting order, so a later row covers an earlier one where they overlap.
    for (const Row& r : rows) {
        if (!Applies(r.when, o)) continue;
        // Every pass starts from the row: DrawSurfStep scales its record in place.
        SurfStep first = StepOf(r, r.passes.A, o, colours);
        DrawSurfStep(first);
        if (r.passes.Count > 1) {
            SurfStep second = StepOf(r, r.passes.B, o, colours);
            DrawSurfStep(second);
        }
    }
}

void CropToControl() {
    if (gEditState == c_ModePrintDrill || gEditState == c_ModePrintPractice) return;
    const QSize twips = MainWindow().TwipsPerPixel();
    // The control's size in twips becomes pixels and then surface units: 9000 twips at 15 per
    // pixel are 600 pixels, or 1200 at a scale of 2. Working in double keeps the fraction until
    // ToInt32.
    const double w = double(SurfDraw().gSurfaceControl.Width) / twips.width() * SurfDraw().gSurfScaleX;
    const double h = double(SurfDraw().gSurfaceControl.Height) / twips.height() * SurfDraw().gSurfScaleY;
    Surface().Crop(0, 0, ToInt32(w), ToInt32(h));
}

void SetRightHalfOffset() { SurfDraw().gSurfOffsetX = ToInt16(double(SurfDraw().gSurfScaleX) * 171.0); }

}  // namespace pf::layout

namespace pf {

// White is put in first for either kind of surface. A PlayingSurface other than 1 takes the
// rink-hockey colours and adds the floor only when it is filled. Equal colours are not merged, so
// white ice would appear twice.
std::vector<int32_t> SurfaceFillColours(const RinkOptions& o) {
    std::vector<int32_t> fills{0xFFFFFF};
    if (o.PlayingSurface == 1) {
        const layout::Colours c = layout::IceColours(o);
        fills.insert(fills.end(), {c.ice, c.crease});
    } else if (const layout::Colours c = layout::RinkHockeyColours(o); c.floorFilled) {
        fills.push_back(c.floor);
    }
    return fills;
}

}  // namespace pf
