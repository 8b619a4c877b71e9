// The drill editor's shared values and the small services its rink handlers
// use to reach the rink box, the redraw and the mode switcher.
#include "editor/editor_state.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "render/line_bodies.h"
#include "render/line_canvas.h"
#include "render/store_slots.h"
#include "render/surface_services.h"


namespace pf {

// One instance shared by all callers and created on the first call. Keep the result as a
// reference, since changes to a copy would not reach the other handlers.
RinkHandlerValues& RinkWork() {
    static RinkHandlerValues values;
    return values;
}

NextDrawingSettings& NextDrawing() {
    static NextDrawingSettings settings;
    return settings;
}

// Assigning an empty value restores the defaults declared in the two structs, while the separate
// globals are cleared one by one. gEditState is not changed here.
void ResetEditorState() {
    RinkWork() = {};
    NextDrawing() = {};
    gHandleNo = 0;
    gSelectedNo = gLineNo = gObjectNo = gPointNo = 0;
    gCurKind = 0;
    gCurColorR = gCurColorG = gCurColorB = 0;
    gFreeHandMode = 0;
}

EditState EffectiveState() {
    if (gEditState == c_ModeDrawingFree && (gCurKind == 5 || gCurKind == 7 || gCurKind == 8))
        return c_ModeDrawing;
    return gEditState;
}

// All bounds are strict: with a ScaleWidth of 400, x 397 is inside and 398 is not.
bool InsideDrawableArea(int16_t x, int16_t y) {
    const BoxCanvas& box = RinkCanvas();
    return x > 0 && y > 10 && float(x) < float(box.ScaleWidth()) - 2.0f &&
           float(y) < float(box.ScaleHeight()) - 2.0f;
}

BoxCanvas& RinkCanvas() { return RinkBoxCanvas(); }

// The line and object numbers are copied at the call, so a context built before gLineNo changes
// keeps the old number.
RinkDraw RinkContext() {
    RinkDraw dc;
    dc.slot = StoreSlot(gCurrentSlot);
    dc.box = &RinkCanvas();
    dc.lineNo = gLineNo;
    dc.objectNo = gObjectNo;
    return dc;
}

namespace {

// Depth counts the gatherings alive, and requests are stored only while it is above 0. A whole-box
// request outranks any part, and an empty part means none was asked for.
struct GatheredFeedback {
    int depth = 0;
    bool whole = false;
    QRect part;
};

GatheredFeedback& Gathered() {
    static GatheredFeedback gathered;
    return gathered;
}

}  // namespace

void RinkFeedbackDrawn() {
    if (Gathered().depth > 0) Gathered().whole = true;
    else View<SheetRinkView>().RepaintRink();
}

void RinkFeedbackDrawnWithin(const QRect& part) {
    if (part.isEmpty()) return;
    // Joining gives the bounding rectangle: 10 by 10 parts at (0, 0) and (50, 50) become one of 60
    // by 60 at (0, 0).
    if (Gathered().depth > 0) Gathered().part |= part;
    else View<SheetRinkView>().RepaintRinkPart(part);
}

RinkFeedbackGathering::RinkFeedbackGathering() { ++Gathered().depth; }

RinkFeedbackGathering::~RinkFeedbackGathering() {
    GatheredFeedback& g = Gathered();
    // Gatherings may nest; only the outermost one shows anything.
    if (--g.depth > 0) return;
    const bool whole = g.whole;
    const QRect part = g.part;
    // Cleared before the repaint, so feedback requested while repainting is not mixed with what
    // was gathered.
    g = {};
    if (whole) View<SheetRinkView>().RepaintRink();
    else if (!part.isEmpty()) View<SheetRinkView>().RepaintRinkPart(part);
}

void RedrawRink(RinkSurface surface, float factor) { RedrawShownRink(surface, factor); }

// Every change the editor makes also withdraws free-hand lines left without
// points, but for the stroke being drawn.
void MarkSlotModified() {
    MarkDrillChanged(gCurrentSlot);
    // The stroke being drawn may have no points yet and is spared by its number; in other states 0
    // is passed instead.
    DropEmptyFreeHandLines(gCurrentSlot, gEditState == c_ModeDrawingFree ? gLineNo : 0);
}

void FocusRink() {
    if (MainWindow().IsActive()) View<SheetRinkView>().FocusRink();
}

void FocusDrillBox() { View<SheetBoxView>().FocusSheet(); }

void SetDrillBoxPointer(int16_t pointer) {
    // Any value but 1 and 12 gives the default pointer.
    View<SheetBoxView>().SetSheetPointer(pointer == 12  ? SheetPointer::NoDrop
                                      : pointer == 1 ? SheetPointer::Arrow
                                                     : SheetPointer::Default);
}

// The pen must be set on the box before PullState, which takes it over for the line canvas.
// gLineNo is set to n and not put back, and the box keeps the inverting pen, so callers must not
// count on their earlier values.
void TraceCurveOf(int16_t n) {
    BoxCanvas& box = RinkCanvas();
    box.SetDrawMode(vbXorPen);
    box.SetForeColor(0xFFFFFF);
    box.SetDrawWidth(1);
    LineTarget().PullState();  // the line canvas takes the white pen the curve routine draws with
    gLineNo = n;
    WithStoreLine(n, [](LineRecord&) { traceCurveLine(CurveTrace::RubberBand); });
}

void RequestMode(EditState request) { MainWindow().AreaSetupMode(request); }

}  // namespace pf
