// The table of line renderers by line type.
#include "render/line_renderers.h"

#include "render/line_bodies.h"
#include "platform/raster_ops.h"
#include "render/line_canvas.h"

#include <algorithm>

namespace pf {

namespace {
// Picks the renderer for a line's type and runs it on that line. DrawStoreLine builds a temporary
// record from stored columns and passes it to DrawOneLine, which looks up the row here, refreshes
// both canvases and calls the row's function. Renderers get no line argument, so the line is
// handed over through DrawnLineScope before the call.
const LineKindRow kLineKinds[] = {
    {1, "doOneNormalLine", [] { doOneNormalLine(); }},
    {2, "doOneDashLine", [] { doOneDashLine(); }},
    {3, "doOneReculLine", [] { doOneReculLine(); }},
    {4, "doOnewPuckLine", [] { doOnewPuckLine(false); }},
    {5, "doOneShootLine", [] { doOneShootLine(); }},
    {6, "doOneSideStepLine", [] { doOneSideStepLine(); }},
    {7, "doOneCurveLine", [] { doOneCurveLine(); }},
    {9, "doOneReculLine_Puck", [] { doOneReculLine_Puck(); }},
    {10, "doOnewPuckLine", [] { doOnewPuckLine(true); }},
    {51, "doOneNormalFree", [] { doOneNormalFree(); }},
    {52, "doOneDashFree", [] { doOneDashFree(); }},
    {53, "doOneReculFree", [] { doOneReculFree(); }},
    {54, "doOnewPuckFree", [] { doOnewPuckFree(false); }},
    {56, "doOneSideStepFree", [] { doOneSideStepFree(); }},
    {59, "doOneReculFree_wPuck", [] { doOneReculFree_wPuck(); }},
    {60, "doOnewPuckFree", [] { doOnewPuckFree(true); }},
};
}  // namespace

const LineKindRow* LineKindOf(int16_t lineType) {
    for (const LineKindRow& row : kLineKinds)
        if (row.lineType == lineType) return &row;
    return nullptr;
}

void DrawOneLine(LineRecord& line) {
    const LineKindRow* row = LineKindOf(line.LineType());
    if (!row) return;
    // Other drawings may have changed the canvases' pens since the last line.
    LineTarget();
    // The LineTarget call above is made for its side effect: it attaches canvases when there are
    // none, so both pointers can be used here.
    LineDrawing().gRinkBoxCanvas->PullState();
    LineDrawing().gSurfaceCanvas->PullState();
    const DrawnLineScope drawn(line);
    // A line is hundreds of short strokes: one painter for all of them.
    PaintBatch batch;
    row->draw();
}

void DrawStoreLine(int16_t* columns, const QString& freePoints, const int16_t* printColumns) {
    LineRecord line;
    // The caller's array must hold 76 values, as column 0 is copied too.
    std::copy(columns, columns + 76, line.col.begin());
    line.freePoints = freePoints;
    LineRecord printed;
    // gPrintItemLine will point at a local record, so the earlier pointer is kept and put back
    // before that record goes away.
    LineRecord* savedPrint = LineDrawing().gPrintItemLine;
    if (printColumns) {
        std::copy(printColumns, printColumns + 76, printed.col.begin());
        LineDrawing().gPrintItemLine = &printed;
    }
    DrawOneLine(line);
    LineDrawing().gPrintItemLine = savedPrint;
    columns[1] = line.col[1];
}

}  // namespace pf
