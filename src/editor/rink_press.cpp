// The press on the rink box: what a left press selects, opens for
// modification, picks or starts in each editor state, and what the right
// press ends or leaves. Drawing lines and placing elements are in
// rink_lines.cpp and rink_placing.cpp.
#include "editor/editor_state.h"
#include "editor/rink_release.h"
#include "editor/rink_steps.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/main_window_state.h"
#include "logos/logo_control.h"
#include "model/number_text.h"
#include "render/logo_merge.h"
#include "render/rink_helpers.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"

namespace pf {

namespace {

// Keeps the distance from the pointer to the object's anchor. DropDraggedObject adds the release
// point to it, so the object does not jump to the pointer: an object at x 120 pressed at 125 gives
// -5, and a release at 200 puts it at 195.
void TakeObjectGrab(int16_t n, int16_t px, int16_t py) {
    RinkWork().gDragRefX = int16_t(gObjects[gCurrentSlot][n][kObjX] - px);
    RinkWork().gDragRefY = int16_t(gObjects[gCurrentSlot][n][kObjY] - py);
}

// The marks of the earlier selection go before the new element is named,
// since they are drawn from gSelectedNo; the request then starts from idle.
void LeaveEarlierSelection() {
    if (gEditState != c_ModeLineSelected && gEditState != c_ModeObjectSelected) return;
    RemoveHighlight();
    gEditState = c_ModeIdle;
}

void SelectElement(EditState kind, int16_t n, int16_t px, int16_t py, bool ctrl) {
    LeaveEarlierSelection();
    gSelectedNo = n;
    RequestMode(kind);
    // Takes gEditState and gSelectedNo as they now stand, so the new number and the request must
    // both come first.
    HighlightSelected(gEditState, gSelectedNo, true);
    if (kind == c_ModeObjectSelected) TakeObjectGrab(n, px, py);
    if (ctrl) RequestMode(c_ModeModify);
    RinkFeedbackDrawn();
    FocusRink();
    TutReturnFreeze(76, kind == c_ModeLineSelected ? 1 : 2);
}

// In a modify state a press on another element switches the modification to it.
void ModifyElement(EditState kind, int16_t n, int16_t px, int16_t py) {
    RinkWork().gModifyMissed = 0;
    RemoveHighlight();
    // The state is set to a plain selection of the new element's kind so that the modify request
    // below starts from it, as after a cancelled drag in DropDraggedObject.
    gEditState = kind;
    gSelectedNo = n;
    HighlightSelected(gEditState, gSelectedNo, false);
    if (kind == c_ModeObjectSelected) TakeObjectGrab(n, px, py);
    RequestMode(c_ModeModify);
    RinkFeedbackDrawn();
    TutReturnFreeze(76, kind == c_ModeLineSelected ? 4 : 3);
}

// The logo keeps the selection number: the state saved here comes back at the
// release with its marks, which are drawn from gSelectedNo.
void PickLogo(int16_t px, int16_t py) {
    // DrawMoveBox sizes the logo's outline from these two values, so they are read before it runs.
    GetLogoWidthHeight(gCurrentSlot, RinkWork().gLogoWidth, RinkWork().gLogoHeight);
    RinkWork().gDragRefX = ToInt16(ReadNumber(gRinkInfo[gCurrentSlot][kInfoLogoX]) - px);
    RinkWork().gDragRefY = ToInt16(ReadNumber(gRinkInfo[gCurrentSlot][kInfoLogoY]) - py);
    RinkWork().gMouseDownX = px;
    RinkWork().gMouseDownY = py;
    gSavedEditState = gEditState;
    // Must precede DrawMoveBox, which draws the logo's outline only in the two logo states and
    // otherwise a small square. The release draws it again at gMouseDownX and gMouseDownY to erase
    // it.
    gEditState = c_ModeLogoPicked;
    DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
    RinkFeedbackDrawn();
}

// Leaves the pointer's starting angle in gDragRefY and the goal's running angle in gDragRefX,
// which EndRotation turns back into a stored angle.
void StartRotation(int16_t px, int16_t py, EditState rotateState) {
    const auto& goal = gObjects[gCurrentSlot][gSelectedNo];
    int16_t pointerAngle = 0;
    CalcAngle(goal[kObjBoxLeft], goal[kObjBoxTop], px, py, pointerAngle);
    RinkWork().gDragRefY = pointerAngle;
    // The stored angle is relative to the goal's own side. A left goal stored at 100 gives 100 +
    // 270 = 370, brought back to 10.
    int r = goal[kObjAngle] + GoalBaseAngle(goal[kObjType]);
    if (r > 360) r -= 360;
    RinkWork().gDragRefX = int16_t(r);
    gEditState = rotateState;
    RinkWork().gMouseDownX = px;
    RinkWork().gMouseDownY = py;
    RinkDraw dc = RinkContext();
    ShowDragAngle(dc, RinkWork().gDragRefX, gSelectedNo);
    RinkFeedbackDrawn();
}

void SelectionPress(int16_t px, int16_t py, bool ctrl) {
    EditState kind = c_ModeIdle;
    int16_t n = 0;
    CheckSomethingClicked(px, py, kind, n);
    switch (kind) {
    case c_ModeLineSelected:
    case c_ModeObjectSelected: SelectElement(kind, n, px, py, ctrl); break;
    case c_ModeLogoPicked: PickLogo(px, py); break;
    // No number is passed: the rotation works on the goal already in gSelectedNo.
    case c_ModeRotate: StartRotation(px, py, c_ModeRotate); break;
    default:
        RequestMode(c_ModeIdle);
        gSelectedNo = 0;
        break;
    }
}

void ModifyPress(int16_t px, int16_t py) {
    EditState kind = c_ModeIdle;
    int16_t n = 0;
    CheckSomethingClicked(px, py, kind, n);
    switch (kind) {
    case c_ModeLineSelected:
    case c_ModeObjectSelected: ModifyElement(kind, n, px, py); break;
    case c_ModeRotate: StartRotation(px, py, c_ModeRotateModify); break;
    // A miss keeps the modification open and is only noted; a press on the logo counts as one too.
    default: RinkWork().gModifyMissed = 1; break;
    }
}

void PracticePress(int16_t px, int16_t py) {
    // The text edit is ended before the hit test, whatever was pressed; after that only the logo
    // reacts in this state.
    CheckTextBoxExit();
    EditState kind = c_ModeIdle;
    int16_t n = 0;
    CheckSomethingClicked(px, py, kind, n);
    if (kind == c_ModeLogoPicked) PickLogo(px, py);
}

// Chooses by EffectiveState rather than by gEditState itself. PlaceElement alone gets the
// unrounded point; the other steps work on whole units.
void LeftPress(int16_t px, int16_t py, float x, float y, bool ctrl) {
    switch (EffectiveState()) {
    case c_ModeIdle:
    case c_ModeLineSelected:
    case c_ModeObjectSelected: SelectionPress(px, py, ctrl); break;
    case c_ModeModifyLine:
    case c_ModeModifyObject: ModifyPress(px, py); break;
    case c_ModeLineArmed: StartLine(px, py); break;
    case c_ModeDrawing: AddLinePoint(px, py); break;
    case c_ModeObjectArmed: PlaceElement(x, y); break;
    case c_ModePractice: PracticePress(px, py); break;
    default: break;
    }
}

void RightPress() {
    switch (EffectiveState()) {
    case c_ModeIdle:
        RequestMode(c_ModeIdle);
        if (gLogoMoveMode) LogoControl_ESCbut_Click();
        break;
    case c_ModeLineSelected:
    case c_ModeObjectSelected:
    case c_ModeModifyLine:
    case c_ModeModifyObject:
    case c_ModeLineArmed:
    case c_ModeObjectArmed:
        FocusRink();
        RequestMode(c_ModeIdle);
        break;
    case c_ModeDrawing: EndOrCancelLine(); return;  // it gives the focus itself
    case c_ModePractice: CheckTextBoxExit(); break;
    default: return;
    }
    FocusRink();
}

}  // namespace

// Also reached from the keyboard: Esc in Text1 or on the drill box arrives as button 2 at (0, 0),
// and RightPress takes no position.
void RinkBox_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y) {
    ProcTrace trace("RinkBox_MouseDown");
    int16_t px = 0, py = 0;
    // A conversion that fails ends the press here, before it has changed any state.
    if (!GuardedStep([&] {
            px = ToInt16(x);
            py = ToInt16(y);
        }))
        return;
    // Tests one bit, so other keys held with Ctrl do not matter: a shift value of 3 counts as
    // Ctrl, 1 does not.
    const bool ctrl = (shift & 2) != 0;
    if (button == 1) {
        if (!CheckTutOK(76, 0)) return;
        GuardedStep([&] { LeftPress(px, py, x, y, ctrl); });
    } else if (button == 2) {
        if (!CheckTutOK(77, 0)) return;
        GuardedStep([&] { RightPress(); });
    }
}

}  // namespace pf
