// State the line renderers read, and the start-up values of the end sizes.
#include "render/line_state.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "model/preference_store.h"
#include "model/number_text.h"
#include "platform/registry.h"
#include "render/line_canvas.h"
#include "render/rink_helpers.h"
#include "platform/box_canvas.h"

#include <cmath>
#include <memory>

namespace pf {

// Holds what the line renderers share: the line being drawn, the two targets, the print scale and
// the sizes of line ends, along with builders for line records. Sizes come from the start values
// or the preferences. LineTarget attaches the canvases on first use and picks the surface while
// previewing, else the rink box.
LineRecord* gDrawnLine = nullptr;

LineTargets& LineDrawing() {
    static LineTargets targets;
    return targets;
}

LineDrawState gLineState;
PrintScaleState gPrint;

bool Printing() { return gEditState == c_ModePrintDrill || gEditState == c_ModePrintPractice; }

void SetStartLineSizes() {
    gLineEnds.ArrowAngle = 18;
    gLineEnds.ArrowHeadLength = 10;
    gLineEnds.ArrowInset = 6;
    // Derived from the two values above, so it must come after them: 10 + 6 = 16.
    gLineEnds.ShotArrowInset = gLineEnds.ArrowHeadLength + gLineEnds.ArrowInset;
    gLineEnds.PivotEndSize = 8;
    gLineEnds.DropPuckSize = 6;
    gLineEnds.DashOnLength = 3;
    gLineEnds.DashOffLength = 2;
}

void ResetLineSizes() {
    SetStartLineSizes();
    gLineEnds.DefPresCurve = 6;
    gLineEnds.PuckRing = 1;
}

namespace {
std::unique_ptr<BoxLineCanvas> gOwnBox;
std::unique_ptr<SurfaceLineCanvas> gOwnSurface;
}  // namespace

void AttachLineTargets(BoxCanvas* rinkBox, ImageCanvas* surface) {
    // The previous canvases are destroyed here, so a reference obtained earlier from LineTarget
    // must not be used after this call.
    gOwnBox = std::make_unique<BoxLineCanvas>(rinkBox ? *rinkBox : RinkBoxCanvas());
    gOwnSurface = std::make_unique<SurfaceLineCanvas>(surface ? *surface : Surface());
    LineDrawing().gRinkBoxCanvas = gOwnBox.get();
    LineDrawing().gSurfaceCanvas = gOwnSurface.get();
}

void ReadLineSizePreferences() {
    ProcTrace trace("ReadLineSizePreferences");
    GetOnePref("ArrowAngle", gLineEnds.ArrowAngle, 20);
    GetOnePref("ArrowHeadLength", gLineEnds.ArrowHeadLength, 8);
    // The key's spelling is part of the stored preference; changing it would lose saved values.
    GetOnePref("DashOnLenght", gLineEnds.DashOnLength, 1);
    GetOnePref("DashOffLenght", gLineEnds.DashOffLength, 1);
    gLineEnds.DefPresCurve = 6;
    if (const RegReading read = RegRetrieve(kUserPrefsKey, "DefPresCurve"); read.ok())
        ReadInt16Within(read.value, gLineEnds.DefPresCurve);
    SetUpPuckRing();
}

LineCanvas& LineTarget() {
    // By default the targets follow the main window's rink box and surface,
    // whichever canvases stand in for them now.
    const LineTargets& t = LineDrawing();
    // Canvases attached from elsewhere are left alone; the comparison applies just to the pair
    // owned here.
    const bool stale = t.gRinkBoxCanvas == gOwnBox.get() && t.gSurfaceCanvas == gOwnSurface.get() &&
                       (!gOwnBox || &gOwnBox->box() != &RinkBoxCanvas() ||
                        &gOwnSurface->image() != &Surface());
    // t refers to the shared targets, so it sees the pointers set by this call.
    if (!t.gRinkBoxCanvas || !t.gSurfaceCanvas || stale) AttachLineTargets(nullptr, nullptr);
    return gPreviewing ? *t.gSurfaceCanvas : *t.gRinkBoxCanvas;
}

int16_t Nearest(double v) { return ToInt16(v); }

float LineColor() {
    LineRecord& r = *gDrawnLine;
    // Red sits in the low byte: 255, 128, 0 gives 33023. A float holds every 24-bit value exactly.
    return float(r.Red() + 256 * r.Green() + 65536 * r.Blue());
}

namespace {
LineRecord Head(int16_t lineType, int16_t endType, int16_t width, int16_t red, int16_t green,
                int16_t blue) {
    LineRecord r;
    r.LineType() = lineType;
    r.EndType() = endType;
    r.Width() = width;
    r.Red() = red;
    r.Green() = green;
    r.Blue() = blue;
    return r;
}
}  // namespace

LineRecord MakeLineRecord(int16_t lineType, int16_t endType, int16_t width, int16_t red,
                          int16_t green, int16_t blue, std::initializer_list<int16_t> points) {
    LineRecord r = Head(lineType, endType, width, red, green, blue);
    int c = 7;
    // Values past column 74 are dropped to leave room for the end mark: four values fill columns 7
    // to 10 and the mark goes to 11.
    for (int16_t v : points)
        if (c <= 74) r.col[c++] = v;
    r.col[c] = kLineEndMark;
    return r;
}

LineRecord MakeFreeLineRecord(int16_t lineType, int16_t endType, int16_t width, int16_t red,
                              int16_t green, int16_t blue, std::initializer_list<int16_t> points) {
    LineRecord r = Head(lineType, endType, width, red, green, blue);
    // The mark in the first point column says there are no fixed points; they go into the text,
    // each followed by the comma NextPointOf looks for.
    r.col[7] = kLineEndMark;
    for (int16_t v : points) r.freePoints += QString::number(v) + ",";
    return r;
}

}  // namespace pf
