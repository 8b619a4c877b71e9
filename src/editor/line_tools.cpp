// The line tools of the palette: the line-kind buttons (three widths a kind,
// one highlighter), the line-end buttons, the two style toggles of backward
// skating and skating with the puck, and the draw mode.
#include "editor/editor_state.h"
#include "core/views.h"
#include "editor/palette_view.h"
#include "workarea/work_area_procedures.h"
#include "editor/palette_tools.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "model/preference_store.h"
#include "tutorial/tutorial_player.h"


namespace pf {

namespace {

struct LineKindButton {
    int16_t kind;         // gCurKind, before the style preference of buttons 7..12
    const char* stylePref;  // the preference that picks the second style, or null
    int16_t secondKind;
};

// LineSelect buttons 1..21 by groups of three (widths 1, 2, 3); 22 the highlighter.
constexpr LineKindButton kLineKinds[] = {
    {1, nullptr, 0},  {2, nullptr, 0}, {3, "SkateReculWpuck", 9}, {4, "WithPuckLine", 10},
    {5, nullptr, 0},  {6, nullptr, 0}, {7, nullptr, 0},
};

void SetDrawMode(int16_t mode) {
    gFreeHandMode = mode;
    SaveOnePref("LastDrawMode", mode);
    if (gEditState == c_ModeLineArmed) {
        View<PaletteView>().ShowDrawModeBox(mode != 0);
        RequestMode(c_ModeLineArmed);
    } else {
        RequestMode(c_ModeIdle);
    }
    View<PaletteView>().ShowDrawModeBox(mode != 0);
}

// A toggle flips its preference; the buttons show the new style, the armed kind stays.
void ToggleStyle(const char* pref) {
    int16_t value = 0;
    GetOnePref(pref, value, 0);
    SaveOnePref(pref, value != 0 ? 0 : 1);
    ApplyToolVariants();
    View<PaletteView>().FocusPalette();
}

}  // namespace

void PaletteKeyDown(int16_t keyCode, int16_t shift) { RinkBox_KeyDown(1, keyCode, shift); }

void LineSelect_Click(int16_t index) {
    ProcTrace trace("LineSelect_Click");
    if (index < 1 || index > 22 || !CheckTutOK(18, 0)) return;
    GuardedStep([&] {
        CheckObjDrawBox();
        const bool curve = index >= 19 && index <= 21;
        if (curve && !CheckTutOK(18, 1)) {
            TutReturn(0, 0);
            return;
        }
        if (index == 22) {
            NextDrawing().gCurWidth = 15;
            gCurKind = 8;
        } else {
            const LineKindButton& b = kLineKinds[(index - 1) / 3];
            NextDrawing().gCurWidth = int16_t((index - 1) % 3 + 1);
            gCurKind = b.kind;
            if (b.stylePref) {
                int16_t style = 0;
                GetOnePref(b.stylePref, style, 0);
                if (style != 0) gCurKind = b.secondKind;
            }
        }
        if (curve && NextDrawing().gCurEndType == 6) NextDrawing().gCurEndType = 0;
        RequestMode(c_ModeLineArmed);
        DisplayCurrentMode(SampleVisibility::Kept);
        View<PaletteView>().FocusPalette();
    });
}

void LineEnd_Click(int16_t index) {
    ProcTrace trace("LineEnd_Click");
    if (index < 1 || index > 7) return;
    const bool own = CheckTutOK(16, 0);
    if (!CheckTutOK(126, 0) && !own) return;
    GuardedStep([&] {
        CheckObjDrawBox();
        if (gEditState == c_ModeModifyLine) {
            gLines[gCurrentSlot][gSelectedNo][kLineEndType] = int16_t(index - 1);
            MarkSlotModified();
            RemoveHighlight();
            RedrawRink();
            HighlightSelected(gEditState, gSelectedNo, false);
            RinkFeedbackDrawn();
            return;
        }
        RequestMode(c_ModeLineArmed);
        NextDrawing().gCurEndType = int16_t(index - 1);
        DisplayCurrentMode(SampleVisibility::Kept);
    });
}

void BackSkateToggle_Click() {
    ProcTrace trace("BackSkateToggle_Click");
    ToggleStyle("SkateReculWpuck");
}

void WithPuckToggle_Click() {
    ProcTrace trace("WithPuckToggle_Click");
    ToggleStyle("WithPuckLine");
}

void LineModeBox_Click() {
    ProcTrace trace("LineModeBox_Click");
    if (!CheckTutOK(17, 0)) return;
    SetDrawMode(gFreeHandMode == 1 ? 0 : 1);
}

void FreeHandBut_Click() {
    ProcTrace trace("FreeHandBut_Click");
    if (!CheckTutOK(10, 0)) return;
    SetDrawMode(1);
}

void LineModeBut_Click() {
    ProcTrace trace("LineModeBut_Click");
    if (!CheckTutOK(17, 0)) return;
    SetDrawMode(0);
}

}  // namespace pf
