// The keys of the rink box, which the palette's buttons, the modify panel and
// the goal picker hand on too: Esc acts as a right press, Delete deletes the
// selection, the keypad's plus and minus step the width, and character keys
// type the letters inside a selected marker or the marker tool armed.
#include "editor/editor_state.h"
#include "editor/palette_tools.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "tutorial/tutorial_player.h"

namespace pf {

namespace {

constexpr int16_t kKeyBackspace = 8;

bool IsMarkerKind(int16_t kind) { return kind == 1 || kind == 5 || kind == 7 || kind == 9; }

void DeleteSelection() {
    const bool line = gEditState == c_ModeLineSelected || gEditState == c_ModeModifyLine;
    const bool object = gEditState == c_ModeObjectSelected || gEditState == c_ModeModifyObject;
    // Outside a selection there is nothing to delete, and practice or import
    // review must not be left by a stray Delete.
    if (!line && !object) return;
    if (line) {
        gLines[gCurrentSlot][gSelectedNo][kLineType] = 0;
        gFreeLinePoints[gCurrentSlot][gSelectedNo].clear();
    } else {
        auto& o = gObjects[gCurrentSlot][gSelectedNo];
        if (o[kObjType] == 11 && o[kObjTextNo] >= 0 && o[kObjTextNo] <= kMaxObjectTexts)
            gObjectTexts[gCurrentSlot][o[kObjTextNo]][kTextBody].clear();
        o[kObjType] = 0;
    }
    MarkSlotModified();
    RedrawRink();
    FocusDrillBox();
    // The redraw took the marks away; with no selection left the mode switch draws none.
    gSelectedNo = 0;
    RequestMode(c_ModeIdle);
}

// The keys that stand for a character: letters, digits, the keypad's digits
// and the punctuation keys. Arrows, function keys, Enter, Tab and the other
// command keys give none.
bool IsCharacterKey(int16_t keyCode) {
    return (keyCode >= 48 && keyCode <= 57) || (keyCode >= 65 && keyCode <= 90) ||
           (keyCode >= 96 && keyCode <= 105) || (keyCode >= 186 && keyCode <= 192) ||
           (keyCode >= 219 && keyCode <= 222);
}

void TypeOnSelectedMarker(int16_t keyCode) {
    auto& o = gObjects[gCurrentSlot][gSelectedNo];
    if (keyCode == kKeyBackspace) {
        if (o[kObjChar2] != 0) o[kObjChar2] = 0;
        else if (o[kObjChar1] != 0) o[kObjChar1] = 0;
    } else if (o[kObjChar1] == 0) {
        o[kObjChar1] = keyCode;
    } else if (o[kObjChar2] == 0) {
        o[kObjChar2] = keyCode;
    } else {
        o[kObjChar1] = o[kObjChar2];
        o[kObjChar2] = keyCode;
    }
    MarkSlotModified();
    RemoveHighlight();
    RedrawRink();
    // The modify button stays offered while the marker is only selected.
    HighlightSelected(gEditState, gSelectedNo, gEditState == c_ModeObjectSelected);
    RinkFeedbackDrawn();
}

void TypeOnArmedMarker(int16_t keyCode) {
    if (keyCode == kKeyBackspace) NextDrawing().gCurLetters.chop(1);
    else NextDrawing().gCurLetters = NextDrawing().gCurLetters.right(1) + QChar(keyCode);
    DisplayCurrentMode(SampleVisibility::Kept);
}

void Letters(int16_t keyCode) {
    if (keyCode != kKeyBackspace && !IsCharacterKey(keyCode)) return;
    const bool objectSelected = gEditState == c_ModeObjectSelected || gEditState == c_ModeModifyObject;
    if (objectSelected && IsMarkerKind(gObjects[gCurrentSlot][gSelectedNo][kObjType]))
        TypeOnSelectedMarker(keyCode);
    else if (gEditState == c_ModeObjectArmed && IsMarkerKind(gCurKind))
        TypeOnArmedMarker(keyCode);
}

}  // namespace

void RinkBox_KeyDown(int16_t index, int16_t keyCode, int16_t shift) {
    ProcTrace trace("RinkBox_KeyDown");
    if (!CheckTutOK(75, 1)) return;
    TutReturn(0, 0);
    GuardedStep([&] {
        switch (keyCode) {
        case 16: case 17: case 18: case 20: case 32: break;
        case 27:
            if (CheckTutOK(75, 1)) RinkBox_MouseDown(1, 2, 0, 0, 0);
            break;
        case 46:
            if (CheckTutOK(75, 2)) DeleteSelection();
            break;
        case 107:
            if (CheckTutOK(75, 3)) PlusLarge_Click();
            break;
        case 109:
            if (CheckTutOK(75, 4)) MoinsLarge_Click();
            break;
        default:
            if (CheckTutOK(75, 5)) Letters(keyCode);
            break;
        }
    });
}

}  // namespace pf
