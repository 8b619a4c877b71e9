/*
 * Copies the practice table between the shared gGrid arrays and a PracticeTableBlock. Reading
 * prefers the live table control while it shows the table and falls back to the arrays; a block
 * given back goes to gGrid, and ApplyPracticeTable is the separate step that follows for the
 * control. Config items 6 and 7 give the row and column counts when reading.
 */
#include "practice/practice_table_block.h"

#include "core/call_trace.h"
#include "core/views.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "sheet/default_practice_table.h"
#include "sheet/practice_table.h"
#include "sheet/practice_table_view.h"

#include <cmath>

namespace pf {

namespace {

void CellFromTables(int r, int c, TableCellRecord& cell) {
    // A cell the arrays do not hold keeps the block's initial values, so counts larger than the
    // stored table do no harm here.
    if (!gGrid.CellInts.Holds(r, c)) return;
    for (int v = 1; v <= 10; ++v) cell.ints[v] = gGrid.CellInts(r, c, v);
    cell.ints[3] = cell.ints[4] = 1;
    // Flags leave as -1 or 0: a stored 1 becomes -1.
    for (int v : {6, 7, 9}) cell.ints[v] = cell.ints[v] != 0 ? -1 : 0;
    cell.colors[1] = gGrid.CellColors(r, c, 1);
    cell.colors[2] = gGrid.CellColors(r, c, 2);
    cell.strs[1] = gGrid.CellStrs(r, c, 1);
    cell.strs[2] = gGrid.CellStrs(r, c, 2);
}

}  // namespace

PracticeTableBlock TableBlockOfPractice() {
    ProcTrace trace("TableBlockOfPractice");
    PracticeTableBlock block;
    for (int i = 1; i <= 50; ++i) block.config[i] = gGrid.Config[i];
    for (int i = 1; i <= 20; ++i) block.colors[i] = gGrid.Colors[i];
    const int rows = std::max<int>(0, gGrid.Config[6]), cols = std::max<int>(0, gGrid.Config[7]);
    block.Resize(rows, cols);
    // The table control holds the live table, with its word wrap, while it
    // shows the practice's table.
    const bool shown = gGrid.Config[21] == 1 && gGrid.Config[1] == 1;
    // When ReadCells answers false, the loop below fills the cells from the arrays.
    if (shown && View<PracticeTableView>().ReadCells(block)) return block;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) CellFromTables(r, c, block.Cell(r, c));
    return block;
}

void UseTableBlock(const PracticeTableBlock& block) {
    ProcTrace trace("UseTableBlock");
    for (int i = 1; i <= 50; ++i) gGrid.Config[i] = block.config[i];
    for (int i = 1; i <= 20; ++i) gGrid.Colors[i] = block.colors[i];
    // The arrays must have the block's size before the cells are written.
    DimensionGridCells(block.rows, block.cols);
    for (int r = 0; r < block.rows; ++r)
        for (int c = 0; c < block.cols; ++c) {
            const TableCellRecord& cell = block.Cell(r, c);
            // With the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5
            // becomes 4.
            for (int v = 1; v <= 20; ++v) gGrid.CellInts(r, c, v) = int16_t(std::nearbyint(cell.ints[v]));
            for (int v = 1; v <= 5; ++v) gGrid.CellColors(r, c, v) = cell.colors[v];
            for (int v = 1; v <= 4; ++v) gGrid.CellStrs(r, c, v) = cell.strs[v];
        }
}

// The default table's values, not shown: section 1 and the header flags stay
// the practice's own.
void UseDefaultTable() {
    ProcTrace trace("UseDefaultTable");
    // Saved before SetFlexGridDefaults and put back after it. Element 0 is padding, so codes[s]
    // belongs to section s.
    const std::array<int16_t, 4> codes{0, gFieldInts[1][0][kHeaderContent], gFieldInts[2][0][kHeaderContent],
                                       gFieldInts[3][0][kHeaderContent]};
    const int16_t size = gFieldInts[1][0][kHeaderSize];
    const QString height = gRinkInfo[1][kInfoTemplateHeight];
    const int16_t on = gPractHeaderOn, boxes = gPractHeaderBoxes, headSect = gHeadSectOn;
    SetFlexGridDefaults();
    for (int s = 1; s <= 3; ++s) gFieldInts[s][0][kHeaderContent] = codes[s];
    gFieldInts[1][0][kHeaderSize] = size;
    gRinkInfo[1][kInfoTemplateHeight] = height;
    gPractHeaderOn = on;
    gPractHeaderBoxes = boxes;
    gHeadSectOn = headSect;
    // TableBlockOfPractice wants 1 in both items before it asks the control, so from here on it
    // reads the arrays.
    gGrid.Config[1] = 0;
    gGrid.Config[21] = 0;
}

void ApplyPracticeTable() { InitFlexGrid(); }

}  // namespace pf
