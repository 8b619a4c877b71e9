// The release of the left button on the rink: it ends a line drag, the drop
// of a dragged text or goal, a shot or stroke drawn free hand, a click or drag
// on the logo and the rotation of a goal, stores the result, redraws and
// chooses the next state. In every other state the release does nothing.
#include "editor/rink_release.h"

#include "editor/editor_state.h"

#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/views.h"
#include "core/error_report.h"
#include "model/number_text.h"
#include "render/highlight_zones.h"
#include "render/line_geometry.h"
#include "render/rink_fonts.h"
#include "render/store_slots.h"
#include "render/surface_services.h"
#include "sheet/sheet_view.h"
#include "tutorial/tutorial_player.h"

#include <cmath>

namespace pf {

namespace {

// The pointer of the rink box and of the sheet back to the arrow, after a
// drag showed the no-drop pointer outside the rink.
void DefaultPointers() {
    View<SheetRinkView>().ResetRinkPointer();
    SetDrillBoxPointer(0);
}

// States 14 and 16: the move handler moved the points already. A zone's
// outline and a curve's third point follow its points before the redraw, so
// the rink shows the line where it now is.
void EndLineDrag() {
    MarkSlotModified();
    RemoveHighlight();
    const int16_t type = gLines[gCurrentSlot][gSelectedNo][kLineType];
    if (type == 8) {
        gLineNo = gSelectedNo;
        RinkDraw dc = RinkContext();
        GenHighlightLines(dc);
    } else if (type == 7) {
        gLineNo = gSelectedNo;
        WithStoreLine(gSelectedNo, [](LineRecord&) { CalcCurveThird(); });
    }
    RedrawRink();
    if (gEditState == c_ModeDragModifyLine) {
        gEditState = c_ModeModifyLine;
        HighlightSelected(gEditState, gSelectedNo, false);
    } else {
        RequestMode(c_ModeLineSelected);
        HighlightSelected(gEditState, gSelectedNo, true);
    }
    TutReturn(120, 0);
    FocusRink();
}

// A shot drawn free hand keeps exactly its two points; one released within
// 6 units of its start is withdrawn.
void EndShot(float x, float y) {
    auto& line = gLines[gCurrentSlot][gLineNo];
    const float dx = x - float(line[gPointNo - 2]), dy = y - float(line[gPointNo - 1]);
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > 6.0f) {
        line[gPointNo] = Nearest(x);
        line[gPointNo + 1] = Nearest(y);
        gPointNo = int16_t(gPointNo + 2);
        line[gPointNo] = kEndMark;
    } else {
        line[kLineType] = 0;
    }
    RequestMode(c_ModeLineArmed);
    RedrawRink();
    FocusRink();
}

// A free-hand stroke becomes its point text; one of two points or fewer is
// withdrawn.
void EndFreeHand() {
    RinkWork().gFreeHandPoints.pointNo = gPointNo;
    RinkWork().gFreeHandPoints.points[size_t(std::min<int>(gPointNo, kFreeHandCapacity + 1))][0] = kEndMark;
    EraseTempFreeHand(RinkWork().gFreeHandPoints, RinkCanvas());
    auto& line = gLines[gCurrentSlot][gLineNo];
    QString& points = gFreeLinePoints[gCurrentSlot][gLineNo];
    if (ConvertFreeHand(RinkWork().gFreeHandPoints, line[kLineType], gRinkScale, points) != 1) {
        line[kLineType] = 0;
        points.clear();
    }
    RequestMode(c_ModeLineArmed);
    RedrawRink();
    FocusRink();
}

void LogoReleased() {
    DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
    DefaultPointers();
    gEditState = gSavedEditState;
}

// The logo moves to the box's place; the drill changed, so it is marked.
void LogoDrop(float x, float y) {
    DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
    if (!InsideRink(x, y)) {
        DefaultPointers();
        gEditState = gSavedEditState;
        Beep();
        return;
    }
    View<SheetRinkView>().ResetRinkPointer();
    gRinkInfo[gCurrentSlot][kInfoLogoX] = SingleNumText(float(RinkWork().gDragRefX) + x);
    gRinkInfo[gCurrentSlot][kInfoLogoY] = SingleNumText(float(RinkWork().gDragRefY) + y);
    gEditState = gSavedEditState;
    MarkSlotModified();
    float factor = float(ReadNumber(GetOneRinkInfo(gCurrentSlot, QStringLiteral("xReScale="))));
    if (!(factor > 0)) factor = 1.0f;  // a slot without its factor is drawn at its own scale
    RedrawRink(RinkSurface::Rebuilt, factor);
}

void EndRotation() {
    auto& goal = SelectedObject();
    RinkWork().gDragRefY = GoalBaseAngle(goal[kObjType]);
    goal[kObjAngle] = StoredGoalAngle(RinkWork().gDragRefX, goal[kObjType]);
    MarkSlotModified();
    RemoveHighlight();
    RedrawRink();
    if (gEditState == c_ModeRotateModify) {
        gEditState = c_ModeModifyObject;
        HighlightSelected(gEditState, gSelectedNo, false);
    } else {
        RequestMode(c_ModeObjectSelected);
        HighlightSelected(gEditState, gSelectedNo, true);
    }
}

// The box of a text object: its text measured on the rink box in its own
// font (a font that is not installed is replaced by its fallback in the drill).
void TextBox(std::array<int16_t, kObjectCols>& o, float px, float py) {
    gTextNo = o[kObjTextNo];
    if (gTextNo < 0 || gTextNo > kMaxObjectTexts) throw RunTimeError::SubscriptOutOfRange();
    QString& fontName = gObjectTexts[gCurrentSlot][gTextNo][kTextFontName];
    BoxCanvas& box = RinkCanvas();
    QFont font = box.State().Font;
    if (!fontName.isEmpty()) font = RinkFont(CheckFontName(fontName), 8);
    font.setPointSizeF(double(MaxOfTwo(o[kObjFontSize], 200)) / 100.0);
    font.setBold(o[kObjBold] != 0);
    font.setItalic(o[kObjItalic] != 0);
    font.setUnderline(o[kObjUnderline] != 0);
    box.SetFont(font);
    const QString& text = gObjectTexts[gCurrentSlot][gTextNo][kTextBody];
    const int16_t w = Nearest(box.TextWidth(text)), h = Nearest(box.TextHeight(text));
    o[kObjX] = Nearest(px);
    o[kObjY] = Nearest(py);
    o[kObjBoxLeft] = Nearest(px - 2);
    o[kObjBoxTop] = Nearest(py);
    o[kObjBoxRight] = Nearest(px + w);
    o[kObjBoxBottom] = Nearest(py + h);
}

}  // namespace

