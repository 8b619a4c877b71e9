/*
 * Redraws one drill sequence in layers, each pass walking the slot's line or object records. The
 * passes use dc.lineNo and dc.objectNo as loop counters, because dc.Line() and dc.Object() give
 * the renderers the current record through them. Outside the print preview the finished surface is
 * first handed to the rink box as its picture, and the later passes draw after that. RinkRedrawn()
 * keeps the cache slot and zoom ratio between calls, so a redraw with a kept surface builds on an
 * earlier rebuilt one. Scope objects give back the busy state, the cursor and the line targets.
 */
#include "render/rink_redraw.h"

#include "render/line_renderers.h"

#include "core/call_trace.h"
#include "core/busy.h"
#include "model/number_text.h"
#include "platform/raster_ops.h"
#include "render/goals.h"
#include "render/highlight_zones.h"
#include "render/logo_merge.h"
#include "render/object_renderers.h"
#include "render/rink_image.h"
#include "render/rink_info.h"
#include "render/surface_services.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QLineF>

#include <cmath>
#include <QStringList>

namespace pf {
using namespace cols;

namespace {

void doOneTriangColoured(RinkDraw& dc) { doOneTriangObj(dc, false); }

// The object pass: which renderer draws which object type.
const struct { int16_t type; ObjectRenderer renderer; } kObjectTable[] = {
    {1, doOneCircleObj},   // circle with a coloured background
    {3, doOneXObj},        // X
    {4, doOnePuckObj},     // puck
    {7, doOneOObj},        // circle with a white background
    {8, doOnePyloObj},     // cone
    {10, doOnePuckPileObj},  // puck pile
    {17, doOneTireObj},    // tire
};

// Type 8 is absent because DisplayRinkThings lays it as a highlight zone before the line passes.
constexpr int16_t kDrawnLineTypes[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 51, 52, 53, 54, 56, 59, 60};

// gBusy raised and the hourglass shown for the whole redraw, both given back
// however it ends.
class RedrawGuard {
public:
    RedrawGuard() {
        // Without a GUI application there is no cursor to set; the flag makes the destructor undo
        // just what was done here.
        cursor_ = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        if (cursor_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RedrawGuard() {
        if (cursor_) QGuiApplication::restoreOverrideCursor();
    }
    RedrawGuard(const RedrawGuard&) = delete;
    RedrawGuard& operator=(const RedrawGuard&) = delete;

private:
    // As a member it is raised before the constructor's body and released after the destructor's,
    // so the program still counts as busy while the cursor is restored.
    BusyScope busy_;
    bool cursor_ = false;
};

void Progress(bool shown, int32_t percent) {
    if (shown) SetProgress(percent);
}

// The line renderers draw on the main window's rink box and surface: for the
// time of the line pass these are the redraw's own targets.
class LineTargetsScope {
public:
    // The current targets are saved before the body replaces them. A null target in dc leaves the
    // present one in place, and the saved canvases must outlive this scope.
    explicit LineTargetsScope(const RinkDraw& dc) : box_(&RinkBoxCanvas()), surface_(&Surface()) {
        if (dc.box) SetRinkBoxCanvas(dc.box);
        if (dc.surface) SetSurfaceCanvas(dc.surface);
    }
    ~LineTargetsScope() {
        SetRinkBoxCanvas(box_);
        SetSurfaceCanvas(surface_);
    }
    LineTargetsScope(const LineTargetsScope&) = delete;
    LineTargetsScope& operator=(const LineTargetsScope&) = delete;

private:
    BoxCanvas* box_;
    ImageCanvas* surface_;
};

void LinePass(RinkDraw& dc, const RedrawHooks& hooks) {
    LineTargetsScope targets(dc);
    for (dc.lineNo = 1; dc.lineNo < kLineRecords; ++dc.lineNo) {
        // Record 0 is not used, so the records run from 1 to kLineRecords - 1.
        const int16_t type = dc.Line()[kLineType];
        if (!IsDrawnLineType(type)) continue;
        if (hooks.drawLine) hooks.drawLine(dc, type);
        else DrawStoreLine(dc.Line().data(), dc.slot.freeLinePoints[dc.lineNo]);
    }
}

void ObjectPass(RinkDraw& dc) {
    for (dc.objectNo = 1; dc.objectNo < kObjectRecords; ++dc.objectNo) {
        // Types with no table row, such as 5, 9 and 11, which have loops of their own, give a null
        // renderer; the text calls below do not depend on it.
        if (ObjectRenderer renderer = ObjectRendererOf(dc.Object()[kObjType])) renderer(dc);
        if (!gPreviewing) displayObjectText(dc);
        if (gQuickPreview != 0) displayObjectText(dc);
    }
}

bool TargetBigEnough(const RinkDraw& dc) {
    // The preview draws on the surface and needs no box. Otherwise a missing box answers false,
    // which is what lets DisplayRinkThings use dc.box without another test.
    if (gPreviewing) return dc.surface->ImageWidth() > 2 && dc.surface->ImageHeight() > 2;
    return dc.box && dc.box->ScaleWidth() > 2 && dc.box->ScaleHeight() > 2;
}

}  // namespace

ObjectRenderer ObjectRendererOf(int16_t objType) {
    for (const auto& row : kObjectTable)
        if (row.type == objType) return row.renderer;
    return nullptr;
}

bool IsDrawnLineType(int16_t lineType) {
    for (int16_t t : kDrawnLineTypes)
        if (t == lineType) return true;
    return false;
}

void DisplayRinkThings(RinkDraw& dc, int16_t slotNo, bool showProgress, RinkSurface surface,
                       float referenceScale, const RedrawHooks& hooks) {
    ProcTrace trace("DisplayRinkThings");
    RedrawGuard guard;
    PaintBatch batch;  // the canvases keep their painters open for the whole redraw
    // The default is written into the caller's dc and stays there after the redraw. It must come
    // before TargetBigEnough, which reads dc.surface in the preview.
    if (!dc.surface) dc.surface = &Surface();
    if (!TargetBigEnough(dc)) return;
    ImageCanvas& sf = *dc.surface;

    if (!gPreviewing) {
        // On a high-resolution screen the surface, its logo and its turned
        // nets are drawn at the rink box's pixels a point.
        const int16_t ratio = int16_t(dc.box->PixelRatio());
        // A kept surface leaves this at -1 and is therefore copied from the cache below; after a
        // rebuild the copy depends on the value DrawSurface or the hook leaves here.
        int16_t fromCache = -1;
        if (surface == RinkSurface::Rebuilt) {
            // With gRinkScale 1.5 and referenceScale 0.75 the ratio is 2. A kept surface skips
            // this, so its logo is drawn with the ratio of the last rebuild.
            RinkRedrawn().gZoomRatio = gRinkScale / referenceScale;
            if (hooks.drawSurface) hooks.drawSurface(RinkRedrawn().gSurfaceSlot, fromCache);
            else DrawSurface(slotNo, RinkRedrawn().gSurfaceSlot, gRinkScale, fromCache, false, 0, 1, ratio);
        }
        if (fromCache == -1) CopyCachedSurface(RinkRedrawn().gSurfaceSlot);
        if (ReadNumber(dc.slot.rinkInfo[kRiLogoState]) != 0) {
            int16_t logoX = 0, logoY = 0;
            DrawLogoCutout(RinkRedrawn().gSurfaceSlot, slotNo, gRinkScale, RinkRedrawn().gZoomRatio, logoX, logoY,
                           ratio);
        }
        // This first call comes before the picture is taken, so what it draws on the surface is
        // part of the picture; the second call runs once the box has it.
        DoAllGoalObj(dc, true);
        QImage drawn = sf.Picture();
        // At ratio 2 a picture 1600 pixels wide covers 800 points of the box.
        if (ratio > 1) drawn.setDevicePixelRatio(ratio);
        dc.box->SetPicture(drawn);
        DoAllGoalObj(dc, false);
    }
    const bool antialiasAtStart = sf.Antialias();

    // Declared outside the loop so that the zones of one redraw share it.
    QImage ground;  // the picture under the zones
    for (dc.lineNo = 1; dc.lineNo < kLineRecords; ++dc.lineNo) {
        if (dc.Line()[kLineType] != 8) continue;
        int16_t x1, y1, x2, y2;
        CalcHighlightEnds(dc, dc.Line()[kLineWidth], x1, y1, x2, y2);
        layHighlightZone(dc, ground, x1, y1, x2, y2);
    }
    Progress(showProgress, 55);

    for (dc.objectNo = 1; dc.objectNo < kObjectRecords; ++dc.objectNo) {
        const int16_t type = dc.Object()[kObjType];
        if (type == 5) doOneTriangColoured(dc);
        else if (type == 9) doOneTriangObj(dc, true);
        if (!gPreviewing && gQuickPreview == 0) displayObjectText(dc);
    }
    Progress(showProgress, 60);

    sf.SetAntialias(false);
    for (dc.objectNo = 1; dc.objectNo < kObjectRecords; ++dc.objectNo)
        if (dc.Object()[kObjType] == 11) displayTextObject(dc);
    sf.SetAntialias(antialiasAtStart);
    Progress(showProgress, 65);

    LinePass(dc, hooks);
    Progress(showProgress, 70);
    // With antialiasing on, the lines are drawn a second time without it, so a drawLine hook is
    // called twice for each drawn line. The object pass repeats in the same way.
    if (antialiasAtStart) {
        sf.SetAntialias(false);
        LinePass(dc, hooks);
        sf.SetAntialias(true);
    }
    Progress(showProgress, 80);

    ObjectPass(dc);
    Progress(showProgress, 90);
    if (antialiasAtStart) {
        sf.SetAntialias(false);
        ObjectPass(dc);
        sf.SetAntialias(true);
    }
    Progress(showProgress, 95);
}

}  // namespace pf
