// The colour buttons and the two width buttons of the palette: a colour
// recolours the element being modified or becomes the drawing colour; the
// width buttons step the selected line's width or a marker's size.
#include "editor/editor_state.h"
#include "core/views.h"
#include "editor/palette_view.h"
#include "editor/palette_tools.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "model/user_pref_values.h"
#include "tutorial/tutorial_player.h"


namespace pf {

namespace {

bool Gate(int16_t ownCode) {
    const bool own = CheckTutOK(ownCode, 0);
    return CheckTutOK(126, 0) || own;
}

void RedrawChanged() {
    const bool plain = gEditState == c_ModeLineSelected || gEditState == c_ModeObjectSelected;
    RemoveHighlight();
    RedrawRink();
    HighlightSelected(gEditState, gSelectedNo, plain);
    RinkFeedbackDrawn();
}

void RecolourText(const std::array<int16_t, kObjectCols>& o) {
    View<PaletteView>().SetRinkTextColour(o[kObjRed], o[kObjGreen], o[kObjBlue]);
}

// Backward skating, skating with the puck and shots are drawn up to width 3;
// other lines have no bound of their own but the column's.
int16_t WiderLine(int16_t type, int16_t width) {
    const bool bounded = type == 3 || type == 4 || type == 5;
    if (bounded) return width < 3 ? int16_t(width + 1) : width;
    return width < 32767 ? int16_t(width + 1) : width;
}

bool SizedMarker(int16_t kind) { return kind == 3 || kind == 7 || kind == 9; }

// One step of the selected element's width (+1 or -1).
void StepWidth(int16_t step) {
    const bool line = gEditState == c_ModeLineSelected || gEditState == c_ModeModifyLine;
    const bool object = gEditState == c_ModeObjectSelected || gEditState == c_ModeModifyObject;
    if (!line && !object) {
        DisplayCurrentMode(SampleVisibility::Kept);
        return;
    }
    if (line) {
        auto& l = gLines[gCurrentSlot][gSelectedNo];
        if (step > 0) l[kLineWidth] = WiderLine(l[kLineType], l[kLineWidth]);
        else if (l[kLineWidth] > 1) --l[kLineWidth];
    } else {
        auto& o = gObjects[gCurrentSlot][gSelectedNo];
        if (SizedMarker(o[kObjType])) {
            if (step > 0 && o[kObjSize] < 3) ++o[kObjSize];
            else if (step < 0 && o[kObjSize] > 1) --o[kObjSize];
        }
    }
    MarkSlotModified();
    RedrawChanged();
}

}  // namespace

void ColorPick_Click(int16_t index) {
    ProcTrace trace("ColorPick_Click");
    if (index < 1 || index > 12 || !Gate(4)) return;
    GuardedStep([&] {
        const auto& c = gUserPrefs.ColorPicks[index];
        if (gEditState == c_ModeModifyLine) {
            auto& l = gLines[gCurrentSlot][gSelectedNo];
            l[kLineRed] = c[1];
            l[kLineGreen] = c[2];
            l[kLineBlue] = c[3];
            MarkSlotModified();
            RedrawChanged();
        } else if (gEditState == c_ModeModifyObject) {
            auto& o = gObjects[gCurrentSlot][gSelectedNo];
            o[kObjRed] = c[1];
            o[kObjGreen] = c[2];
            o[kObjBlue] = c[3];
            MarkSlotModified();
            RedrawChanged();
            if (o[kObjType] == 11) RecolourText(o);
        } else {
            View<PaletteView>().SetupColorPicks(index, index);
            DisplayCurrentMode(SampleVisibility::Kept);
        }
    });
    if (MainWindow().IsActive()) FocusDrillBox();
}

void PlusLarge_Click() {
    ProcTrace trace("PlusLarge_Click");
    if (!Gate(68)) return;
    GuardedStep([] { StepWidth(1); });
}

void MoinsLarge_Click() {
    ProcTrace trace("MoinsLarge_Click");
    if (!Gate(64)) return;
    GuardedStep([] { StepWidth(-1); });
}

}  // namespace pf
