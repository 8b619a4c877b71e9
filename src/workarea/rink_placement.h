#pragma once
// The rink box on the sheet: its place from the slot's rink information, the
// correction of two old rink sizes, the display scale, the zoomed layout and the
// "made with" label under it.
#include "core/edit_state.h"
#include "render/rink_surface.h"

#include <QString>
#include <array>
#include <cstdint>

namespace pf {

using RinkInfoTexts = std::array<QString, 31>;  // RinkInfo columns 1..30 (0 unused)

struct RinkBoxView {
    bool visible = false, enabled = false;
    double left = 0, top = 0, width = 0, height = 0;
    bool fontTransparent = false;
};
struct MadeWithView {
    bool visible = false;
    QString fontName;
    double fontSize = 8;
    bool bold = true;
    double left = 0, top = 0;
    QString caption;
};

// The text after key up to the next "/" in the options text; empty when either is missing.
QString OptionsItem(const QString& options, const QString& key);
// The slot's scale, the "xReScale=" item. A scale of 0 (missing or unreadable
// item) is taken as 1: the drawing is shown at its stored size and nothing is
// ever divided by it.
float SlotRinkScale(const RinkInfoTexts& info);
// The shown height of a rink box of old 401 width whose height is near 212.
double ShownRinkHeight(double width, double height);

// The zoomed rink box: the sheet's full height, the stored width-to-height ratio,
// centred across the sheet.
struct ZoomedBox {
    double left = 0, top = 0, width = 0, height = 0;
};
ZoomedBox ZoomedRinkBox(const RinkInfoTexts& info, double drillBoxWidth, double drillBoxHeight);

struct RinkStepInput {
    int16_t slot = 31;
    bool full = true;
    EditState editState = c_ModeIdle;
    RinkSurface surface = RinkSurface::Rebuilt;
    float formScale = 1.0f;
    double drillBoxWidth = 792, drillBoxHeight = 340;
    double madeWithWidth = 0;  // the label's own width
};

struct RinkStepResult {
    bool topShadeVisible = true;
    float zoomFactor = 1.0f;
    bool drawn = false;
};

// Places the rink box of slot in.slot, whose rink information info is, and in
// the full form settles the scale (the slot's rink information normalised and
// its drawing rescaled when its size changed), sizes, shows and redraws the
// rink on the window. Reads and writes gRinkScale, gRescaleFactor,
// gRescalePending; reads gZoomedIn.
RinkStepResult LayOutRink(RinkInfoTexts& info, const RinkStepInput& in, RinkBoxView& box, MadeWithView& madeWith);

}  // namespace pf
