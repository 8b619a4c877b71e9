// The object tools of the palette, the letters inside circles and triangles,
// the goal orientation picker and the command that puts the standard goals
// back. Outside the modify mode a tool arms what the next press places; in the
// modify mode it changes the object open for modification.
#include "editor/editor_state.h"
#include "core/views.h"
#include "editor/palette_view.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_procedures.h"
#include "editor/palette_tools.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "tutorial/tutorial_player.h"


namespace pf {

namespace {

struct ObjectTool {
    int16_t kind;   // gCurKind; 8 stands for the cone or tire of ConeTireSelect
    int16_t width;  // gCurWidth; 0 leaves it as it is
};

// Object_Click index 1..20: the sixteen buttons, then the picker's directions.
constexpr ObjectTool kObjectTools[21] = {
    {0, 0},  {1, 1},  {5, 1},  {4, 1},  {8, 1},  {7, 1},  {7, 2},  {7, 3},  {3, 1},  {3, 2},  {3, 3},
    {9, 1},  {9, 2},  {9, 3},  {10, 1}, {11, 1}, {16, 0}, {12, 1}, {13, 1}, {14, 1}, {15, 1},
};

struct LetterButton {
    const char* french;
    const char* english;
};
// Lettre index 0..17.
constexpr LetterButton kLetters[18] = {
    {"", ""},     {"1", "1"},   {"2", "2"},   {"3", "3"},   {"4", "4"},   {"5", "5"},
    {"F", "6"},   {"E", "Co"},  {"G", "G"},   {"C", "C"},   {"A", "F"},   {"D", "D"},
    {"AG", "LW"}, {"AD", "RW"}, {"DG", "LD"}, {"DD", "RD"}, {"D1", "D1"}, {"D2", "D2"},
};

// The selected object takes the change: marks off, redraw, marks on again.
void RedrawSelection(bool showModify) {
    RemoveHighlight();
    RedrawRink();
    HighlightSelected(gEditState, gSelectedNo, showModify);
    RinkFeedbackDrawn();
}

void PrepareTextEntry() {
    PaletteView& palette = View<PaletteView>();
    if (std::optional<QFont> font = palette.RinkTextFont()) {
        font->setFamily("Arial");
        font->setPointSize(10);
        palette.SetRinkTextFont(*font);
    }
    palette.ClearRinkText();
    View<TextPanelView>().ShowFont("Arial");
}

bool ObjectGate(int16_t index) {
    const bool markers = CheckTutOK(67, 0);
    const bool circle = CheckTutOK(122, 0);
    if (!markers && !circle) return false;
    if (index == 1) return CheckTutOK(122, 0);
    if (CheckTutOK(67, 0)) return true;
    TutReturn(0, 0);
    return false;
}

// Goals the user added, besides the two standard ones the surface places.
bool HasAddedGoals() {
    for (int n = 3; n <= kMaxObjects; ++n) {
        const int16_t kind = gObjects[gCurrentSlot][n][kObjType];
        if (kind >= 12 && kind <= 15) return true;
    }
    return false;
}

// After a redraw the selection, when it is still there, shows its marks again;
// a selected goal the command took away leaves nothing selected.
void KeepSelectionShown() {
    const bool line = gEditState == c_ModeLineSelected || gEditState == c_ModeModifyLine;
    const bool object = gEditState == c_ModeObjectSelected || gEditState == c_ModeModifyObject;
    if (!line && !object) return;
    const int16_t kind = line ? gLines[gCurrentSlot][gSelectedNo][kLineType]
                              : gObjects[gCurrentSlot][gSelectedNo][kObjType];
    if (kind == 0) {
        gSelectedNo = 0;
        RequestMode(c_ModeIdle);
        return;
    }
    const bool plain = gEditState == c_ModeLineSelected || gEditState == c_ModeObjectSelected;
    HighlightSelected(gEditState, gSelectedNo, plain);
    RinkFeedbackDrawn();
}

}  // namespace

void Object_Click(int16_t index) {
    ProcTrace trace("Object_Click");
    if (index < 1 || index > 20 || !ObjectGate(index)) return;
    GuardedStep([&] {
        const ObjectTool& tool = kObjectTools[index];
        gCurKind = tool.kind;
        if (tool.width != 0) NextDrawing().gCurWidth = tool.width;
        if (index == 4) {
            int16_t tire = 0;
            GetOnePref("ConeTireSelect", tire, 0);
            gCurKind = tire == 0 ? 8 : 17;
        }
        if (index == 15) PrepareTextEntry();
    });
    GuardedStep([&] {
        if (gEditState == c_ModeModifyObject) {
            auto& o = gObjects[gCurrentSlot][gSelectedNo];
            o[kObjType] = gCurKind;
            o[kObjSize] = NextDrawing().gCurWidth;
            MarkSlotModified();
            if (index >= 17) o[kObjAngle] = 0;
            RedrawSelection(false);
        } else if (gCurKind == 16) {
            RequestMode(c_ModeIdle);
            View<PaletteView>().ShowGoalPicker();
        } else {
            RequestMode(c_ModeObjectArmed);
        }
    });
}

void ConeTireToggle_Click() {
    ProcTrace trace("ConeTireToggle_Click");
    int16_t tire = 0;
    GetOnePref("ConeTireSelect", tire, 0);
    SaveOnePref("ConeTireSelect", tire == 0 ? 1 : 0);
    ApplyToolVariants();
    View<PaletteView>().FocusPalette();
}

QString PaletteLetters(int index, int16_t language) {
    if (index < 0 || index > 17) return QString();
    return QString::fromLatin1(language == 2 ? kLetters[index].english : kLetters[index].french);
}

void Lettre_Click(int16_t index) {
    ProcTrace trace("Lettre_Click");
    if (index < 0 || index > 17) return;
    const bool letters = CheckTutOK(15, 0);
    if (!CheckTutOK(123, 0) && !letters) return;
    if (index != 3 && !CheckTutOK(15, 0)) {
        TutReturn(0, 0);
        return;
    }
    GuardedStep([&] {
        NextDrawing().gCurLetters = PaletteLetters(index, gLanguage);
        if (gEditState != c_ModeModifyObject) {
            DisplayCurrentMode(SampleVisibility::Kept);
            return;
        }
        auto& o = gObjects[gCurrentSlot][gSelectedNo];
        o[kObjChar1] = NextDrawing().gCurLetters.isEmpty() ? 0 : int16_t(NextDrawing().gCurLetters[0].unicode());
        o[kObjChar2] = NextDrawing().gCurLetters.size() < 2 ? 0 : int16_t(NextDrawing().gCurLetters[1].unicode());
        MarkSlotModified();
        RedrawSelection(false);
    });
}

void OrientationImage_Click(int16_t index) {
    if (gEditState != c_ModeModifyObject) View<PaletteView>().HideGoalPickerFrame();
    Object_Click(index);
}

void OrientationSelect_MouseMove(int16_t overImage) {
    View<PaletteView>().MarkGoalPicture(overImage - 16);
}

void OrientationX_Click() { RequestMode(c_ModeIdle); }

// The standard goals come back at the surface's places. Goals the user placed
// go too, so the command asks first; the drill changes, so it is marked.
void mnuGoalsPosition_Click() {
    ProcTrace trace("mnuGoalsPosition_Click");
    if (!CheckTutOK(37, 0)) return;
    GuardedStep([&] {
        if (HasAddedGoals()) {
            const int answer =
                gLanguage == 1
                    ? MsgBox("Les filets ajoutés seront enlevés. Voulez-vous repositionner les filets ?",
                             vbOKCancel + vbQuestion, "Confirmation")
                    : MsgBox("The goals you added will be removed. Do you want to reposition the goals ?",
                             vbOKCancel + vbQuestion, "Confirm");
            if (answer != vbOK) return;
        }
        RemoveHighlight();
        PositionGoals();
        MarkSlotModified();
        RedrawRink();
        KeepSelectionShown();
    });
}

}  // namespace pf
