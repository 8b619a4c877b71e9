// Dragging the selected line: pressed between its points it moves whole,
// pressed on a point (a handle) only that point moves. The record follows the
// pointer on every move while an inverted copy shows it; the release redraws.
#include "editor/editor_state.h"
#include "editor/rink_steps.h"

#include "core/call_trace.h"
#include "render/free_hand_aids.h"
#include "render/line_bodies.h"
#include "render/line_state.h"
#include "tutorial/tutorial_player.h"

namespace pf {

namespace {

auto& L() { return gLines[gCurrentSlot][gSelectedNo]; }

void Segment(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { DrawDrawLinePart(x1, y1, x2, y2); }

void TraceSelectedCurve() { TraceCurveOf(gSelectedNo); }

void TraceFreeLine() {
    LineTarget();  // the rink box's line canvas, attached when it is not yet
    WithStoreLine(gSelectedNo, [](LineRecord& line) { drawThinFreeLine(line); });
}

void AllSegments() {
    auto& l = L();
    for (int k = 0; k + 10 < kLineCols && l[k + 9] != kEndMark; k += 2)
        Segment(l[k + 7], l[k + 8], l[k + 9], l[k + 10]);
}

// The segments that touch the grabbed point h, each drawn once.
void SegmentsAtHandle(int16_t hx, int16_t hy) {
    auto& l = L();
    const int h = gHandleNo;
    if (h > 7) Segment(hx, hy, l[h - 2], l[h - 1]);
    if (l[h + 2] != kEndMark) Segment(hx, hy, l[h + 2], l[h + 3]);
}

bool IsFreeHand(int16_t type) { return type >= 51 && type <= 60; }

void MoveWholeLine(int16_t dx, int16_t dy) {
    auto& l = L();
    int k = 0;
    for (; k + 10 < kLineCols && l[k + 9] != kEndMark; k += 2) {
        Segment(l[k + 7], l[k + 8], l[k + 9], l[k + 10]);
        l[k + 7] = int16_t(l[k + 7] + dx);
        l[k + 8] = int16_t(l[k + 8] + dy);
    }
    l[k + 7] = int16_t(l[k + 7] + dx);
    l[k + 8] = int16_t(l[k + 8] + dy);
    AllSegments();
}

void MoveHandle(int16_t dx, int16_t dy) {
    auto& l = L();
    const int h = gHandleNo;
    SegmentsAtHandle(l[h], l[h + 1]);
    l[h] = int16_t(l[h] + dx);
    l[h + 1] = int16_t(l[h + 1] + dy);
    SegmentsAtHandle(l[h], l[h + 1]);
}

void CurveStep(int16_t dx, int16_t dy) {
    auto& l = L();
    TraceSelectedCurve();
    if (RinkWork().gHandleHit == 0) {
        for (int c = 7; c <= 11; c += 2) {
            l[c] = int16_t(l[c] + dx);
            l[c + 1] = int16_t(l[c + 1] + dy);
        }
    } else {
        const int c = gHandleNo > 10 ? 11 : gHandleNo < 9 ? 7 : 9;
        l[c] = int16_t(l[c] + dx);
        l[c + 1] = int16_t(l[c + 1] + dy);
    }
    TraceSelectedCurve();
}

// A zone shows only its centre line while it is dragged.
void ZoneStep(int16_t dx, int16_t dy) {
    auto& l = L();
    Segment(l[9], l[10], l[7], l[8]);
    const bool moveFirst = RinkWork().gHandleHit == 0 || gHandleNo == 7;
    const bool moveSecond = RinkWork().gHandleHit == 0 || gHandleNo != 7;
    if (moveFirst) {
        l[7] = int16_t(l[7] + dx);
        l[8] = int16_t(l[8] + dy);
    }
    if (moveSecond) {
        l[9] = int16_t(l[9] + dx);
        l[10] = int16_t(l[10] + dy);
    }
    Segment(l[9], l[10], l[7], l[8]);
}

void FreeLineStep(int16_t dx, int16_t dy) {
    TraceFreeLine();
    WithStoreLine(gSelectedNo, [&](LineRecord& line) { moveFreeLine(line, dx, dy); });
    TraceFreeLine();
}

}  // namespace

void LineDragStart(int16_t ix, int16_t iy) {
    ProcTrace trace("LineDragStart");
    const RinkFeedbackGathering gathered;
    const int16_t type = L()[kLineType];
    if (type == 7) TraceSelectedCurve();
    else if (type == 8) Segment(L()[9], L()[10], L()[7], L()[8]);
    else if (IsFreeHand(type)) TraceFreeLine();
    else if (RinkWork().gHandleHit == 0) AllSegments();
    else SegmentsAtHandle(L()[gHandleNo], L()[gHandleNo + 1]);
    RinkFeedbackDrawn();
    RinkWork().gMouseDownX = ix;
    RinkWork().gMouseDownY = iy;
    gEditState = gEditState == c_ModeLineSelected ? c_ModeDragLine : c_ModeDragModifyLine;
    TutReturn(119, 0);
}

// The strokes of straight segments show only the part of the box they
// changed; a curve or a free-hand line traced again shows the whole box.
void LineDragStep(int16_t ix, int16_t iy) {
    if (!InsideDrawableArea(ix, iy)) return;
    const int16_t dx = int16_t(ix - RinkWork().gMouseDownX), dy = int16_t(iy - RinkWork().gMouseDownY);
    const int16_t type = L()[kLineType];
    const RinkFeedbackGathering gathered;
    if (IsFreeHand(type)) {
        FreeLineStep(dx, dy);
        RinkFeedbackDrawn();
    } else if (type == 7) {
        CurveStep(dx, dy);
        RinkFeedbackDrawn();
    } else if (type == 8) ZoneStep(dx, dy);
    else if (RinkWork().gHandleHit == 0) MoveWholeLine(dx, dy);
    else MoveHandle(dx, dy);
    RinkWork().gMouseDownX = ix;
    RinkWork().gMouseDownY = iy;
}

}  // namespace pf
