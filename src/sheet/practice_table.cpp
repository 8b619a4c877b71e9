/*
 * Holds the practice table's data and turns the events of the table and its cell editor into calls
 * on PracticeTableView. Entering a cell opens the editor and makes it the text target; leaving it
 * closes the editor. gTextTarget tells the handlers whether a cell is being edited or the row and
 * column sizes are being set, and in the second case cells cannot be opened.
 */
#include "sheet/practice_table.h"

#include "core/views.h"
#include "sheet/practice_table_view.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/practice_tables.h"
#include "sheet/practice_table_commands.h"
#include "sheet/text_format_panel.h"
#include "sheet/text_target.h"

#include <QPoint>

namespace pf {

PracticeGrid gGrid;

namespace {

PracticeTableView& Table() { return View<PracticeTableView>(); }

// Size setting counts as locked, so moving between cells then neither opens nor closes an editor.
bool TableLocked() { return gEditState == c_ModeImport || gPractImportReview || gTextTarget == kCellSizeTarget; }

}  // namespace

void DimensionGridCells(int lastRow, int lastCol) {
    gGrid.CellInts.Dimension(lastRow, lastCol);
    gGrid.CellColors.Dimension(lastRow, lastCol);
    gGrid.CellStrs.Dimension(lastRow, lastCol);
}

void CreateGridTables() {
    gGrid.Config.fill(0);
    gGrid.Colors.fill(0);
    DimensionGridCells(6, 6);
}

void InitFlexGrid() {
    ProcTrace trace("InitFlexGrid");
    // Both slots must be 1: a table that is present but not shown stays hidden, and so does the
    // reverse.
    if (gGrid.Config[21] != 1 || gGrid.Config[1] != 1) Table().Hide();
    else Table().Show();
}

void DisplayFlexGrid() {
    ProcTrace trace("DisplayFlexGrid");
    if (gGrid.Config[1] != 1) return;
    // While sizes are set, the table sits 10 units further left and up. The default left 15 and
    // top 360 become 5 and 350, before the scroll offset is taken off.
    const int shift = gTextTarget == kCellSizeTarget ? 10 : 0;
    Table().Place(QPoint(gGrid.Config[2] - shift, gGrid.Config[3] - shift - gSheetScrollTop));
}

void FlexGrid_EnterCell() {
    ProcTrace trace("FlexGrid_EnterCell");
    // The target is set only once the editor has opened, so it never names an editor that was
    // refused.
    if (TableLocked() || !Table().OpenCellEditor()) return;
    gTextTarget = kTableCellTarget;
    ShowTextConfigStuff();
}

void FlexGrid_LeaveCell() {
    ProcTrace trace("FlexGrid_LeaveCell");
    if (TableLocked()) return;
    if (gTextTarget == kTableCellTarget) Table().CloseCellEditor(true, false);
    else CheckTextBoxExit();
}

void FlexGrid_KeyDown(int16_t KeyCode, int16_t Shift) {
    // Tab and Shift+Tab go to the next or the previous shown cell, row by row,
    // as in a grid; from the last cell (or the first) the current cell stays.
    if (KeyCode == kTabKey) {
        // Only bit 1 of Shift counts: state 3 goes backwards just as 1 does.
        Table().MoveToNeighbourCell((Shift & 1) != 0);
        return;
    }
    if (KeyCode != 27) return;
    if (gTextTarget == kCellSizeTarget) {
        // The command is a toggle, so calling it in this state ends the size setting.
        mnuFlexCellResize_Click();
        return;
    }
    Table().CloseCellEditor(false, true);
    gTextTarget = 0;
}

void FlexGrid_MouseDown(int16_t Button, int16_t, float, float) {
    if (Button == 2 && gEditState != c_ModeImport && !gPractImportReview)
        MainWindow().ShowPopUpMenu(PopUpMenu::PracticeTable);
}

void FlexTextBox_KeyDown(int16_t KeyCode, int16_t Shift) {
    if (KeyCode == 27) CheckTextBoxExit();
    else if (KeyCode == kTabKey) Table().MoveToNeighbourCell((Shift & 1) != 0);
}

void FlexTextBox_MouseDown(int16_t Button, int16_t, float, float) {
    if (Button != 2) return;
    Table().DropCellEditorPress();
    MainWindow().ShowPopUpMenu(PopUpMenu::PracticeTable);
}

void FlexTextBox_Change() {
    // Text changes made while another target is active leave the practice unmarked.
    if (gTextTarget == kTableCellTarget) MarkPracticeChanged();
}

void CommitCellEditor() {
    ProcTrace trace("CommitCellEditor");
    Table().CloseCellEditor(true, true);
}

}  // namespace pf