bool InsideRink(float x, float y) {
    const BoxCanvas& box = RinkCanvas();
    return x > 0 && y > 10 && x < float(box.ScaleWidth()) - 2 && y < float(box.ScaleHeight()) - 2;
}

int16_t GoalBaseAngle(int16_t goalKind) {
    switch (goalKind) {
    case kObjGoalLeft: return 270;
    case kObjGoalRight: return 90;
    case kObjGoalTop: return 180;
    default: return 0;
    }
}

// Within 10 degrees of its own side a goal snaps back to it.
int16_t StoredGoalAngle(int16_t runningAngle, int16_t goalKind) {
    int a = runningAngle - GoalBaseAngle(goalKind);
    if (a > 360) a -= 360;
    if (a < -360) a += 360;
    if (-10 < a && a < 10) a = 0;
    if (a < -350 || a > 350) a = 0;
    return int16_t(a);
}

void PlaceDroppedObject(std::array<int16_t, kObjectCols>& o, float px, float py) {
    const float s = gRinkScale;
    const int16_t type = o[kObjType];
    if (type == kObjText) {
        TextBox(o, px, py);
        return;
    }
    o[kObjX] = Nearest(px);
    o[kObjY] = Nearest(py);
    if (type >= kObjGoalLeft && type <= kObjGoalBottom) {
        const bool upright = type == kObjGoalLeft || type == kObjGoalRight;
        o[kObjBoxLeft] = Nearest(px);
        o[kObjBoxTop] = Nearest(py);
        o[kObjBoxRight] = Nearest(px + (upright ? 14 : 30) * s);
        o[kObjBoxBottom] = Nearest(py + (upright ? 30 : 14) * s);
        return;
    }
    const float cx = o[kObjX], cy = o[kObjY];
    const bool triangle = type == kObjTriangle || type == kObjTriangleWhite;
    o[kObjBoxLeft] = Nearest(cx - (triangle ? 9 : 5) * s);
    o[kObjBoxTop] = Nearest(cy - (triangle ? 7 : 5) * s);
    o[kObjBoxRight] = Nearest(cx + 5 * s);
    o[kObjBoxBottom] = Nearest(cy + (triangle ? 6 : 5) * s);
}

// States 4 and 15: the text or goal dragged with the editor's own box lands
// where the pointer is; outside the rink the drag is cancelled. A cancelled
// drag in modify mode goes back to modifying the object, with no drag left held.
void DropDraggedObject(float x, float y) {
    ProcTrace trace("DropDraggedObject");
    const bool fromModify = gEditState == c_ModeDragModify;
    if (!InsideRink(x, y)) {
        DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
        DefaultPointers();
        if (fromModify) {
            gEditState = c_ModeObjectSelected;
            RequestMode(c_ModeModify);
            HighlightSelected(gEditState, gSelectedNo, false);
        } else {
            RequestMode(c_ModeObjectSelected);
        }
        Beep();
        FocusRink();
        return;
    }
    MarkSlotModified();
    RemoveHighlight();
    PlaceDroppedObject(SelectedObject(), float(RinkWork().gDragRefX) + x, float(RinkWork().gDragRefY) + y);
    RedrawRink();
    if (fromModify) {
        gEditState = c_ModeModifyObject;
        HighlightSelected(gEditState, gSelectedNo, false);
    } else {
        RequestMode(c_ModeObjectSelected);
        HighlightSelected(gEditState, gSelectedNo, true);
    }
    TutReturn(121, 0);
    FocusRink();
}

void RinkBox_MouseUp(int16_t, int16_t button, int16_t, float x, float y) {
    ProcTrace trace("RinkBox_MouseUp");
    if (button != 1) return;
    EditState st = gEditState;
    if (st == c_ModeDrawingFree && (gCurKind == 7 || gCurKind == 8)) st = c_ModeDrawing;
    GuardedStep([&] {
        switch (st) {
        case c_ModeDragStart: case c_ModeDragModify: DropDraggedObject(x, y); break;
        case c_ModeDragLine: case c_ModeDragModifyLine: EndLineDrag(); break;
        case c_ModeDrawingFree:
            if (gCurKind == 5) EndShot(x, y);
            else EndFreeHand();
            break;
        case c_ModeLogoPicked: LogoReleased(); break;
        case c_ModeLogoDrag: LogoDrop(x, y); break;
        case c_ModeRotate: case c_ModeRotateModify: EndRotation(); break;
        default: break;
        }
    });
}

}  // namespace pf
