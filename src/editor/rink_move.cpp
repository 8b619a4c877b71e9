// The move on the rink box: the live feedback of each editor state, drawn
// with a self-inverting pen (the previous feedback drawn once more erases it),
// and the start and steps of drags. A move never redraws the rink, never
// marks the drill changed and never shows a message.
#include "editor/editor_state.h"
#include "editor/rink_steps.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "model/number_text.h"
#include "render/highlight_zones.h"
#include "render/line_bodies.h"
#include "render/rink_helpers.h"

namespace pf {

namespace {

// Kinds 11 to 15 are dragged inside the editor with a move box; the other kinds leave through the
// system drag of RinkBox_OLEDrag. Start and step must both ask here, so that one drag keeps to one
// way.
bool BoxDraggedKind(int16_t kind) { return kind >= 11 && kind <= 15; }

// Turns by the change of the pointer's angle since the last move, not by the angle itself:
// gDragRefX holds the running turn, gDragRefY the last pointer angle. With a turn of 350 and a
// pointer going from 10 to 25 degrees, d is 15 and 365 wraps to 5. A pointer crossing from 359 to
// 1 gives d = -358, which is the same turn as +2.
void RotationStep(int16_t ix, int16_t iy) {
    int16_t a = 0;
    CalcAngle(SelectedObject()[kObjBoxLeft], SelectedObject()[kObjBoxTop], ix, iy, a);
    RinkDraw dc = RinkContext();
    // Erases the feedback at the old turn, so it has to run before gDragRefX changes.
    ShowDragAngle(dc, RinkWork().gDragRefX, gSelectedNo);
    const int16_t d = int16_t(a - RinkWork().gDragRefY);
    RinkWork().gDragRefY = a;
    int running = RinkWork().gDragRefX + d;
    if (running > 360) running -= 360;
    if (running < -360) running += 360;
    RinkWork().gDragRefX = int16_t(running);
    RinkWork().gMouseDownX = ix;
    RinkWork().gMouseDownY = iy;
    ShowDragAngle(dc, RinkWork().gDragRefX, gSelectedNo);
    RinkFeedbackDrawn();
}

// Sets the box point from the object's stored position and the drag offset; the pointer plays no
// part.
void FollowObjectCentre() {
    RinkWork().gMouseDownX = int16_t(SelectedObject()[kObjX] + RinkWork().gDragRefX);
    RinkWork().gMouseDownY = int16_t(SelectedObject()[kObjY] + RinkWork().gDragRefY);
}

void ObjectDragStart(int16_t ix, int16_t iy) {
    // Read before the mode request, because the choice of sample display below still depends on
    // where the drag began.
    const bool fromSelection = gEditState == c_ModeObjectSelected;
    if (BoxDraggedKind(SelectedObject()[kObjType])) {
        RinkWork().gMouseDownX = ix;
        RinkWork().gMouseDownY = iy;
        // This first box is what the next ObjectDragStep erases, at the point just stored.
        DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
        RinkFeedbackDrawn();
        RequestMode(fromSelection ? c_ModeDragStart : c_ModeDragModify);
        if (fromSelection) DisplayCurrentMode(SampleVisibility::Hidden);
        return;
    }
    FollowObjectCentre();
    // The drag state has to be in place before RinkBox_OLEDrag runs: RinkBox_OLECompleteDrag acts
    // only in the two drag states, and a cancel uses them to pick the selection to return to.
    RequestMode(fromSelection ? c_ModeDragStart : c_ModeDragModify);
    RinkBox_OLEDrag();
}

void ObjectDragStep(int16_t ix, int16_t iy) {
    // Outside the area the box stays at its last place and the stored point is left alone, so the
    // next step inside still erases the right box.
    if (!InsideDrawableArea(ix, iy)) {
        SetDrillBoxPointer(12);
        return;
    }
    SetDrillBoxPointer(1);
    if (!BoxDraggedKind(SelectedObject()[kObjType])) {
        FollowObjectCentre();
        return;
    }
    DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
    RinkWork().gMouseDownX = ix;
    RinkWork().gMouseDownY = iy;
    DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
    RinkFeedbackDrawn();
}

// Needs a box already on screen at gMouseDownX, gMouseDownY; without one, the first call would
// draw a stray box instead of erasing.
void MoveBoxTo(int16_t ix, int16_t iy) {
    DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
    RinkWork().gMouseDownX = ix;
    RinkWork().gMouseDownY = iy;
    DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
    RinkFeedbackDrawn();
}

void LogoDragStart(int16_t ix, int16_t iy) {
    MoveBoxTo(ix, iy);
    gEditState = c_ModeLogoDrag;
}

void LogoDragStep(int16_t ix, int16_t iy) {
    if (!InsideDrawableArea(ix, iy)) {
        SetDrillBoxPointer(12);
        return;
    }
    SetDrillBoxPointer(1);
    MoveBoxTo(ix, iy);
}

// The width kept in the line record is also the memory of what is on screen: the old stroke is
// rebuilt from it and erased before the new width is stored. gPrevPointX and gPrevPointY stay at
// the second press throughout.
void ZoneBandStep(int16_t ix, int16_t iy) {
    auto& row = gLines[gCurrentSlot][gLineNo];
    RinkDraw dc = RinkContext();
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CalcHighlightEnds(dc, row[kLineWidth], x1, y1, x2, y2);
    traceHighlightLine(dc, x1, y1, x2, y2);
    int16_t width = row[kLineWidth];
    CalculateHighlightWidth(dc, width, ix, iy, RinkWork().gPrevPointX, RinkWork().gPrevPointY);
    row[kLineWidth] = width;
    CalcHighlightEnds(dc, width, x1, y1, x2, y2);
    traceHighlightLine(dc, x1, y1, x2, y2);
}

void CurveBandStep(int16_t ix, int16_t iy) {
    auto& row = gLines[gCurrentSlot][gLineNo];
    TraceCurveOf(gLineNo);
    // After the second press gPointNo is 11, so the pointer goes into columns 11 and 12 as the
    // provisional third point, and the end mark in column 13 stays.
    row[gPointNo] = ix;
    row[gPointNo + 1] = iy;
    TraceCurveOf(gLineNo);
}

void StraightBandStep(int16_t ix, int16_t iy, bool zoneStroke) {
    const auto& row = gLines[gCurrentSlot][gLineNo];
    // The anchor is the last point placed: columns 7 and 8 while gPointNo is 9, columns 9 and 10
    // once it is 11.
    const int16_t ax = row[gPointNo - 2], ay = row[gPointNo - 1];
    RinkDraw dc = RinkContext();
    // Reads the previous point at each call, so the first call erases the old band and the second
    // draws the new one.
    auto band = [&] {
        if (zoneStroke) traceHighlightLine(dc, ax, ay, RinkWork().gPrevPointX, RinkWork().gPrevPointY);
        else DrawDrawLine(ax, ay, RinkWork().gPrevPointX, RinkWork().gPrevPointY);
    };
    band();
    RinkWork().gPrevPointX = ix;
    RinkWork().gPrevPointY = iy;
    band();
}

void RubberBand(int16_t ix, int16_t iy) {
    if (!InsideDrawableArea(ix, iy)) {
        SetDrillBoxPointer(12);
        return;
    }
    // gPointNo is 9 after the first press and 11 after the second.
    const bool twoFixed = gPointNo >= 11;
    if (gCurKind == 7 && twoFixed) CurveBandStep(ix, iy);
    else if (gCurKind == 8 && twoFixed) ZoneBandStep(ix, iy);
    else StraightBandStep(ix, iy, gCurKind == 8);
    RinkFeedbackDrawn();
}

// One raw point a move; the table takes 6000 and the capture stops there.
void FreeHandPoint(int16_t ix, int16_t iy) {
    if (!InsideDrawableArea(ix, iy)) {
        SetDrillBoxPointer(12);
        return;
    }
    // The count lives in both gPointNo and the buffer; it is copied in before the capture and back
    // after it, so the two agree.
    RinkWork().gFreeHandPoints.pointNo = gPointNo;
    if (RinkWork().gFreeHandPoints.pointNo > kFreeHandCapacity) return;
    RinkWork().gFreeHandPoints.Capture(ix, iy);
    gPointNo = int16_t(RinkWork().gFreeHandPoints.pointNo);
    BoxCanvas& box = RinkCanvas();
    box.SetDrawMode(vbXorPen);
    box.SetForeColor(0xFFFFFF);
    box.PSet(ix, iy);
    RinkFeedbackDrawn();
}

// The first move only draws, as there is nothing to erase yet; gPlaceBoxShown records that a box
// is up.
void PlacingBox(int16_t ix, int16_t iy) {
    if (!RinkWork().gPlaceBoxShown) {
        RinkWork().gMouseDownX = ix;
        RinkWork().gMouseDownY = iy;
        DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
        RinkWork().gPlaceBoxShown = true;
        RinkFeedbackDrawn();
        return;
    }
    MoveBoxTo(ix, iy);
}

void Dispatch(int16_t button, int16_t ix, int16_t iy) {
    // An exact match: a value with further buttons in it, such as 3, does not count as a left
    // drag.
    const bool leftAlone = button == 1;
    switch (EffectiveState()) {
    case c_ModeRotate:
    case c_ModeRotateModify: RotationStep(ix, iy); break;
    case c_ModeLineSelected:
        if (leftAlone) LineDragStart(ix, iy);
        break;
    case c_ModeModifyLine:
        if (leftAlone && RinkWork().gModifyMissed != 1) LineDragStart(ix, iy);
        break;
    case c_ModeDragLine:
    case c_ModeDragModifyLine:
        if (leftAlone) LineDragStep(ix, iy);
        break;
    case c_ModeObjectSelected:
        if (leftAlone) ObjectDragStart(ix, iy);
        break;
    case c_ModeModifyObject:
        if (leftAlone && RinkWork().gModifyMissed == 0) ObjectDragStart(ix, iy);
        break;
    case c_ModeDragStart:
    case c_ModeDragModify: ObjectDragStep(ix, iy); break;
    case c_ModeLogoPicked: LogoDragStart(ix, iy); break;
    case c_ModeLogoDrag: LogoDragStep(ix, iy); break;
    case c_ModeDrawing: RubberBand(ix, iy); break;
    case c_ModeDrawingFree:
        if (leftAlone) FreeHandPoint(ix, iy);
        break;
    case c_ModeObjectArmed: PlacingBox(ix, iy); break;
    default: break;
    }
}

}  // namespace

void RinkBox_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y) {
    ProcTrace trace("RinkBox_MouseMove");
    GuardedStep([&] { Dispatch(button, ToInt16(x), ToInt16(y)); });
}

void RinkBox_OLEDragOver(float x, float y) {
    const int16_t px = ToInt16(x), py = ToInt16(y);
    if (!RinkWork().gPlaceBoxShown) {
        // Offset from pointer to object position, kept for the whole drag. An object at 100 first
        // met at x = 90 gives 10, so a later x = 120 puts the box at 130; RinkBox_OLEDragDrop adds
        // the same offset, so the object lands where the box was.
        RinkWork().gDragRefX = ToInt16(float(SelectedObject()[kObjX]) - x);
        RinkWork().gDragRefY = ToInt16(float(SelectedObject()[kObjY]) - y);
        RinkWork().gMouseDownX = px;
        RinkWork().gMouseDownY = py;
        DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
        // Also tells the end of the drag that a box is left to erase.
        RinkWork().gPlaceBoxShown = true;
    } else {
        DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
        RinkWork().gMouseDownX = ToInt16(float(RinkWork().gDragRefX) + x);
        RinkWork().gMouseDownY = ToInt16(float(RinkWork().gDragRefY) + y);
        DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
    }
    RinkFeedbackDrawn();
}

}  // namespace pf
