/*
 * Classifies the number of the sheet's active text and ends its edit. CheckTextBoxExit picks the
 * exit by the range gTextTarget lies in, and the description, fields and header boxes share
 * EndText, which clears the target and hides the panel.
 */
#include "sheet/text_target.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "sheet/sheet_text_boxes.h"
#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "sheet/practice_table.h"
#include "sheet/practice_table_commands.h"

namespace pf {

int16_t gTextTarget = 0;

// The description's 10 lies inside 1 to 99, so it is tested before the fields. 100, 1001 and
// negative numbers give Nothing.
TargetKind KindOfTarget(int16_t target) {
    if (target == 0) return TargetKind::RinkText;
    if (target == kDescriptionTarget) return TargetKind::Description;
    if (target >= 1 && target <= 99) return TargetKind::Field;
    if (target >= 101 && target <= 999) return TargetKind::HeaderBox;
    if (target == kTableCellTarget) return TargetKind::TableCell;
    return TargetKind::Nothing;
}

namespace {

void HidePanel() {
    View<TextPanelView>().Hide();
}

void EndText() {
    gTextTarget = 0;
    HidePanel();
}

void EndTextOf(const SheetTextBoxRef& box) {
    View<SheetTextBoxView>().ShowBoxActive(box, false);
    EndText();
}

}  // namespace

void CheckTextBoxExit() {
    ProcTrace trace("CheckTextBoxExit");
    const int16_t target = gTextTarget;
    if (target == kDescriptionTarget) {
        View<DescriptionView>().ShowDescriptionActive(false);
        ClearInstruction();  // the description's keys
        EndText();
    } else if (target >= 1 && target <= 99) {
        EndTextOf({SheetTextBoxRef::Field, target});
    } else if (target >= 101 && target <= 999) {
        EndTextOf({SheetTextBoxRef::Header, target - kHeaderBoxTargetBase});
    } else if (target == kTableCellTarget) {
        // The cell is committed while gTextTarget still names it; the target is cleared last.
        CommitCellEditor();
        HidePanel();
        gTextTarget = 0;
    } else if (target == kCellSizeTarget) {
        mnuFlexCellResize_Click();
    }
    MainWindow().SetAddInsSize();
}

}  // namespace pf
