#pragma once
// The practice table of the practice header: its configuration and cell
// records, InitFlexGrid that applies them to the table control FlexGrid,
// DisplayFlexGrid that places it on the sheet, and the in-place cell editor
// FlexTextBox laid over the current cell.
#include "core/run_time_error.h"
#include "sheet/sheet_text_boxes.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

// A cell table indexed (row, column, slot), rows and columns counted from 0.
template <class T, int Slots>
class GridCellTable {
public:
    // Empties the table and sizes it to rows 0..lastRow, columns 0..lastCol.
    void Dimension(int lastRow, int lastCol) {
        rows_ = std::max(0, lastRow + 1);
        cols_ = std::max(0, lastCol + 1);
        cells_.assign(std::size_t(rows_) * cols_ * Slots, T{});
    }
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    bool Holds(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    // A cell outside the table raises the subscript error.
    T& operator()(int row, int col, int slot);
    const T& operator()(int row, int col, int slot) const { return const_cast<GridCellTable&>(*this)(row, col, slot); }

private:
    int rows_ = 0, cols_ = 0;
    std::vector<T> cells_;
};

template <class T, int Slots>
T& GridCellTable<T, Slots>::operator()(int row, int col, int slot) {
    if (!Holds(row, col) || slot < 0 || slot >= Slots) throw RunTimeError::SubscriptOutOfRange();
    return cells_[(std::size_t(row) * cols_ + col) * Slots + slot];
}

// The practice table: its configuration, colours and cell records.
struct PracticeGrid {
    // The table's configuration, slots 0..50 (1 shown, 2..5 left, top, height,
    // width in sheet units, 6 rows, 7 columns, 8 and 16 to 19 further settings,
    // 9 user resizing, 10 fixed columns, 11 fixed rows, 12 border, 13 and 14 grid
    // lines, 15 grid-line width, 17 highlighting, 20 word wrap, 21 a table present).
    std::array<int16_t, 51> Config{};
    // The table's colours, slots 0..20 (1 cells, 2 fixed cells, 3 selection, 4 outside
    // the cells, 5 text, 6 fixed text, 7 selected text, 8 grid, 9 fixed grid).
    std::array<int32_t, 21> Colors{};
    // Slots 1 row height, 2 column width (twips), 5 alignment, 6 bold, 7 italic,
    // 8 font size (0: 8 points), 9 underline; 3, 4 and 10..20 not applied.
    GridCellTable<int16_t, 21> CellInts;
    // Slots 1 background, 2 text colour.
    GridCellTable<int32_t, 6> CellColors;
    // Slots 1 font name, 2 text.
    GridCellTable<QString, 5> CellStrs;
};
extern PracticeGrid gGrid;

// Sizes the three cell tables to rows 0..lastRow and columns 0..lastCol, empty.
void DimensionGridCells(int lastRow, int lastCol);
// The tables as start-up creates them, empty.
void CreateGridTables();

constexpr int32_t kHandleColor = 0x67EFFA;  // the hidden row 0 and column 0

void InitFlexGrid();
void DisplayFlexGrid();

constexpr int16_t kTabKey = 9;  // Tab, and Shift+Tab with the shift state 1

void FlexGrid_EnterCell();
void FlexGrid_LeaveCell();
void FlexGrid_KeyDown(int16_t KeyCode, int16_t Shift);
void FlexGrid_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
// Tab and Shift+Tab (kTabKey) in the table or its editor move between its cells.
void FlexTextBox_KeyDown(int16_t KeyCode, int16_t Shift);
void FlexTextBox_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
// Text typed in the cell editor: the practice changed.
void FlexTextBox_Change();

// The editor written into the current cell, hidden, and the hidden cell (0, 0)
// made current (the end of a cell edit).
void CommitCellEditor();

}  // namespace pf
