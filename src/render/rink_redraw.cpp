#include "render/rink_redraw.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "model/number_text.h"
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

void doOneTriangColoured(RinkDraw& dc) { doOneTriangObj(dc, 0); }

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

constexpr int16_t kDrawnLineTypes[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 51, 52, 53, 54, 56, 59, 60};

// gBusy raised and the hourglass shown for the whole redraw, both given back
// however it ends.
class RedrawGuard {
public:
    RedrawGuard() : busy_(gBusy) {
        gBusy = true;
        cursor_ = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        if (cursor_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RedrawGuard() {
        if (cursor_) QGuiApplication::restoreOverrideCursor();
        gBusy = busy_;
    }
    RedrawGuard(const RedrawGuard&) = delete;
    RedrawGuard& operator=(const RedrawGuard&) = delete;

private:
    bool busy_;
    bool cursor_ = false;
};

void Progress(int16_t flag, int32_t percent) {
    if (flag != 0) SetProgress(percent);
}

void LinePass(RinkDraw& dc, const RedrawHooks& hooks) {
    for (dc.lineNo = 1; dc.lineNo < kLineRecords; ++dc.lineNo) {
        const int16_t type = dc.Line()[kLineType];
        if (!IsDrawnLineType(type)) continue;
        if (hooks.drawLine) hooks.drawLine(dc, type);
        else DrawLineStandIn(dc, type);
    }
}

void ObjectPass(RinkDraw& dc) {
    for (dc.objectNo = 1; dc.objectNo < kObjectRecords; ++dc.objectNo) {
        if (ObjectRenderer renderer = ObjectRendererOf(dc.Object()[kObjType])) renderer(dc);
        if (gPreviewing == 0) displayObjectText(dc);
        if (gQuickPreview != 0) displayObjectText(dc);
    }
}

bool TargetBigEnough(const RinkDraw& dc) {
    if (gPreviewing != 0) return dc.surface->ImageWidth() > 2 && dc.surface->ImageHeight() > 2;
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

void DisplayRinkThings(RinkDraw& dc, int16_t slotNo, int16_t progressFlag, int16_t surfaceFlag,
                       float referenceScale, const RedrawHooks& hooks) {
    ProcTrace trace("DisplayRinkThings");
    RedrawGuard guard;
    if (!dc.surface) dc.surface = &Surface();
    if (!TargetBigEnough(dc)) return;
    ImageCanvas& sf = *dc.surface;

    if (gPreviewing == 0) {
        int16_t fromCache = -1;
        if (surfaceFlag != 0) {
            gZoomRatio = gRinkScale / referenceScale;
            if (hooks.drawSurface) hooks.drawSurface(gSurfaceSlot, fromCache);
            else DrawSurface(slotNo, gSurfaceSlot, gRinkScale, fromCache, 0, 0, 1);
        }
        if (fromCache == -1) CopyCachedSurface(gSurfaceSlot);
        if (ReadNumber(dc.slot.rinkInfo[kRiLogoState]) != 0) {
            int16_t logoX = 0, logoY = 0;
            DrawLogoCutout(gSurfaceSlot, slotNo, gRinkScale, gZoomRatio, logoX, logoY);
        }
        DoAllGoalObj(dc, true);
        dc.box->SetPicture(sf.Picture());
        DoAllGoalObj(dc, false);
    }
    const bool antialiasAtStart = sf.Antialias();

    for (dc.lineNo = 1; dc.lineNo < kLineRecords; ++dc.lineNo) {
        if (dc.Line()[kLineType] != 8) continue;
        int16_t x1, y1, x2, y2;
        CalcHighlightEnds(dc, dc.Line()[kLineWidth], x1, y1, x2, y2);
        traceHighlightLine(dc, x1, y1, x2, y2);
    }
    Progress(progressFlag, 55);

    for (dc.objectNo = 1; dc.objectNo < kObjectRecords; ++dc.objectNo) {
        const int16_t type = dc.Object()[kObjType];
        if (type == 5) doOneTriangColoured(dc);
        else if (type == 9) doOneTriangObj(dc, 1);
        if (gPreviewing == 0 && gQuickPreview == 0) displayObjectText(dc);
    }
    Progress(progressFlag, 60);

    sf.SetAntialias(false);
    for (dc.objectNo = 1; dc.objectNo < kObjectRecords; ++dc.objectNo)
        if (dc.Object()[kObjType] == 11) displayTextObject(dc);
    sf.SetAntialias(antialiasAtStart);
    Progress(progressFlag, 65);

    LinePass(dc, hooks);
    Progress(progressFlag, 70);
    if (antialiasAtStart) {
        sf.SetAntialias(false);
        LinePass(dc, hooks);
        sf.SetAntialias(true);
    }
    Progress(progressFlag, 80);

    ObjectPass(dc);
    Progress(progressFlag, 90);
    if (antialiasAtStart) {
        sf.SetAntialias(false);
        ObjectPass(dc);
        sf.SetAntialias(true);
    }
    Progress(progressFlag, 95);

    if (gPreviewing == 0 && hooks.repaint) hooks.repaint();
}

namespace {

// The points of a free-hand point text, read once per text: every edit
// redraws all strokes, most of them unchanged.
const QList<QPointF>& FreeLinePoints(const QString& text) {
    static QHash<QString, QList<QPointF>> known;
    auto it = known.constFind(text);
    if (it != known.constEnd()) return *it;
    if (known.size() > 500) known.clear();
    QList<QPointF> points;
    const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        points << QPointF(ReadNumber(parts[i]), ReadNumber(parts[i + 1]));
    return *known.insert(text, points);
}

}  // namespace

void DrawLineStandIn(RinkDraw& dc, int16_t lineType) {
    gLastProc = "DrawLineStandIn";
    const LineRow& l = dc.Line();
    QList<QPointF> points;
    if (lineType >= 50) {
        points = FreeLinePoints(dc.slot.freeLinePoints[dc.lineNo]);
    } else {
        for (int c = kLinePoints; c <= kLineLastX && l[c] != kPointEnd; c += 2) points << QPointF(l[c], l[c + 1]);
    }
    // An arrow head at the end of a line that has an end symbol.
    if (l[kLineEnd] != 0 && points.size() >= 2) {
        const QPointF tip = points.last();
        QPointF from = points[points.size() - 2];
        for (qsizetype i = points.size() - 2; i >= 0 && QLineF(points[i], tip).length() < 6; --i) from = points[i];
        const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
        const double head = 7.0 * gRinkScale;
        for (double side : {0.45, -0.45})
            points << tip << QPointF(tip.x() - head * std::cos(angle + side), tip.y() - head * std::sin(angle + side));
    }
    const qsizetype bodyEnd = l[kLineEnd] != 0 && points.size() >= 6 ? points.size() - 4 : points.size();
    const bool dashed = lineType == 2 || lineType == 52;
    const int32_t color = RgbColor(l[kLineRed], l[kLineGreen], l[kLineBlue]);
    auto segments = [&](auto&& draw) {
        for (qsizetype i = 1; i < bodyEnd; ++i) draw(points[i - 1], points[i]);
        for (qsizetype i = bodyEnd; i + 1 < points.size(); i += 2) draw(points[i], points[i + 1]);
    };
    if (gPreviewing == 0) {
        BoxCanvas& box = *dc.box;
        box.SetDrawMode(vbCopyPen);
        box.SetForeColor(color);
        box.SetDrawWidth(std::max<int16_t>(1, l[kLineWidth]));
        box.SetDrawStyle(dashed ? vbDot : vbSolid);
        segments([&](QPointF a, QPointF b) { box.Line(a.x(), a.y(), b.x(), b.y()); });
        box.SetDrawStyle(vbSolid);
        return;
    }
    ImageCanvas& sf = *dc.surface;
    sf.SetPenMode(pmCopy);
    sf.SetPenColor(color);
    sf.SetPenWidth(SurfacePenWidth(std::max<int16_t>(1, l[kLineWidth])));
    segments([&](QPointF a, QPointF b) { sf.DrawLine(R32(a.x()), R32(a.y()), R32(b.x()), R32(b.y())); });
}

}  // namespace pf
