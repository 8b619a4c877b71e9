// Lines drawn press by press: the first point (or the start of a free-hand
// stroke), each further point of a line of segments, the three presses of a
// curve and of a highlight zone, and the right press that ends or cancels the
// line. The line record is kept closed by its end mark after its last point
// while it is drawn, so a save or a redraw in between never meets an open record.
#include "editor/editor_state.h"
#include "editor/rink_steps.h"

#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "workarea/work_area_state.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "render/highlight_zones.h"
#include "render/line_bodies.h"
#include "render/line_geometry.h"

namespace pf {

namespace {

constexpr int16_t kSegmentLimitColumn = 74;  // 34 points placed

const char* const kSegmentHint =
    "- Bougez la souris puis cliquez avec le bouton gauche pour indiquer où se termine le prochain segment de "
    "la ligne.\r\n- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour TERMINER la ligne.";
const char* const kCurveHint =
    "- Bougez la souris jusqu'à ce que vous obteniez la courbe désirée puis cliquez avec le bouton gauche pour "
    "terminer la courbe.\r\n- Cliquez avec le bouton droit (ou appuyez sur Échappe/ESC) pour annuler la courbe.";
const char* const kZoneHint =
    "- Bougez la souris jusqu'à ce que vous obteniez la largeur désirée puis cliquez avec le bouton gauche pour "
    "terminer la zone.\r\n- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour ANNULER.";

// The line being drawn, from its first press until it is completed, ended,
// cancelled or closed: its slot, record and first point.
struct OpenLine {
    bool open = false;
    int16_t slot = 0, line = 0, x = 0, y = 0;
};
OpenLine gOpen;

auto& Row() { return gLines[gCurrentSlot][gLineNo]; }

bool IsOpenLine() {
    if (!gOpen.open || gOpen.slot != gCurrentSlot || gOpen.line != gLineNo) return false;
    const auto& row = Row();
    return row[kLineType] != 0 && row[kLineFirstPoint] == gOpen.x &&
           (row[kLineFirstPoint] == kEndMark || row[kLineFirstPoint + 1] == gOpen.y);
}

void TraceDrawnCurve() { TraceCurveOf(gLineNo); }

void TraceZone(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    RinkDraw dc = RinkContext();
    traceHighlightLine(dc, x1, y1, x2, y2);
}

// The zone stroke at the zone's own width between the ends that width gives.
void TraceZoneAtWidth() {
    RinkDraw dc = RinkContext();
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CalcHighlightEnds(dc, Row()[kLineWidth], x1, y1, x2, y2);
    traceHighlightLine(dc, x1, y1, x2, y2);
}

int16_t ZoneWidthAt(int16_t px, int16_t py) {
    RinkDraw dc = RinkContext();
    int16_t width = 1;
    CalculateHighlightWidth(dc, width, px, py, RinkWork().gPrevPointX, RinkWork().gPrevPointY);
    return width;
}

// The rubber band from the first point: the zone's stroke or a plain line.
void TraceFirstRubber() {
    const auto& row = Row();
    const RinkHandlerValues& w = RinkWork();
    if (row[kLineType] == 8)
        TraceZone(row[kLineFirstPoint], row[kLineFirstPoint + 1], w.gPrevPointX, w.gPrevPointY);
    else
        DrawDrawLine(row[kLineFirstPoint], row[kLineFirstPoint + 1], w.gPrevPointX, w.gPrevPointY);
}

void WriteNewLine(int16_t type, int16_t px, int16_t py) {
    auto& row = Row();
    std::fill(row.begin() + kLineType, row.end(), int16_t(0));
    row[kLineType] = type;
    row[kLineEndType] = NextDrawing().gCurEndType;
    row[kLineWidth] = NextDrawing().gCurWidth;
    row[kLineRed] = gCurColorR;
    row[kLineGreen] = gCurColorG;
    row[kLineBlue] = gCurColorB;
    row[kLineFirstPoint] = px;
    row[kLineFirstPoint + 1] = py;
    gFreeLinePoints[gCurrentSlot][gLineNo].clear();
    gOpen = {true, gCurrentSlot, gLineNo, px, py};
}

void StartPointLine(int16_t px, int16_t py) {
    WriteNewLine(gCurKind, px, py);
    auto& row = Row();
    row[kLineFirstPoint + 2] = kEndMark;
    gPointNo = 9;
    RinkWork().gPrevPointX = int16_t(px + 1);
    RinkWork().gPrevPointY = int16_t(py + 1);
    if (gCurKind == 8) {
        row[kLineWidth] = 15;
        TraceZone(px, py, RinkWork().gPrevPointX, RinkWork().gPrevPointY);
    } else {
        DrawDrawLine(px, py, RinkWork().gPrevPointX, RinkWork().gPrevPointY);
    }
    RequestMode(gFreeHandMode == 0 ? c_ModeDrawing : c_ModeDrawingFree);
}

void StartStroke(int16_t px, int16_t py) {
    WriteNewLine(int16_t(gCurKind + 50), px, py);
    gOpen.x = kEndMark;  // a stroke keeps its end mark in its first point column
    Row()[kLineFirstPoint] = kEndMark;
    Row()[kLineFirstPoint + 1] = 0;
    RinkWork().gFreeHandPoints.Clear();
    RinkWork().gFreeHandPoints.Capture(px, py);
    BoxCanvas& box = RinkCanvas();
    box.SetDrawMode(vbXorPen);
    box.SetForeColor(0xFFFFFF);
    box.PSet(px, py);
    gPointNo = int16_t(RinkWork().gFreeHandPoints.pointNo);
    RequestMode(c_ModeDrawingFree);
}

void CompleteCurve() {
    WithStoreLine(gLineNo, [](LineRecord&) { CalcCurveThird(); });
    Row()[13] = kEndMark;
    gOpen.open = false;
}

void CompleteZone() {
    RinkDraw dc = RinkContext();
    GenHighlightLines(dc);
    gOpen.open = false;
}

void CurvePoint(int16_t px, int16_t py) {
    auto& row = Row();
    if (gPointNo < 11) {
        DrawDrawLine(row[kLineFirstPoint], row[kLineFirstPoint + 1], RinkWork().gPrevPointX, RinkWork().gPrevPointY);
        row[9] = px;
        row[10] = py;
        gPointNo = 11;
        row[11] = int16_t(px + 1);
        row[12] = int16_t(py + 1);
        row[13] = kEndMark;
        TraceDrawnCurve();
        ShowInstruction(QString::fromUtf8(kCurveHint));
        return;
    }
    TraceDrawnCurve();  // erased where the move last drew it, before the press point is its third point
    row[11] = px;
    row[12] = py;
    CompleteCurve();
    RequestMode(c_ModeLineArmed);
    RedrawRink();
}

void ZonePoint(int16_t px, int16_t py) {
    auto& row = Row();
    if (gPointNo <= 10) {
        TraceFirstRubber();
        row[9] = px;
        row[10] = py;
        row[11] = kEndMark;
        row[kLineWidth] = ZoneWidthAt(px, py);
        TraceZoneAtWidth();
        gPointNo = 11;
        RinkWork().gPrevPointX = px;
        RinkWork().gPrevPointY = py;
        ShowInstruction(QString::fromUtf8(kZoneHint));
        return;
    }
    TraceZoneAtWidth();
    row[kLineWidth] = ZoneWidthAt(px, py);
    TraceZoneAtWidth();
    CompleteZone();
    RequestMode(c_ModeLineArmed);
    RedrawRink();
}

void SegmentPoint(int16_t px, int16_t py) {
    auto& row = Row();
    const int16_t ax = row[gPointNo - 2], ay = row[gPointNo - 1];
    // The band shown becomes the segment placed, ending where the press is.
    if (RinkWork().gPrevPointX != px || RinkWork().gPrevPointY != py) {
        DrawDrawLine(ax, ay, RinkWork().gPrevPointX, RinkWork().gPrevPointY);
        DrawDrawLine(ax, ay, px, py);
    }
    row[gPointNo] = px;
    row[gPointNo + 1] = py;
    gPointNo = int16_t(gPointNo + 2);
    row[gPointNo] = kEndMark;
    RinkWork().gPrevPointX = int16_t(px + 1);
    RinkWork().gPrevPointY = int16_t(py + 1);
    DrawDrawLine(px, py, RinkWork().gPrevPointX, RinkWork().gPrevPointY);
    ShowInstruction(QString::fromUtf8(kSegmentHint));
}

void SegmentLimitMessage() {
    const QString count = NumText(33) + ")";
    if (gLanguage == 1) MsgBox("Nombre maximal de segments pour une ligne. (" + count, vbExclamation, "Message");
    else MsgBox("Maximum number of segments for a line. (" + count, vbExclamation, "Notice");
}

void DropLine() {
    Row()[kLineType] = 0;
    gFreeLinePoints[gCurrentSlot][gLineNo].clear();
}

}  // namespace

void StartLine(int16_t px, int16_t py) {
    ProcTrace trace("StartLine");
    MarkSlotModified();
    GetNextEmptyLine();
    if (gLineNo != 0) {
        if (gFreeHandMode == 0 || gCurKind == 5 || gCurKind == 7 || gCurKind == 8) StartPointLine(px, py);
        else StartStroke(px, py);
        RinkFeedbackDrawn();
    }
    FocusRink();
}

void AddLinePoint(int16_t px, int16_t py) {
    ProcTrace trace("AddLinePoint");
    const BoxCanvas& box = RinkCanvas();
    if (!(px > 0 && py > 10 && px < box.ScaleWidth() && py < box.ScaleHeight())) {
        Beep();
    } else if (gPointNo >= kSegmentLimitColumn) {
        SegmentLimitMessage();
    } else {
        switch (Row()[kLineType]) {
        case 7: CurvePoint(px, py); break;
        case 8: ZonePoint(px, py); break;
        default: SegmentPoint(px, py); break;
        }
        RinkFeedbackDrawn();
    }
    FocusRink();
}

void EndOrCancelLine() {
    ProcTrace trace("EndOrCancelLine");
    gOpen.open = false;  // the mode request below must not close it a second time
    RequestMode(c_ModeLineArmed);
    auto& row = Row();
    const int16_t type = row[kLineType];
    if (gPointNo > 10 && type == 7) {
        TraceDrawnCurve();
        DropLine();
    } else if (gPointNo > 10 && type == 8) {
        TraceZoneAtWidth();
        DropLine();
    } else if (gPointNo > 10) {
        // The redraw replaces the band and the inverted segments with the line itself.
        row[gPointNo] = kEndMark;
        RedrawRink();
    } else {
        TraceFirstRubber();
        DropLine();
    }
    RinkFeedbackDrawn();
    FocusRink();
}

void CloseLineBeingDrawn() {
    if (!IsOpenLine()) {
        gOpen.open = false;
        return;
    }
    ProcTrace trace("CloseLineBeingDrawn");
    gOpen.open = false;
    auto& row = Row();
    const int16_t type = row[kLineType];
    // The release ends strokes and free-hand shots before it asks for the next mode.
    const bool endedByRelease = type > 50 ? !gFreeLinePoints[gCurrentSlot][gLineNo].isEmpty()
                                          : gEditState == c_ModeDrawingFree && type == 5 && gPointNo > 10;
    if (endedByRelease) return;
    if (type > 50) {
        // A stroke the release did not end yet: converted as the release would.
        FreeHandBuffer& stroke = RinkWork().gFreeHandPoints;
        stroke.pointNo = gPointNo;
        EraseTempFreeHand(stroke, RinkCanvas());
        if (ConvertFreeHand(stroke, type, gRinkScale, gFreeLinePoints[gCurrentSlot][gLineNo]) != 1)
            DropLine();
        RedrawRink();
        return;
    }
    if (gPointNo <= 9) {
        TraceFirstRubber();
        DropLine();
        RinkFeedbackDrawn();
        return;
    }
    if (type == 7) CompleteCurve();
    else if (type == 8) CompleteZone();
    else row[gPointNo] = kEndMark;
    RedrawRink();
}

}  // namespace pf
